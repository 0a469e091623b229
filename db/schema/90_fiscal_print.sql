-- The fiscal print selects vouchers by row id.
ALTER TABLE V_MV_CPTE ADD ID int NULL
GO
