-- What a saved voucher may bring along: the automatic vouchers' standing charges per account,
-- the post-sale coupon rules with their amount bands, the coupons printed and the print buffer,
-- and the company logo the coupons carry.

-- The account's standing charges: its branch, the text (an instalment charge gets " Cuota n de m";
-- "<PERIODO>" becomes month/year; "ESTAMPCABA" carries no VAT) and the amount without VAT.
ALTER TABLE MA_CUENTAS_AUTOCPTESDET ADD SucursalCuenta int NULL
GO
ALTER TABLE MA_CUENTAS_AUTOCPTESDET ADD Detalle varchar(100) NULL
GO
ALTER TABLE MA_CUENTAS_AUTOCPTESDET ADD Importe money NULL
GO

-- Coupon rules: validity (both ends included), a list of categories (condicion 0) or article
-- codes, or solo_vigencia 1 for any voucher; opcion 2 is a raffle numbered from cupon_proximo
-- below cupon_hasta.
CREATE TABLE V_MA_PUNTOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  descripcion varchar(100) NULL,
  baja int NOT NULL DEFAULT 0,
  fh_desde datetime NULL,
  fh_hasta datetime NULL,
  condicion int NULL DEFAULT 0,
  lista_condiciones varchar(1000) NULL,
  solo_vigencia int NULL DEFAULT 0,
  opcion int NULL DEFAULT 0,
  cupon_proximo int NULL DEFAULT 0,
  cupon_hasta int NULL DEFAULT 0,
  impresora varchar(255) NULL,
  ruta_formulario varchar(255) NULL,
  valor money NULL,
  logo image NULL
)
GO

-- Amount bands of a rule (both bounds included) and the coupons a voucher in the band earns.
CREATE TABLE V_MA_PUNTOS_DET (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  id_padre int NOT NULL,
  desde money NULL,
  hasta money NULL,
  cantidad int NULL
)
GO
CREATE INDEX IX_V_MA_PUNTOS_DET_PADRE ON V_MA_PUNTOS_DET (id_padre)
GO

-- One row per coupon printed. fh_impreso keeps the text "DD/MM/YYYY" as written.
CREATE TABLE V_MV_PUNTOS_IMPRESOS (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Id_padre int NULL,
  fh_impreso varchar(10) NULL,
  Sucursal int NULL,
  numero_control int NULL,
  Caja_emision varchar(4) NULL,
  Numero_sorteo int NULL,
  CODIGOBARRA varchar(30) NULL
)
GO

-- The coupon being printed, per operator: the coupon report reads it with its rule.
CREATE TABLE AUX_MA_PUNTOS (
  usuario varchar(50) NULL,
  id_barra int NULL,
  cbarra varchar(30) NULL,
  es_pruebas int NULL DEFAULT 0,
  id_padre int NULL
)
GO

-- Pictures named by a key; "LOGOEMPRESA" is the company logo.
CREATE TABLE TA_LOGOS (
  IDLOGO varchar(20) NOT NULL PRIMARY KEY,
  ruta varchar(255) NULL
)
GO
