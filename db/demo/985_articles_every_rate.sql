-- An article at each VAT rate a sale may carry (2,5, 5, 10,5, 21 and 27 %), an exempt and a
-- non-taxed one (both outside the taxed net) and one with internal taxes (96 a unit, on top of
-- its price), each priced in list 1 and in stock; the flour at 10,5 % gets stock too. Their
-- balances are explained by the opening adjustment that follows.
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     1101', 'DIARIO MATUTINO', 'UN  ', '   1', 0, 0, 0, 800, 500, '1', 0, 0, 2.5)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     1102', 'REVISTA MENSUAL', 'UN  ', '   1', 0, 0, 0, 1200, 700, '1', 0, 0, 5)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     1103', 'GAS ENVASADO 10 KG', 'UN  ', '   1', 0, 0, 0, 5000, 3500, '1', 0, 0, 27)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     1104', 'LIBRO ESCOLAR', 'UN  ', '   1', 0, 0, 0, 3000, 2000, '1', 1, 0, 21)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     1105', 'SELLO POSTAL', 'UN  ', '   1', 0, 0, 0, 500, 500, '1', 1, 0, 21)
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA) VALUES ('                     1106', 'CERVEZA LATA 473 CC', 'UN  ', '   1', 0, 0, 0, 1800, 900, '1', 0, 96, 21)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1101', '   1', 'V', 800, 500, '1', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1102', '   1', 'V', 1200, 700, '1', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1103', '   1', 'V', 5000, 3500, '1', 0, 0, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1104', '   1', 'V', 3000, 2000, '1', 0, 1, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1105', '   1', 'V', 500, 500, '1', 0, 1, 0)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     1106', '   1', 'V', 1800, 900, '1', 0, 0, 96)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1101', 'UN  ', 'V', 800)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1102', 'UN  ', 'V', 1200)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1103', 'UN  ', 'V', 5000)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1104', 'UN  ', 'V', 3000)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1105', 'UN  ', 'V', 500)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     1106', 'UN  ', 'V', 1800)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1101', 'UN  ', '   1', 100000)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1102', 'UN  ', '   1', 100000)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1103', 'UN  ', '   1', 100000)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1104', 'UN  ', '   1', 100000)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1105', 'UN  ', '   1', 100000)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1106', 'UN  ', '   1', 100000)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     6002', 'UN  ', '   1', 100000)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, ENCOMODATO) VALUES ('                     1101', '   1', 'DIARIO MATUTINO', 100000, 0, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, ENCOMODATO) VALUES ('                     1102', '   1', 'REVISTA MENSUAL', 100000, 0, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, ENCOMODATO) VALUES ('                     1103', '   1', 'GAS ENVASADO 10 KG', 100000, 0, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, ENCOMODATO) VALUES ('                     1104', '   1', 'LIBRO ESCOLAR', 100000, 0, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, ENCOMODATO) VALUES ('                     1105', '   1', 'SELLO POSTAL', 100000, 0, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, ENCOMODATO) VALUES ('                     1106', '   1', 'CERVEZA LATA 473 CC', 100000, 0, 0, 0)
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, ENCOMODATO) VALUES ('                     6002', '   1', 'HARINA 000 BOLSA 25 KG', 100000, 0, 0, 0)
-- The customers' imputation code names the sales account their net is credited to.
UPDATE MA_CUENTAS SET CODIGOOPCIONAL = '4.1.1.01' WHERE CODIGO = '4110100001'
UPDATE MA_CUENTASADIC SET CODIGOIMPUTACION = '4.1.1.01' WHERE CODIGOIMPUTACION = '1.1.3.01'
