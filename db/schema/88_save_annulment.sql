-- What the annulment of a voucher and the release of a cancelled invoice's origin touch beside
-- the voucher's own tables. (MV_APLICACION's ID, the row's numeric key, is declared with the table:
-- an identity column cannot be added afterwards on every engine.)

-- The details of the bonus coupons; IDNC names the credit note that consumed one, NULL while it
-- is free.
CREATE TABLE V_MV_BONOS_DETALLE (
  IDTIPOBONO varchar(4) NULL,
  IDBONO int NULL,
  FECHARECEPCION datetime NULL,
  IDARTICULO varchar(25) NULL,
  CANTIDAD float NULL,
  IDNC varchar(13) NULL
)
GO
CREATE INDEX IX_V_MV_BONOS_DETALLE_NC ON V_MV_BONOS_DETALLE (IDNC)
GO

-- Mutual-society items to bill; FACTURA names the invoice that billed one, NULL while pending.
CREATE TABLE V_MV_MUTUALES (
  ID int NOT NULL PRIMARY KEY,
  CUENTA varchar(15) NULL,
  FECHA datetime NULL,
  IMPORTE money NULL,
  FACTURA varchar(13) NULL
)
GO
CREATE INDEX IX_V_MV_MUTUALES_Factura ON V_MV_MUTUALES (FACTURA)
GO
