-- The cash register: cash income and expense movements, the operating days, the cash boxes' day
-- records and the X and Z closings.

-- MA_CUENTAS.CAJAYBANCO (accounts enabled for cash and banks: the counter-accounts a cash
-- movement may use) comes with the accounts' own file (280_customers.sql).

-- One row per operating day of the points of sale: open until the day's Z closing sets CERRADA
-- with the operator and the time. Two workstations opening the same new day may both add one.
CREATE TABLE V_MV_COMANDACAB (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  FECHA datetime NULL,
  CERRADA bit NULL,
  USUARIO varchar(50) NULL,
  FECHAHORA datetime NULL
)
GO
CREATE INDEX IX_V_MV_COMANDACAB_Fecha ON V_MV_COMANDACAB (FECHA)
GO

-- One day record per cash box and operating date: opened with its operator, unit and time,
-- closed with the day's totals. The counted cash and the opening change come from outside.
CREATE TABLE V_MV_CIERRECAJA (
  IdCierre int NOT NULL PRIMARY KEY,
  FechaOperativa datetime NULL,
  Usuario varchar(50) NULL,
  Unegocio varchar(4) NULL,
  IdCaja varchar(4) NULL,
  FechaApertura datetime NULL,
  FechaCierre datetime NULL,
  TotalVenta money NULL,
  TotalProforma money NULL,
  TotalCob money NULL,
  TotalCobP money NULL,
  TotalOtrosIngresos money NULL,
  TotalGastos money NULL,
  TotalTarjetas money NULL,
  TotalEfectivo money NULL,
  TotalOtros money NULL,
  TotalEfectivoInformado money NULL,
  CambioInicial money NULL,
  CambioFinal money NULL,
  DifCaja money NULL
)
GO
CREATE INDEX IX_V_MV_CIERRECAJA_Caja ON V_MV_CIERRECAJA (IdCaja, FechaOperativa)
GO

-- The views the closing totals read. These definitions serve the embedded database and a fresh
-- installation; an installation's own views of the same names stand in their place.
-- The sales VAT book: the customer line of each sales voucher (the line that carries the VAT
-- book's total).
CREATE VIEW LibroIvaVentas AS
SELECT a.FECHA AS fecha, a.TC AS tc, a.SUCURSAL, a.NUMERO, a.LETRA, a.IdCajas, a.Importe, a.[DEBE-HABER],
       a.LIVA_TOTAL, a.LIVA_ImpIVA, a.LIVA_ImpIVA2, a.LIVA_ImpIVA3, a.LIVA_ImpIva4
FROM MV_ASIENTOS a
WHERE a.LIVA_TOTAL IS NOT NULL AND a.TC IN ('FC', 'NC', 'ND', 'TK', 'TKFC')
GO
-- Collections: the means-of-payment lines of the receipts.
CREATE VIEW v_cobranzasporusuario AS
SELECT a.FECHA AS fecha, a.TC AS tc, a.IdCajas, a.Importe, a.[DEBE-HABER], a.USUARIO_LOGEADO
FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS c ON c.CODIGO = a.CUENTA
WHERE a.TC IN ('CB', 'CBCT', 'CBFP') AND c.MedioDePago IS NOT NULL AND c.MedioDePago <> ''
GO
-- The day's balance of each means-of-payment account by cash box: one row per entry line.
CREATE VIEW VT_CONSOLIDADO_CAJA AS
SELECT a.FECHA AS fecha, a.CUENTA, a.IdCajas AS IDCAJAS, c.DESCRIPCION,
       CASE WHEN a.[DEBE-HABER] = 'D' THEN a.Importe ELSE -a.Importe END AS SALDO, a.MONEDA, a.COTIZACION
FROM MV_ASIENTOS a INNER JOIN MA_CUENTAS c ON c.CODIGO = a.CUENTA
WHERE c.MedioDePago IS NOT NULL AND c.MedioDePago <> ''
GO

-- The closing totals read a day's lines of one box, or of one account.
CREATE INDEX IX_MV_ASIENTOS_FechaCaja ON MV_ASIENTOS (FECHA, IdCajas)
GO
CREATE INDEX IX_MV_ASIENTOS_CuentaFecha ON MV_ASIENTOS (CUENTA, FECHA)
GO

-- What each Z closing of a box and date counted: the day's totals of its print rows as they stood
-- then ("MP" means of payment by account, currency and rate; "VT" the four sales lines). On a
-- station that goes on invoicing the same date after its Z, the next X and Z print only what
-- came after it.
CREATE TABLE V_MV_CIERREZ_CONTADO (
  IdCaja varchar(4) NOT NULL,
  FechaOperativa datetime NOT NULL,
  Tipo varchar(2) NOT NULL,
  Clave varchar(100) NOT NULL,
  Importe money NULL,
  Iva money NULL,
  Cantidad int NULL,
  PRIMARY KEY (IdCaja, FechaOperativa, Tipo, Clave)
)
GO
