-- Receipts and payment orders in print: the document on whose print an application is listed,
-- the purchase voucher's date and total, the SUSS retention of a header, and the open balance of
-- each applied voucher.

-- The document whose print lists the application (a receipt lists the credit notes settled with
-- it; TC fitted to 4, IDCOMPROBANTE_PRINT its point of sale, number and letter joined).
ALTER TABLE MV_APLICACION ADD TC_PRINT varchar(4) NULL
GO
ALTER TABLE MV_APLICACION ADD IDCOMPROBANTE_PRINT varchar(13) NULL
GO
CREATE INDEX IX_MV_APLICACION_Print ON MV_APLICACION (TC_PRINT, IDCOMPROBANTE_PRINT)
GO

-- The date and total of a purchase voucher an order of payment settles.
ALTER TABLE C_MV_CPTE ADD FECHA datetime NULL
GO
ALTER TABLE C_MV_CPTE ADD IMPORTE money NULL
GO

ALTER TABLE V_MV_CPTE ADD retsuss_importe money NULL
GO

-- Open balance of each voucher per account (in a server installation a view over the
-- applications; here a table the tests and the demo fill).
CREATE TABLE VE_SALDOAPLICACION (
  CUENTA varchar(15) NULL,
  TCO_ORIGEN varchar(4) NULL,
  SUCURSAL_ORIGEN varchar(4) NULL,
  NUMERO_ORIGEN varchar(8) NULL,
  LETRA_ORIGEN varchar(1) NULL,
  SALDO money NULL
)
GO
CREATE INDEX IX_VE_SALDOAPLICACION_Origen ON VE_SALDOAPLICACION (TCO_ORIGEN, SUCURSAL_ORIGEN, NUMERO_ORIGEN, LETRA_ORIGEN)
GO
