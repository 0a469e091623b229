-- Demo rows of the article line filling: the net sales list ("   1") named in the price-list
-- rows for the articles it prices; an imported water filter costed in dollars (12,5 USD, in
-- list 1 at 15.000) with its flags, category, family and stock points; a bag of flour sold by
-- quantity bands (class 2 above 10, class 3 above 50) in list 1, and the hammer, which
-- list 1 does not hold.
INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('  10', 'FILTROS')
INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('FI01', 'FILTROS DE AGUA')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, PRECIO1, PRECIO2, COSTO, Moneda, Exento, Impuestos, procedencia, Descripabrev, TasaIVA, iTc, UsaSerie, UsaLote, NO_CONTROLA_STOCK, Perecedero, UsaTalle, PIDEEQUIVALENCIA, idRubro, CuentaContable, PuntoMaximo, PuntoPedido, IdFamilia, Presentacion, codigobarra) VALUES ('                     6001', 'FILTRO DE AGUA IMPORTADO', 'UN  ', '   2', 0, 0, 15000, 16500, 12.5, '2', 0, 0, 'IMPORTADO', 'FILTRO', 21, 0, 1, 0, 0, 0, 0, 0, '  10', '4.1.1.01', 40, 5, 'FI01', 'CAJA INDIVIDUAL', '            7790006000013')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     6001', '   1', 'V', 15000, 16500, 12500, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, PRECIO1, PRECIO2, PRECIO3, COSTO, Moneda, Exento, Impuestos, TasaIVA, Espesor, Ancho, ColorDefault, SexoDefault, Presentacion) VALUES ('                     6002', 'HARINA 000 BOLSA 25 KG', 'UN  ', '   1', 0, 0, 9000, 8500, 8000, 6000, '1', 0, 0, 10.5, 2, 10, '50', '3', 'BOLSA')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, PRECIO3, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     6002', '   1', 'V', 9000, 8500, 8000, 6000, '1', 0, 0, 0)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1001', 'UN  ', 'V', 1500)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1002', 'UN  ', 'V', 900)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1003', 'UN  ', 'V', 2100)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     5001', 'UN  ', 'V', 500)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     5002', 'UN  ', 'V', 1200)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     6001', 'UN  ', 'V', 15000)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     6002', 'UN  ', 'V', 9000)
