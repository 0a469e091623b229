-- Demo rows of the stock levels and size variants: the milk 7001 in the central depot keeps
-- 1 as its minimum and 20 as its maximum, and 10 and 40 through December; the T-shirt model
-- 8001 comes in three size and colour variants, each priced in the net list "   1"; the
-- equipment service is a task whose line takes additional data.
INSERT INTO V_TA_DEPOSITO_MM (idarticulo, iddeposito, Minimo, Maximo, DDMM_DESDE, DDMM_HASTA, Minimo_DDMM, Maximo_DDMM) VALUES ('                     7001', '   1', 1, 20, '01/12', '31/12', 10, 40)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault) VALUES ('                     8001', 'REMERA ALGODON', 'UN  ', 'UN  ', '   1', 0, 0, 0, 4000, 2500, '1', 0, 0, 21, NULL)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     8001', 'UN  ', 'V', 4000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     8001', '   1', 'V', 4000, 2500, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault) VALUES ('8001|ROJO-S              ', 'REMERA ALGODON ROJO S', 'UN  ', 'UN  ', '   1', 0, 0, 0, 4000, 2500, '1', 0, 0, 21, 'S')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '8001|ROJO-S              ', 'UN  ', 'V', 4000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('8001|ROJO-S              ', '   1', 'V', 4000, 2500, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault) VALUES ('8001|ROJO-M              ', 'REMERA ALGODON ROJO M', 'UN  ', 'UN  ', '   1', 0, 0, 0, 4000, 2500, '1', 0, 0, 21, 'M')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '8001|ROJO-M              ', 'UN  ', 'V', 4000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('8001|ROJO-M              ', '   1', 'V', 4000, 2500, '1', 0, 0, 0)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, TalleDefault) VALUES ('8001|AZUL-L              ', 'REMERA ALGODON AZUL L', 'UN  ', 'UN  ', '   1', 0, 0, 0, 4000, 2500, '1', 0, 0, 21, 'L')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '8001|AZUL-L              ', 'UN  ', 'V', 4000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('8001|AZUL-L              ', '   1', 'V', 4000, 2500, '1', 0, 0, 0)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor, Exento, ValorHora, HorasEstimadas, descripcionadicional, pidedatosadic, CuentaContable, TasaIVA, HABILITARPARA) VALUES ('   7', 'SERVICE DE EQUIPO', 1, 0, 1500, 60, 'REVISION DEL EQUIPO', 1, '4110100001', 21, 'V')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'DatosAdicionalesTareasVentas', 'SI', 'Pide datos adicionales de las tareas', 0, NULL)
