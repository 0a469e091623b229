-- Demo rows of the line pricing: a mineral water exempt from VAT by law (and so for the customer
-- C0001 of condition 1 too, by its "IVACERO_" row), a notebook that proformas take at 10,5 %, and
-- a pack of 12 units of each (the box of yerba mate holds 12 units as well).
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, PRECIO1, PRECIO2, COSTO, Moneda, Exento, Impuestos, procedencia, Descripabrev) VALUES ('                     5001', 'AGUA MINERAL 2 L', 'UN  ', '   1', 0, 0, 500, 550, 300, '1', 0, 0, 'EXENTO LEY', 'AGUA')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, PRECIO1, PRECIO2, COSTO, Moneda, Exento, Impuestos, procedencia, Descripabrev) VALUES ('                     5002', 'CUADERNO 48 HOJAS', 'UN  ', '   1', 0, 0, 1200, 1320, 800, '1', 0, 0, 'NACIONAL', 'PROFORMA10,5')
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     5001', '   1', 'V', 500, 550, 300, '1', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     5002', '   1', 'V', 1200, 1320, 800, '1', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     5002', '   2', 'V', 1452, 1597.2, 800, '1', 1, 0, 0)
INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     5001', 'PQ  ', 'UN  ', 12)
INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     5002', 'PQ  ', 'UN  ', 12)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'IVACERO_C0001', 'SI', 'Articulos exentos por ley sin IVA para la cuenta', 0, NULL)
