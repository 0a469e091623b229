-- Units and lots of the demo: cookies sold by the unit and counted in boxes of 12 (the package
-- unit of the settings is the box), whose every line asks its box count; an imported LED lamp
-- kept by lot, L1 (4) and L2 (8) in the central deposit, L1 with its customs dispatch from China.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'UNIDADDEMEDIDA_BL', 'CJ', 'Unidad de los bultos', 0, NULL)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, UsaSerie, UsaLote, PIDEEQUIVALENCIA) VALUES ('                     1004', 'GALLETITAS DULCES 150 G', 'UN  ', 'UN  ', '   1', 0, 0, 400, 250, '1', 0, 0, 21, 0, 0, 1)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1004', 'UN  ', 'V', 400)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1004', '   1', 'V', 400, 250, '1', 0, 0, 0)
INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1004', 'CJ  ', 'UN  ', 12)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1004', 'UN  ', '   1', 120)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, UD_STOCK, idTipo, SUSPENDIDO, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, UsaSerie, UsaLote, procedencia) VALUES ('                     6102', 'LAMPARA LED 9 W IMPORTADA', 'UN  ', 'UN  ', '   1', 0, 0, 2500, 1400, '1', 0, 0, 21, 0, 1, 'IMPORTADO')
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     6102', 'UN  ', 'V', 2500)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     6102', '   1', 'V', 2500, 1400, '1', 0, 0, 0)
INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES ('                     6102', '   1', 'L1                       ', NULL, NULL, 4)
INSERT INTO STK_SERIES_Y_LOTES (IDARTICULO, IDDEPOSITO, NROLOTE, NROSERIE, IDPOSICION, CANTIDAD) VALUES ('                     6102', '   1', 'L2                       ', NULL, NULL, 8)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     6102', 'UN  ', '   1', 12)
INSERT INTO V_TA_ORIGEN (IDorigen, DESCRIPCION) VALUES ('CN  ', 'CHINA')
INSERT INTO STK_DESPACHOS (NroLote, fecha, ControladoPor, Descripcion, IDORIGEN) VALUES ('L1', '2024-02-20', 'Aduana de Buenos Aires', 'Despacho 24001IC04000456Y', 'CN')
