-- The demo as one company a newcomer can sell from: stock of every article the README lists,
-- the final consumer's account complete for a voucher B, a customer exempt of VAT on articles
-- (C0004), the other demo customers' missing data, and the sales accounts of the VAT
-- conditions without a row yet (not registered, final consumer).
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     1003', 'UN  ', '   1', 30)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     2001', 'UN  ', '   1', 25)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                    01234', 'KG  ', '   1', 40)
INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('                     4001', 'KG  ', '   1', 100)
UPDATE STK_SALDOS_UNIDADES SET STOCK = 20 WHERE IDARTICULO = '                     3001' AND IDDEPOSITO = '   1'
UPDATE MA_CUENTAS SET Calle = 'Mostrador', Numero = '0', Localidad = 'Avellaneda', CPostal = '1870', Provincia = '   1', documento_tipo = '96', NUMERO_DOCUMENTO = '99999999', Iva = '   3', IdMotivoVta = '   1', IdCOND_CPRA_VTA = '   1', IdLista = '   1', Moneda = '1', ExentoIvaArticulos = 0, ExentoIvaServicios = 0, ExentoIvaotros = 0 WHERE CODIGO = 'C9999'
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, CODIGOOPCIONAL, TIPOVISTA, NUMERO_DOCUMENTO, Dada_De_Baja, Calle, Numero, Localidad, CPostal, Provincia, documento_tipo, Iva, IdMotivoVta, IdCOND_CPRA_VTA, IdLista, Moneda, ExentoIvaArticulos, ExentoIvaServicios, ExentoIvaotros) VALUES ('C0004', 'Cooperativa Escolar', 'Cooperativa Escolar', 'Cooperativa Escolar Ltda.', 'COOPESC', 'CL', '30-71000000-6', 0, 'Sarmiento', '300', 'Avellaneda', '1870', '   1', '80', '   4', '   1', '   1', '   1', '1', 1, 0, 0)
UPDATE MA_CUENTAS SET Calle = 'Lavalle', Numero = '77', Localidad = 'Quilmes', CPostal = '1878', Provincia = '   1', documento_tipo = '80', NUMERO_DOCUMENTO = '30-70000000-8', Iva = '   1', IdMotivoVta = '   1', IdCOND_CPRA_VTA = '   2', Moneda = '1' WHERE CODIGO = 'C0010'
INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, DFI_IVARI, DFI_IVARNI, Servicios, Repuestos, otros, COSTO_MERCADERIA) VALUES ('   1', '   2', '2130100001', '2130100002', '4110100001', '4110100001', '4110100001', '5110100001')
INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, DFI_IVARI, Servicios, Repuestos, otros, COSTO_MERCADERIA) VALUES ('   1', '   3', '2130100001', '4110100001', '4110100001', '4110100001', '5110100001')
-- The sugar's package (its second barcode) holds ten units.
INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1002', 'PAQ ', 'UN  ', 10)
INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('PAQ', 'PAQUETE')
-- Quotations and work orders are numbered at point of sale 0001, as orders are.
UPDATE V_TA_CPTE SET A_SUC_DEFAULT = 1 WHERE CODIGO IN ('PR', 'OT') AND TALONARIO = 1
-- The subscriber whose standing charges the automatic vouchers bill, on account at 30 days.
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, CODIGOOPCIONAL, TIPOVISTA, NUMERO_DOCUMENTO, Dada_De_Baja, Calle, Numero, Localidad, CPostal, Provincia, documento_tipo, Iva, IdMotivoVta, IdCOND_CPRA_VTA, IdLista, Moneda, ExentoIvaArticulos, ExentoIvaServicios, ExentoIvaotros) VALUES ('C0005', 'Club Atletico Sur', 'Club Atletico Sur', 'Club Atletico Sur Asoc. Civil', 'CLUBSUR', 'CL', '30-71000001-4', 0, 'Alsina', '500', 'Avellaneda', '1870', '   1', '80', '   1', '   1', '   2', '   1', '1', 0, 0, 0)
-- Every article of the README's table is in price list 1: the ground coffee at 4 dollars, the
-- hammer and the coffee beans (by the kilo) in pesos.
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     2001', 'UN  ', 'V', 4)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     2001', '   1', 'V', 4, 4.4, 2.5, '2', 0, 0, 0)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     3001', 'UN  ', 'V', 12000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     3001', '   1', 'V', 12000, 13200, 8000, '1', 0, 0, 0)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO) VALUES ('   1', '                     4001', 'KG  ', 'V', 9000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, PRECIO2, COSTO, IdMoneda, ConIva, Exento, Impuestos) VALUES ('                     4001', '   1', 'V', 9000, 9900, 6000, '1', 0, 0, 0)
UPDATE V_MA_ARTICULOS SET PRECIO1 = 12000, PRECIO2 = 13200, COSTO = 8000, Moneda = '1', Exento = 0, Impuestos = 0, iTc = 0 WHERE IDARTICULO = '                     3001'
UPDATE V_MA_ARTICULOS SET PRECIO1 = 9000, PRECIO2 = 9900, COSTO = 6000, Moneda = '1', Exento = 0, Impuestos = 0, iTc = 0 WHERE IDARTICULO = '                     4001'
