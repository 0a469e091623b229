-- The account's master data the voucher header shows: address, document, VAT condition,
-- motives, list, class, condition of sale, observations, perception codes, zone, currency,
-- classification and VAT exemptions; the additional data's imputation account and online
-- perception code.
ALTER TABLE MA_CUENTAS ADD Calle varchar(100) NULL
GO
ALTER TABLE MA_CUENTAS ADD Numero varchar(10) NULL
GO
ALTER TABLE MA_CUENTAS ADD Localidad varchar(100) NULL
GO
ALTER TABLE MA_CUENTAS ADD CPostal varchar(10) NULL
GO
ALTER TABLE MA_CUENTAS ADD Provincia varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD Telefono varchar(50) NULL
GO
ALTER TABLE MA_CUENTAS ADD documento_tipo varchar(15) NULL
GO
ALTER TABLE MA_CUENTAS ADD Iva varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD IdMotivoVta varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD IdMotivoCpra varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD IdLista varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD Mail varchar(50) NULL
GO
ALTER TABLE MA_CUENTAS ADD Clase varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD IdCOND_CPRA_VTA varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD Observaciones varchar(255) NULL
GO
ALTER TABLE MA_CUENTAS ADD RETIBR_IDRetencion varchar(10) NULL
GO
ALTER TABLE MA_CUENTAS ADD RETIVA_IdRetencion varchar(10) NULL
GO
ALTER TABLE MA_CUENTAS ADD Zona varchar(10) NULL
GO
ALTER TABLE MA_CUENTAS ADD Moneda varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD Clasificacion varchar(50) NULL
GO
ALTER TABLE MA_CUENTAS ADD ExentoIvaArticulos bit NULL
GO
ALTER TABLE MA_CUENTAS ADD ExentoIvaServicios bit NULL
GO
ALTER TABLE MA_CUENTAS ADD ExentoIvaotros bit NULL
GO
ALTER TABLE MA_CUENTASADIC ADD CODIGOIMPUTACION varchar(15) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD RETIBR_IdRetencionOnLine varchar(10) NULL
GO

-- The account views are made again after the last column of MA_CUENTAS (999_account_views.sql).
