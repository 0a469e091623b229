-- Quick entry: the weighed cheese of the scale labels (mask "2CCCCCTTTTTT0") priced in the
-- general list ("   1"), the generic article "A" whose price is always typed, and a gift bag
-- listed at price 0, whose price the operator has to give.
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                    01234', 'KG  ', 'V', 8000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                    01234', '   1', 'V', 8000, 8800, 5500, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                        A', 'ARTICULO GENERICO', 'UN  ', '   1', 0, 0, 0, 0, '1', 0, 0, 21)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                        A', 'UN  ', 'V', 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                        A', '   1', 'V', 0, 0, 0, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     7010', 'BOLSA DE REGALO', 'UN  ', '   1', 0, 0, 0, 0, '1', 0, 0, 21)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     7010', 'UN  ', 'V', 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     7010', '   1', 'V', 0, 0, 0, '1', 0, 0, 0)
