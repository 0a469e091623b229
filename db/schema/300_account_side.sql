-- The balance detail reads each unpaid voucher and pending credit by its parts, its date, what
-- was paid of it and its currency.
ALTER TABLE VE_CPTES_IMPAGOS ADD SUCURSAL varchar(4) NULL
GO
ALTER TABLE VE_CPTES_IMPAGOS ADD NUMERO varchar(8) NULL
GO
ALTER TABLE VE_CPTES_IMPAGOS ADD LETRA varchar(1) NULL
GO
ALTER TABLE VE_CPTES_IMPAGOS ADD PAGO money NULL
GO
ALTER TABLE VE_CPTES_IMPAGOS ADD FECHA datetime NULL
GO
ALTER TABLE VE_CPTES_IMPAGOS ADD MONEDA varchar(4) NULL
GO
ALTER TABLE VE_CPTES_CREDITOS_PENDIENTES ADD SUCURSAL varchar(4) NULL
GO
ALTER TABLE VE_CPTES_CREDITOS_PENDIENTES ADD NUMERO varchar(8) NULL
GO
ALTER TABLE VE_CPTES_CREDITOS_PENDIENTES ADD LETRA varchar(1) NULL
GO
ALTER TABLE VE_CPTES_CREDITOS_PENDIENTES ADD FECHA datetime NULL
GO

-- Free-text alerts of an account, kept outside this program; only the active ones are shown.
CREATE TABLE MV_ALERTA (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  CUENTA varchar(15) NOT NULL,
  ACTIVO int NOT NULL DEFAULT 1,
  Mensaje varchar(500) NULL
)
GO
CREATE INDEX IX_MV_ALERTA_CUENTA ON MV_ALERTA (CUENTA, ACTIVO)
GO

-- Account categories; a category described as a branch ("sucursal") marks the company's own
-- branches, whose sales do not count as customers' buying habits.
CREATE TABLE V_TA_CATEGORIA (
  IDCATEGORIA varchar(4) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(50) NULL
)
GO
ALTER TABLE MA_CUENTASADIC ADD IDCATEGORIA varchar(4) NULL
GO

-- An article's stock over all warehouses, in its base unit.
CREATE VIEW view_stock AS
SELECT s.IDARTICULO AS idarticulo, SUM(s.STOCK) AS stock
FROM STK_SALDOS_UNIDADES s INNER JOIN V_MA_ARTICULOS a ON a.IDARTICULO = s.IDARTICULO AND a.IDUNIDAD = s.EQUIVALENCIA
GROUP BY s.IDARTICULO
GO
