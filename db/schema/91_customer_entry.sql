-- The customer account box and its load into the header: the account's blocking, seller,
-- principal account, discount, transfer list, delivery place and delivery-route flag; the
-- condition of sale's maximum discount and surcharge; the branch that serves a business unit;
-- the amount and due date of an unpaid voucher.
ALTER TABLE MA_CUENTAS ADD BLOQUEO varchar(2) NULL
GO
ALTER TABLE MA_CUENTAS ADD IdVendedor varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD cuentaprincipal varchar(15) NULL
GO
ALTER TABLE MA_CUENTAS ADD Descuento float NULL
GO
ALTER TABLE MA_CUENTAS ADD idlistarmtrf varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD FCC_Sin_OC bit NULL
GO
ALTER TABLE MA_CUENTAS ADD LugarEntrega varchar(200) NULL
GO
ALTER TABLE V_TA_CPRA_VTA ADD dtomaximo money NULL
GO
ALTER TABLE V_TA_CPRA_VTA ADD porcrecargo money NULL
GO
ALTER TABLE VE_CPTES_IMPAGOS ADD Importe money NULL
GO
ALTER TABLE VE_CPTES_IMPAGOS ADD Vencimiento datetime NULL
GO

-- The document-number search compares the trimmed number as texts compare here: the index is
-- on that expression and collation (an embedded-engine index; a server's own schema has its own).
CREATE INDEX IX_MA_CUENTAS_DOCUMENTO ON MA_CUENTAS (LTRIM(RTRIM(NUMERO_DOCUMENTO)) COLLATE SRVCI)
GO
