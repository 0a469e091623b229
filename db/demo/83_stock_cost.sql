-- Stock cost of the demo: a mate kit made of one yerba and two tomato sauces (the sauce held in
-- lots), the production-voucher and cost-of-goods types with their series and journal, the
-- articles' stock accounts and the motives' accounts. The cost entries stay off.
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, COSTO) VALUES ('                     9001', 'KIT MATERO', 'UN  ', '   5', 0, 0, 1600)
INSERT INTO V_MA_INSUMOS (IdArticulo, IdArticuloInsumo, IdUnidadInsumo, Cantidad) VALUES ('                     9001', '                     1001', 'UN  ', 1)
INSERT INTO V_MA_INSUMOS (IdArticulo, IdArticuloInsumo, IdUnidadInsumo, Cantidad) VALUES ('                     9001', '                     3004', 'UN  ', 2)
UPDATE V_MA_ARTICULOS SET COSTO = 300 WHERE IDARTICULO = '                     3004'
UPDATE V_MA_ARTICULOS SET cuentacontableC = '1140100001' WHERE IDARTICULO IN ('                     1001', '                     3004', '                     9001')
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, Externo, Modificanumeracion, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) VALUES ('PE', 1, 'Produccion', 'Stock', 'X', NULL, 'NO', 'NO', 1, 0, 1, 99999999)
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, Externo, Modificanumeracion, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) VALUES ('CMV', 1, 'Costo de Mercaderia Vendida', 'Contable', 'X', NULL, 'NO', 'NO', 1, 0, 1, 99999999)
INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CM', 'Subdiario de Costo de Mercaderias')
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CMV', 'CM')
-- Motive 1 (74_save_loop.sql) posts the goods' movement to the cost account.
UPDATE V_TA_MOTIVOSTOCK SET CUENTACONTABLE = '5110100002' WHERE IDMOTIVOSTOCK = '   1'
INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, COSTO_MERCADERIA) VALUES ('   1', '   1', '5110100001')
INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, COSTO_MERCADERIA) VALUES ('   1', '   5', '5110100001')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'AsientosXStock', 'NO', 'Asientos contables de los movimientos de stock', 0, NULL)
