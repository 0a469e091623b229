-- Voucher totals: the perception codes, the purchases' stored VAT book, the cascaded discounts
-- of a supplier's purchase condition, the operator's right to change discounts, the task's
-- VAT exemption.

-- One row per perception code: its rate, the minimum non-taxable amount and, for the VAT
-- perception, whether the rate is left off the lines ("1").
CREATE TABLE V_Ta_Percepcion (
  IdPercepcion varchar(4) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(50) NULL,
  Percepcion float NULL,
  MinimoNoImponible money NULL,
  CIVA_Excluir3 varchar(1) NULL
)
GO

-- The VAT book of the purchases, one row per voucher.
CREATE TABLE libroivacompras (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  cuenta varchar(20) NULL,
  tc varchar(4) NULL,
  sucursal varchar(4) NULL,
  numero varchar(8) NULL,
  letra varchar(1) NULL,
  LIVA_TOTAL money NULL,
  liva_impnetograv money NULL,
  LIVA_ImpNetoNGrav money NULL,
  Liva_AlicIva varchar(10) NULL,
  Liva_AlicIva2 varchar(10) NULL,
  Liva_AlicIva3 varchar(10) NULL,
  Liva_ImpIva money NULL,
  Liva_ImpIva2 money NULL,
  Liva_ImpIva3 money NULL,
  Liva_AlicIvaRec varchar(10) NULL,
  Liva_ImpIvaRec money NULL,
  Liva_Exento money NULL,
  Liva_Ret_IBtos money NULL,
  Liva_Ret_Perc money NULL
)
GO

-- Cascaded discounts of a supplier's purchase condition.
CREATE TABLE C_PROVEEDORES_CCOMPRA (
  IDPROVEEDOR varchar(20) NOT NULL,
  IDCOND_CPRA_VTA varchar(4) NOT NULL,
  PorDto1 money NULL,
  PorDto2 money NULL,
  PorDto3 money NULL,
  PorDto4 money NULL,
  PorDto5 money NULL,
  CONSTRAINT PK_C_PROVEEDORES_CCOMPRA PRIMARY KEY (IDPROVEEDOR, IDCOND_CPRA_VTA)
)
GO

ALTER TABLE TA_USUARIOS ADD V_Descuentos bit NULL
GO

ALTER TABLE V_TA_TAREAS ADD Exento bit NULL
GO
