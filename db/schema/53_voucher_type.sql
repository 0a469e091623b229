-- What the operator may do in the sales voucher form and his defaults (a null right counts as
-- granted), and whether he may change the condition of sale.
ALTER TABLE TA_USUARIOS ADD IdVendedor varchar(4) NULL
GO
ALTER TABLE TA_USUARIOS ADD V_ModificaPrecio bit NULL
GO
ALTER TABLE TA_USUARIOS ADD V_CantidadNegativa bit NULL
GO
ALTER TABLE TA_USUARIOS ADD V_Recargos bit NULL
GO
ALTER TABLE TA_USUARIOS ADD V_ModificaArtLuegoDeCargado bit NULL
GO
ALTER TABLE TA_USUARIOS ADD V_Abrircajon bit NULL
GO
ALTER TABLE TA_USUARIOS ADD CondicionVenta bit NULL
GO

-- Code tables of the header boxes, each with the description shown as the box's tip.
CREATE TABLE TA_ESTADOS (
  CODIGO varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL
)
GO

CREATE TABLE TA_CONDIVA (
  CODIGO varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL,
  -- The tax authority's code of the condition (its electronic vouchers' buyer condition).
  CodigoAFIP varchar(4) NULL
)
GO

CREATE TABLE V_TA_CPRA_VTA (
  IDCOND_CPRA_VTA varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL
)
GO

CREATE TABLE V_TA_MOTIVOVTA (
  IdMotivoVta varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL
)
GO

CREATE TABLE V_TA_MOTIVOCPRA (
  IDMOTIVOCPRA varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL
)
GO

-- Days of credit of a condition of sale (1 or less: cash).
ALTER TABLE V_TA_CPRA_VTA ADD CantidadDias smallint NULL
GO
