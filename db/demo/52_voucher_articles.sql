-- Demo brands (the article types the demo articles already name), rubros, and articles sold by
-- brand and supplier code; thumbnails of 1001 and 1003 come with the demo's pictures.
INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   1', 'ALMACEN DEL SUR')
INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   2', 'CAFETERA ANDINA')
INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   3', 'ACME')
INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   4', 'ACERO SUR')
INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   5', 'D''ANGELO')
INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('  12', 'BEBIDAS')
INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('   7', 'ALMACEN')
INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('   9', 'FERRETERIA')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, CodigoArtProveedor) VALUES ('                     3001', 'MARTILLO CARPINTERO 500 G', 'UN  ', '   3', 0, 0, 'M-500                    ')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, CodigoArtProveedor) VALUES ('                     3002', 'DESTORNILLADOR PLANO 6 MM', 'UN  ', '   3', 0, 0, 'D-6                      ')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, CodigoArtProveedor) VALUES ('                     3003', 'CLAVOS 2 PULGADAS X KG', 'KG  ', '   4', 0, 0, 'C-2                      ')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, CodigoArtProveedor) VALUES ('                     3004', 'SALSA DE TOMATE 500 G', 'UN  ', '   5', 0, 0, 'ST-500                   ')
