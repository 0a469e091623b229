-- Demo prices: the master's prices of the demo articles; a net sales list ("   1") with a dated
-- offer on sugar (March 2024, at the offer class 8) and packs of 6 and 12 of yerba; a list with
-- VAT included ("   2"); a list in dollars ("   3"), quoted at 00:00 and 10:00 of 15/03/2024.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'ClasePrecioOferta', '8', 'Clase de precio de las ofertas', 0, NULL)
UPDATE V_MA_ARTICULOS SET PRECIO1 = 1500, PRECIO2 = 1650, COSTO = 1000, Moneda = '1', Exento = 0, Impuestos = 0 WHERE IDARTICULO = '                     1001'
UPDATE V_MA_ARTICULOS SET PRECIO1 = 900, PRECIO2 = 990, COSTO = 600, Moneda = '1', Exento = 0, Impuestos = 0 WHERE IDARTICULO = '                     1002'
UPDATE V_MA_ARTICULOS SET PRECIO1 = 2100, PRECIO2 = 2310, COSTO = 1400, Moneda = '1', Exento = 0, Impuestos = 0 WHERE IDARTICULO = '                     1003'
UPDATE V_MA_ARTICULOS SET PRECIO1 = 8000, PRECIO2 = 8800, COSTO = 5500, Moneda = '1', Exento = 0, Impuestos = 0 WHERE IDARTICULO = '                    01234'
UPDATE V_MA_ARTICULOS SET PRECIO1 = 4, PRECIO2 = 4.4, COSTO = 2.5, Moneda = '2', Exento = 0, Impuestos = 0 WHERE IDARTICULO = '                     2001'
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, precio9, precio10, cantidadof2, cantidadof3, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1001', '   1', 'V', 1500, 1650, 1000, 8400, 16200, 6, 12, '1', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, PRECIO8, COSTO, fhofertadesde, fhofertahasta, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1002', '   1', 'V', 900, 990, 750, 600, '2024-03-01T00:00:00', '2024-03-31T00:00:00', '1', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1003', '   1', 'V', 2100, 2310, 1400, '1', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1001', '   2', 'V', 1815, 1996.5, 1000, '1', 1, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1002', '   2', 'V', 1089, 1197.9, 600, '1', 1, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1003', '   2', 'V', 2541, 2795.1, 1400, '1', 1, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1001', '   3', 'V', 1.5, 1.65, 1, '2', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     2001', '   3', 'V', 4, 4.4, 2.5, '2', 0, 0, 0)
INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-03-15T00:00:00', 1, 1000, 0, 0, 0)
INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES ('2024-03-15T10:00:00', 1, 1010, 0, 0, 0)
