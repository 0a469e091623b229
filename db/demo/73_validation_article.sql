-- Demo rows of the article code and quantity rules: milk scanned by its barcode, with stock in
-- the central deposit; a suspended cleaner; a vaccine sold by lots; a soft drink stocked in
-- packs of 12 whose units the line converts; all in the net sales list "   1". The yerba's row
-- of the list with VAT "   2", which prices it, in the list the article check reads too; and the
-- rate and cost of the first articles, which the line takes when they are entered.
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, UsaSerie, UsaLote, Presentacion, codigobarra) VALUES ('                     7001', 'LECHE ENTERA 1 L', 'UN  ', 'UN  ', '   1', 0, 0, 0, 1000, 700, '1', 0, 0, 21, 0, 0, 'SACHET', '            7790007000010')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     7001', 'UN  ', 'V', 1000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     7001', '   1', 'V', 1000, 700, '1', 0, 0, 0)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     7001', 'UN  ', '   1', 2)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, codigobarra) VALUES ('                     7002', 'LIMPIADOR MULTIUSO 1 L', 'UN  ', 'UN  ', '   1', 1, 0, 800, 500, '1', 0, 0, 21, '            7790007000027')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     7002', 'UN  ', 'V', 800)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, UsaSerie, UsaLote, Perecedero) VALUES ('                     7003', 'VACUNA ANTIGRIPAL', 'UN  ', 'UN  ', '   1', 0, 0, 5000, 3000, '1', 0, 0, 10.5, 0, 1, 1)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     7003', 'UN  ', 'V', 5000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     7003', '   1', 'V', 5000, 3000, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     7004', 'GASEOSA COLA 500 CC', 'UN  ', 'PQ  ', '   1', 0, 0, 600, 350, '1', 0, 0, 21)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     7004', 'UN  ', 'V', 600)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     7004', '   1', 'V', 600, 350, '1', 0, 0, 0)
INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     7004', 'PQ  ', 'UN  ', 12)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   2', '                     1001', 'UN  ', 'V', 1815)
UPDATE V_MA_ARTICULOS SET TasaIVA = 21, COSTO = 1000, Moneda = '1', Exento = 0, Impuestos = 0, iTc = 0 WHERE IDARTICULO = '                     1001' AND TasaIVA IS NULL
