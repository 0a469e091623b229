-- Quick entry: the generic article "A" whose price is always typed, and a gift bag listed in
-- the general list ("   1") at price 0, whose price the operator has to give. The weighed cheese
-- 01234 and the label mask "2CCCCCTTTTTT0" come with the lookup rows.
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                        A', 'ARTICULO GENERICO', 'UN  ', '   1', 0, 0, 0, 0, '1', 0, 0, 21)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                        A', 'UN  ', 'V', 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                        A', '   1', 'V', 0, 0, 0, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     7010', 'BOLSA DE REGALO', 'UN  ', '   1', 0, 0, 0, 0, '1', 0, 0, 21)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     7010', 'UN  ', 'V', 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     7010', '   1', 'V', 0, 0, 0, '1', 0, 0, 0)
-- The weighed cheese in the general list too, at its price of 8000 a kilo, so that its scale
-- labels give priced lines for the demo's customers.
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                    01234', 'KG  ', 'V', 8000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                    01234', '   1', 'V', 8000, 8800, 5500, '1', 0, 0, 0)
UPDATE V_MA_ARTICULOS SET TasaIVA = 21, iTc = 0 WHERE IDARTICULO = '                    01234' AND TasaIVA IS NULL
