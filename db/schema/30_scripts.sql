-- The voucher action log: one row per operator action somebody may need to account for.
-- "IN" rows are the vouchers being entered (left behind when never saved); "A", "M", "B" and
-- "ER" are events; "CUPO" rows (Tipo_Reg) are the post-sale coupons of a save.
-- FECHAHORA is the text the row was stamped with; an entry row is found again by that very text.
CREATE TABLE V_MV_CPTEACCIONES (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  TC varchar(4) NULL,
  IdComprobante varchar(30) NULL,
  IdComplemento int NULL DEFAULT (0),
  Tipo_accion varchar(4) NULL,
  FECHAHORA varchar(30) NULL,
  Usuario varchar(50) NULL,
  PC varchar(50) NULL,
  SYSTEMUSER varchar(255) NULL,
  Proceso varchar(255) NULL,
  ProcesoLote varchar(25) NULL,
  Cuenta varchar(15) NULL,
  NUMEROASIENTO int NULL,
  Tipo_Reg varchar(10) NULL,
  Periodo varchar(10) NULL
)
GO

CREATE INDEX IX_V_MV_CPTEACCIONES_Cpte ON V_MV_CPTEACCIONES (TC, IdComprobante, Tipo_accion)
GO
