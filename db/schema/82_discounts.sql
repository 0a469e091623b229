-- Line discounts and the customer's second address: the customer's earlier discount on an
-- article is looked up by account and article among the stored lines; an order may take the
-- second address into its header. (The seller's dto_maximo and the lines' PorcDto are added
-- earlier.) The views over MA_CUENTAS are made again in the last file.

CREATE INDEX IX_V_MV_CPTEINSUMOS_DESCUENTO ON V_MV_CPTEINSUMOS (IDARTICULO, TC, IDCOMPROBANTE, IDCOMPLEMENTO, PorcDto, ID)
GO

ALTER TABLE MA_CUENTAS ADD Calle_FIs varchar(100) NULL
GO
ALTER TABLE MA_CUENTAS ADD Numero_FIS varchar(10) NULL
GO
ALTER TABLE MA_CUENTAS ADD localidad_fis varchar(100) NULL
GO
ALTER TABLE MA_CUENTAS ADD cpostal_fis varchar(10) NULL
GO
ALTER TABLE MA_CUENTAS ADD provincia_fis varchar(4) NULL
GO
ALTER TABLE MA_CUENTAS ADD telefono_fis varchar(50) NULL
GO
