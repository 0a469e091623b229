-- Columns the header's and the lines' lookups filter or show: the kinds of voucher a condition
-- of sale or a task is enabled for ("V" sales, "C" purchases), the branch's name, contact,
-- town and whether it was closed, and the brand and loan mark of the stock view's articles.
ALTER TABLE V_TA_CPRA_VTA ADD HABILITADOPARA varchar(10) NULL
GO
ALTER TABLE MA_CUENTASSUC ADD RAZON_SOCIAL varchar(100) NULL
GO
ALTER TABLE MA_CUENTASSUC ADD CONTACTO varchar(50) NULL
GO
ALTER TABLE MA_CUENTASSUC ADD LOCALIDAD varchar(50) NULL
GO
ALTER TABLE MA_CUENTASSUC ADD DADA_DE_BAJA bit NULL
GO
ALTER TABLE V_TA_TAREAS ADD HABILITARPARA varchar(10) NULL
GO
ALTER TABLE STK_MA_ARTICULOS ADD DescMarca varchar(50) NULL
GO
ALTER TABLE STK_MA_ARTICULOS ADD ENCOMODATO bit NULL
GO
