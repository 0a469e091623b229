-- What a save writes besides the voucher's lines: the header row's columns, the trip voucher
-- of a delivery note, the trip links, the automatic-invoicing counters of an account, the
-- additional charges invoiced by period and the drivers of the trips.

-- The header row's columns (the rest are in 50_voucher.sql).
ALTER TABLE V_MV_CPTE ADD Chofer varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD FechaEstFin datetime NULL
GO
ALTER TABLE V_MV_CPTE ADD Observaciones varchar(255) NULL
GO
ALTER TABLE V_MV_CPTE ADD ClasePrecio float NULL
GO
ALTER TABLE V_MV_CPTE ADD idmotivocpravta varchar(4) NULL
GO
-- TcOrigen and ComprobanteOrigen come with the voucher's own columns.
ALTER TABLE V_MV_CPTE ADD ImporteServicios money NULL
GO
ALTER TABLE V_MV_CPTE ADD ImporteInsumos money NULL
GO
ALTER TABLE V_MV_CPTE ADD ImporteOtrosConceptos money NULL
GO
ALTER TABLE V_MV_CPTE ADD Importe money NULL
GO
ALTER TABLE V_MV_CPTE ADD Importe_S_IVA money NULL
GO
ALTER TABLE V_MV_CPTE ADD AlicIva float NULL
GO
ALTER TABLE V_MV_CPTE ADD ImporteIVA money NULL
GO
ALTER TABLE V_MV_CPTE ADD AlicIvaRec float NULL
GO
ALTER TABLE V_MV_CPTE ADD ImporteIVARec money NULL
GO
ALTER TABLE V_MV_CPTE ADD AlicIva2 float NULL
GO
ALTER TABLE V_MV_CPTE ADD ImporteIVA2 money NULL
GO
-- The VAT of the third rate slot (its rate is AlicIva3).
ALTER TABLE V_MV_CPTE ADD ImporteIVA3 money NULL
GO
-- Each rate slot's base (its taxed net) beside its VAT; NetoGravado is their sum.
ALTER TABLE V_MV_CPTE ADD NetoGravado1 money NULL
GO
ALTER TABLE V_MV_CPTE ADD NetoGravado2 money NULL
GO
ALTER TABLE V_MV_CPTE ADD NetoGravado3 money NULL
GO
ALTER TABLE V_MV_CPTE ADD importeImpuestosInternos money NULL
GO
ALTER TABLE V_MV_CPTE ADD ITC money NULL
GO
ALTER TABLE V_MV_CPTE ADD NetoGravado money NULL
GO
ALTER TABLE V_MV_CPTE ADD NetoNoGravado money NULL
GO
ALTER TABLE V_MV_CPTE ADD PorcDescuento1 float NULL
GO
ALTER TABLE V_MV_CPTE ADD ImpDescuento1 money NULL
GO
ALTER TABLE V_MV_CPTE ADD PorcDescuento2 float NULL
GO
ALTER TABLE V_MV_CPTE ADD ImpDescuento2 money NULL
GO
ALTER TABLE V_MV_CPTE ADD PorcDescuento3 float NULL
GO
ALTER TABLE V_MV_CPTE ADD ImpDescuento3 money NULL
GO
ALTER TABLE V_MV_CPTE ADD PorcDescuento4 float NULL
GO
ALTER TABLE V_MV_CPTE ADD ImpDescuento4 money NULL
GO
ALTER TABLE V_MV_CPTE ADD ExentoIvaServicios bit NULL
GO
ALTER TABLE V_MV_CPTE ADD ExentoIvaArticulos bit NULL
GO
ALTER TABLE V_MV_CPTE ADD ExentoIvaOtros bit NULL
GO
ALTER TABLE V_MV_CPTE ADD Impreso bit NOT NULL DEFAULT 0
GO
ALTER TABLE V_MV_CPTE ADD Anticipo smallint NULL
GO
ALTER TABLE V_MV_CPTE ADD ImpAnticipo money NULL
GO
ALTER TABLE V_MV_CPTE ADD NroAnticipo varchar(13) NULL
GO
ALTER TABLE V_MV_CPTE ADD RETGAN_Importe money NULL
GO
ALTER TABLE V_MV_CPTE ADD RETIBR_Importe money NULL
GO
ALTER TABLE V_MV_CPTE ADD RETIVA_Importe money NULL
GO
ALTER TABLE V_MV_CPTE ADD Moneda varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD Cotizacion money NULL
GO
ALTER TABLE V_MV_CPTE ADD M3 money NULL
GO
ALTER TABLE V_MV_CPTE ADD BL money NULL
GO
ALTER TABLE V_MV_CPTE ADD KG money NULL
GO
ALTER TABLE V_MV_CPTE ADD FechaEstInicio datetime NULL
GO
ALTER TABLE V_MV_CPTE ADD TRANSPORTE varchar(15) NULL
GO
ALTER TABLE V_MV_CPTE ADD TRANSPORTE_NOMBRE varchar(100) NULL
GO
ALTER TABLE V_MV_CPTE ADD TRANSPORTE_DOMICILIO varchar(100) NULL
GO
ALTER TABLE V_MV_CPTE ADD IDPALM varchar(20) NULL
GO
ALTER TABLE V_MV_CPTE ADD UNEGOCIO_DESTINO varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD USUARIO varchar(50) NULL
GO
ALTER TABLE V_MV_CPTE ADD UNEGOCIO varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD EnComodato bit NOT NULL DEFAULT 0
GO
ALTER TABLE V_MV_CPTE ADD BLOQUEADA bit NOT NULL DEFAULT 0
GO
ALTER TABLE V_MV_CPTE ADD FINALIZADA bit NOT NULL DEFAULT 0
GO
-- A customer's open vouchers of a type (the pending orders the picker lists) found among its years
-- of finished ones, newest first.
CREATE INDEX IX_V_MV_CPTE_CuentaAbiertos ON V_MV_CPTE (CUENTA, TC, FINALIZADA, IDCOMPROBANTE)
GO
ALTER TABLE V_MV_CPTE ADD Complementario bit NOT NULL DEFAULT 0
GO
ALTER TABLE V_MV_CPTE ADD FECHAFINALIZACION varchar(20) NULL
GO
ALTER TABLE V_MV_CPTE ADD FechaHora_Grabacion datetime NULL
GO

-- A trip voucher: when, with which vehicle and driver, and what it carries.
ALTER TABLE MV_VIAJES ADD fecha datetime NULL
GO
ALTER TABLE MV_VIAJES ADD vehiculo varchar(50) NULL
GO
ALTER TABLE MV_VIAJES ADD chofer varchar(4) NULL
GO
ALTER TABLE MV_VIAJES ADD Nombre_chofer varchar(100) NULL
GO
ALTER TABLE MV_VIAJES ADD Precinto varchar(50) NULL
GO
ALTER TABLE MV_VIAJES ADD Observaciones varchar(200) NULL
GO
ALTER TABLE MV_VIAJES ADD Total_kilos money NULL
GO
ALTER TABLE MV_VIAJES ADD Total_bultos money NULL
GO
ALTER TABLE MV_VIAJES ADD Total_m3 money NULL
GO

-- The origin's complement of an application, "0" when a writer leaves it out (the keys are
-- in 60_accounting.sql, made from their parts by 60_application_keys).
ALTER TABLE MV_APLICACION ADD IDCOMPLEMENTO_ORIGEN varchar(10) NULL DEFAULT '0'
GO

-- Automatic invoicing per account: the date of its last voucher, and its lines with their
-- instalments (0 for a line without instalments) and the last instalment invoiced.
CREATE TABLE MA_CUENTAS_AUTOCPTES (
  CUENTA varchar(15) NOT NULL PRIMARY KEY,
  FECHAULTMOV datetime NULL
)
GO
CREATE TABLE MA_CUENTAS_AUTOCPTESDET (
  CUENTA varchar(15) NOT NULL,
  CUOTAS int NULL,
  NROULTIMACUOTA int NULL
)
GO
CREATE INDEX IX_MA_CUENTAS_AUTOCPTESDET_CUENTA ON MA_CUENTAS_AUTOCPTESDET (CUENTA)
GO

-- Additional charges to invoice per account and period (FACTURADO 0 pending, 1 invoiced).
CREATE TABLE V_MV_AdicionalesAFacturar (
  CUENTA varchar(15) NOT NULL,
  PERIODO varchar(10) NOT NULL,
  FACTURADO bit NULL DEFAULT 0,
  OBSERVACIONES varchar(100) NULL
)
GO

-- The drivers of the delivery trips (MA_CHOFERES, with the delivery data) by their names.
ALTER TABLE MA_CHOFERES ADD apellido varchar(50) NULL
GO
ALTER TABLE MA_CHOFERES ADD Nombres varchar(50) NULL
GO
