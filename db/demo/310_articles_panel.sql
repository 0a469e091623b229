-- Demo rows of the article data panel: the yerba 1001 with its brand, supplier, location,
-- origin and notes, stock in two warehouses (its customer orders pending are the demo's), a purchase order to
-- the central warehouse and an offer of the retail list "   1" valid until the end of 2036 (its
-- thumbnail is thumbs3\1001.bmp); the sneaker model 8002 comes in four variants by sex, size
-- and colour, one of them suspended.
INSERT INTO V_TA_MARCAS (IdMarca, Descripcion) VALUES ('   1', 'ALMACEN DEL SUR')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA) VALUES ('P0010', 'Yerbatera del Litoral', 'Yerbatera del Litoral', 'Yerbatera del Litoral SA', 'PR')
UPDATE V_MA_ARTICULOS SET IdMarca = '   1', CuentaProveedor = 'P0010', ubicacion_habitual = 'G1-E3', procedencia = 'Misiones', StockOferta = 40, notas = 'Con palo, molienda tradicional', Observaciones = 'Conservar en lugar seco' WHERE IDARTICULO = '                     1001'
INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES ('                     1001', '   1', 120)
INSERT INTO STK_STOCK_UDKG (IDARTICULO, IDDEPOSITO, CantidadUd) VALUES ('                     1001', '   2', 35)
INSERT INTO C_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, SUCURSAL, NUMERO, LETRA, CUENTA, Nombre, FECHA, FechaEntrega, ANULADA, FINALIZADO) VALUES ('OC', '000100000045X', 0, '0001', '00000045', 'X', 'P0010', 'Yerbatera del Litoral', '2026-12-01T00:00:00', '2026-12-28T00:00:00', 0, 0)
INSERT INTO C_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, IDARTICULO, Descripcion, IDUNIDAD, IdUnidadBase, CANTIDAD, CANTIDADAFACTURAR, CANTIDADAFACTURARUD, IdDeposito, Importe) VALUES ('OC', '000100000045X', 0, 'P0010', '                     1001', 'YERBA MATE 1 KG', 'UN  ', 'UN  ', 60, 60, 60, '   1', 950)
UPDATE V_MA_PRECIOS SET FhOfertaDesde = '2026-01-01T00:00:00', FhOfertaHasta = '2036-12-31T23:59:00', Precio5 = 1350, cantidadof2 = 6, precio9 = 1300, CantidadOf3 = 12, PRECIO10 = 1250 WHERE IDLISTA = '   1' AND IDARTICULO = '                     1001' AND TIPOLISTA = 'V'
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault) VALUES ('                     8002', 'ZAPATILLA URBANA', 'UN  ', 'UN  ', '   1', 0, 0, 0, 30000, 18000, '1', 0, 0, 21, NULL)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     8002', 'UN  ', 'V', 30000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     8002', '   1', 'V', 30000, 18000, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault, ColorDefault) VALUES ('8002|H|40|NEGRO          ', 'ZAPATILLA URBANA HOMBRE 40 NEGRO', 'UN  ', 'UN  ', '   1', 0, 0, 0, 30000, 18000, '1', 0, 0, 21, '40', 'NEGRO')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '8002|H|40|NEGRO          ', 'UN  ', 'V', 30000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('8002|H|40|NEGRO          ', '   1', 'V', 30000, 18000, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault, ColorDefault) VALUES ('8002|H|42|NEGRO          ', 'ZAPATILLA URBANA HOMBRE 42 NEGRO', 'UN  ', 'UN  ', '   1', 0, 0, 0, 30000, 18000, '1', 0, 0, 21, '42', 'NEGRO')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '8002|H|42|NEGRO          ', 'UN  ', 'V', 30000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('8002|H|42|NEGRO          ', '   1', 'V', 30000, 18000, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault, ColorDefault) VALUES ('8002|M|38|BLANCO         ', 'ZAPATILLA URBANA MUJER 38 BLANCO', 'UN  ', 'UN  ', '   1', 0, 0, 0, 30000, 18000, '1', 0, 0, 21, '38', 'BLANCO')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '8002|M|38|BLANCO         ', 'UN  ', 'V', 30000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('8002|M|38|BLANCO         ', '   1', 'V', 30000, 18000, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault, ColorDefault) VALUES ('8002|U|40|GRIS           ', 'ZAPATILLA URBANA UNISEX 40 GRIS', 'UN  ', 'UN  ', '   1', 1, 1, 0, 30000, 18000, '1', 0, 0, 21, '40', 'GRIS')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '8002|U|40|GRIS           ', 'UN  ', 'V', 30000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('8002|U|40|GRIS           ', '   1', 'V', 30000, 18000, '1', 0, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO) VALUES ('8002|H|40|NEGRO          ', '   1', 'ZAPATILLA URBANA HOMBRE 40 NEGRO', 4, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO) VALUES ('8002|H|42|NEGRO          ', '   1', 'ZAPATILLA URBANA HOMBRE 42 NEGRO', 2, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO) VALUES ('8002|U|40|GRIS           ', '   1', 'ZAPATILLA URBANA UNISEX 40 GRIS', 1, 0, 1)
