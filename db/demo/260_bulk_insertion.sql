-- Bulk insertion demo: the deposit "   2" keeps its own minimums (yerba 10, with a seasonal
-- window over the turn of the year that never holds; sugar 6; oil 2), with yerba short of
-- stock and an order still pending for it; two order-form templates, one with a row of an
-- article of a local supplier that the load leaves out.
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM, Maximo_DDMM) VALUES ('                     1001', '   2', 10, 30, '01/12', '31/01', 40, 60)
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM, Maximo_DDMM) VALUES ('                     1002', '   2', 6, 20, NULL, NULL, NULL, NULL)
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM, Maximo_DDMM) VALUES ('                     1003', '   2', 2, 10, NULL, NULL, NULL, NULL)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     1001', '   2', 'YERBA MATE 1 KG', -3, 0, 0, 'ALMACEN DEL SUR', 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     1002', '   2', 'AZUCAR 1 KG', 1, 0, 0, 'ALMACEN DEL SUR', 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, DescMarca, ENCOMODATO) VALUES ('                     1003', '   2', 'ACEITE GIRASOL 900 CC', 5, 0, 0, 'ALMACEN DEL SUR', 0)
INSERT INTO MV_NP_PENDIENTES (IDCOMPROBANTE, IDARTICULO, IDDEPOSITO, PENDIENTE) VALUES ('NP 000100000001X', '                     1001', '   2', 4)
INSERT INTO MA_CUENTASADIC (CODIGO, ProveedorLocal) VALUES ('P0001', 1)
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, IdArticulo, Cantidad, FechaCarga, DepositoLocal, DepositoCD, IdLista, Observaciones, TituloPrimerFiltro, PrimerFiltro) VALUES (1, '                     1001', 5, '2024-03-01', '   1', '   2', '   1', 'ALMACEN SEMANAL', 'Familia', 'ALMACEN')
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, IdArticulo, Cantidad, FechaCarga, DepositoLocal, DepositoCD, IdLista, Observaciones, TituloPrimerFiltro, PrimerFiltro) VALUES (1, '                     1002', 0, '2024-03-01', '   1', '   2', '   1', 'ALMACEN SEMANAL', 'Familia', 'ALMACEN')
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, IdArticulo, Cantidad, FechaCarga, DepositoLocal, DepositoCD, IdLista, Observaciones, TituloPrimerFiltro, PrimerFiltro) VALUES (1, '                     1003', 3, '2024-03-01', '   1', '   2', '   1', 'ALMACEN SEMANAL', 'Familia', 'ALMACEN')
INSERT INTO V_MV_FORMPEDIDOS (IdFormPedido, IdArticulo, Cantidad, FechaCarga, DepositoLocal, DepositoCD, IdLista, Observaciones, TituloPrimerFiltro, PrimerFiltro) VALUES (2, '                     1002', 2, '2024-03-08', '   1', '   2', '   1', 'REFUERZO', 'Familia', 'ALMACEN')
