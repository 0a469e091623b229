-- The lookups' demo: conditions and tasks enabled for sales, the customer's branches (one
-- closed), a technician with a supplier account and one without.
UPDATE V_TA_CPRA_VTA SET HABILITADOPARA = 'VC'
UPDATE V_TA_TAREAS SET HABILITARPARA = 'V'
UPDATE MA_CUENTASSUC SET RAZON_SOCIAL = 'Deposito Ruta 9', CONTACTO = 'Jose', LOCALIDAD = 'Escobar', DADA_DE_BAJA = 0
INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, DESCRIPCION, DIRECCION, RAZON_SOCIAL, CONTACTO, LOCALIDAD, DADA_DE_BAJA) VALUES ('C0002', 2, 'Local cerrado', 'Mitre 10', 'Local cerrado', NULL, 'Pilar', 1)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'TECNICO_PROVEEDOR_1', 'P0001', 'Proveedor del tecnico 1', 0, NULL)
-- The article search's stock rows of the shop's articles in the central warehouse, with their
-- brands for the brand frame's search.
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     1001', '   1', 'YERBA MATE 1 KG', 12, 5, 0, 'ALMACEN DEL SUR', 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     1002', '   1', 'AZUCAR 1 KG', -3, 5, 0, 'ALMACEN DEL SUR', 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     1003', '   1', 'ACEITE GIRASOL 900 CC', 0, 5, 0, 'ALMACEN DEL SUR', 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     3001', '   1', 'MARTILLO CARPINTERO 500 G', 4, 1, 0, 'ACME', 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     3002', '   1', 'DESTORNILLADOR PLANO 6 MM', 0, 1, 0, 'ACME', 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     3003', '   1', 'CLAVOS 2 PULGADAS X KG', 0, 1, 0, 'ACERO SUR', 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     3004', '   1', 'SALSA DE TOMATE 500 G', 0, 1, 0, 'D''ANGELO', 0)
-- The shop's oil and sugar carry the general VAT rate like the yerba, so a line of either is
-- priced without a complaint about the missing rate.
UPDATE V_MA_ARTICULOS SET TasaIVA = 21 WHERE IDARTICULO IN ('                     1002', '                     1003') AND TasaIVA IS NULL
