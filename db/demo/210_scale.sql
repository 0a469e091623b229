-- Demo rows of the weighing scale: two articles sold by weight in the net list "   1" (cheese
-- 123 at 8.000 the kilo, ham 124 at 12.000) and a boxed cheese of the same family that is not
-- weighed; the families the tolerance rows of the scale settings name, with a general
-- tolerance of 5 % and 2 % for cheeses.
INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('QU01', 'QUESOS')
INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('FI02', 'FIAMBRES')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                      123', 'QUESO CREMOSO X KG', 'KG  ', 'KG  ', '   1', 0, 0, 1, 8000, 5000, '1', 0, 0, 21)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                      123', 'KG  ', 'V', 8000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                      123', '   1', 'V', 8000, 5000, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                      124', 'JAMON COCIDO X KG', 'KG  ', 'KG  ', '   1', 0, 0, 1, 12000, 7000, '1', 0, 0, 21)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                      124', 'KG  ', 'V', 12000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                      124', '   1', 'V', 12000, 7000, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                      125', 'QUESO PORCION ENVASADO', 'UN  ', 'UN  ', '   1', 0, 0, 0, 3000, 2000, '1', 0, 0, 21)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                      125', 'UN  ', 'V', 3000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                      125', '   1', 'V', 3000, 2000, '1', 0, 0, 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TXTTOL_DIFKG', '5', 'Tolerancia general de pesaje (%)', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'DIFKG_FAM1', 'QU01', 'Familia de la excepcion 1 de tolerancia', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'DIFKG1', '2', 'Tolerancia de la excepcion 1 (%)', 0, NULL)
-- The README's cheese sold by weight (01234, its scale label 2012344200000) is one of the scale's
-- articles too: its row says it is not blocked for sales.
UPDATE V_MA_ARTICULOS SET SUSPENDIDOV = 0 WHERE IDARTICULO = '                    01234'
