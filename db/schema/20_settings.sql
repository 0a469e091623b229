-- Settings load: business units, the tax accounts, the operator's columns; the error table.

-- One row per failed statement (and per plain event record, with Error 0).
CREATE TABLE AUX_ERR (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Proceso varchar(100) NULL,
  fecha datetime NULL,
  Error int NULL,
  Descripcion varchar(250) NULL,
  Sql text NULL,
  PC varchar(50) NULL,
  Usuario varchar(50) NULL
)
GO

-- Business units: a unit with a tax number of its own carries its own company data.
CREATE TABLE v_ta_unidadNegocio (
  codigo varchar(4) NOT NULL PRIMARY KEY,
  descripcion varchar(50) NULL,
  razon_social varchar(100) NULL,
  Cuit varchar(13) NULL,
  PDV varchar(4) NULL,
  Usaefc varchar(10) NULL
)
GO

-- The accounts reserved for VAT, perceptions and retentions (one row).
CREATE TABLE Ta_CuentasIVA (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  CFI_IVARI varchar(20) NULL,
  CFI_IVARI1 varchar(20) NULL,
  CFI_IVARI2 varchar(20) NULL,
  CFI_IVARI3 varchar(20) NULL,
  CFI_IVARI4 varchar(20) NULL,
  CFI_IVARI5 varchar(20) NULL,
  CFI_RETPERC varchar(20) NULL,
  CFI_RETIGAN varchar(20) NULL,
  CFI_RETIBTOS varchar(20) NULL,
  DFI_IVARI varchar(20) NULL,
  DFI_IVARNI varchar(20) NULL,
  DFI_IVAREC varchar(20) NULL,
  DFI_RETPERC varchar(20) NULL,
  DFI_RETIBTOS varchar(20) NULL,
  DFI_IVARM varchar(20) NULL,
  DFI_IVACF varchar(20) NULL
)
GO

-- The operator's columns the settings load reads.
ALTER TABLE TA_USUARIOS ADD UNegocio varchar(4) NULL
GO
ALTER TABLE TA_USUARIOS ADD verproforma bit NULL
GO
ALTER TABLE TA_USUARIOS ADD clasepusa varchar(50) NULL
GO
ALTER TABLE TA_USUARIOS ADD ADMINCENTRAL bit NULL
GO
