-- The customer's gross-income perception code for vouchers outside the agency's point of sale
-- (the one for the agency's is RETIBR_IdRetencionOnLine). The account views are made again
-- after the last column of MA_CUENTAS (999_account_views.sql).
ALTER TABLE MA_CUENTASADIC ADD RETIBR_IdRetencion varchar(10) NULL
GO
