-- The header's commercial terms: the sellers' names, the operator's price-list right, the sellers
-- of the customer file with their conditions of sale, the branch an account stands under for a
-- business unit and its transfer price list, the day bands of the band conditions and the
-- price lists' side.
ALTER TABLE V_TA_VENDEDORES ADD Nombre varchar(50) NULL
GO
ALTER TABLE TA_USUARIOS ADD ModificaListaPrecios bit NULL
GO
-- The main seller and condition, and five more sellers, each with the condition it sells on.
ALTER TABLE MA_CUENTASADIC ADD idvendedor varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD idcond_cpra_vta varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD idVendedor1 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD IDCOND_CPRA_VTA_VDOR1 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD idVendedor2 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD IDCOND_CPRA_VTA_VDOR2 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD idVendedor3 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD IDCOND_CPRA_VTA_VDOR3 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD idVendedor4 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD IDCOND_CPRA_VTA_VDOR4 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD idVendedor5 varchar(4) NULL
GO
ALTER TABLE MA_CUENTASADIC ADD IDCOND_CPRA_VTA_VDOR5 varchar(4) NULL
GO
-- The branch number under which the customers stand for the unit.
ALTER TABLE v_ta_unidadNegocio ADD sucursalcuenta int NULL
GO
ALTER TABLE MA_CUENTASSUC ADD IdLista varchar(4) NULL
GO
-- The price list of transfer delivery notes to the branch.
ALTER TABLE MA_CUENTASSUC ADD idlistarmtrf varchar(4) NULL
GO
-- Conditions of 999 days fall due on a day of the next month: a band covers the days after the
-- previous band's Hasta up to its own and falls due on Vence.
CREATE TABLE v_ta_cpra_vtadias (
  idcond_cpra_vta varchar(4) NOT NULL,
  Hasta smallint NOT NULL,
  Vence smallint NOT NULL,
  CONSTRAINT PK_v_ta_cpra_vtadias PRIMARY KEY (idcond_cpra_vta, Hasta)
)
GO
-- "V" sales list, "C" purchase list.
ALTER TABLE V_MA_PRECIOSCAB ADD Nombre varchar(50) NULL
GO
ALTER TABLE V_MA_PRECIOSCAB ADD TipoLista varchar(1) NULL
GO
