-- The shop's own rows, for a database made with "ventas --crea-base": copy this file, write the
-- shop's data over the example values (between apostrophes; an apostrophe inside is doubled)
-- and give the copy to the command:
--
--     cp /usr/share/ventas/db/negocio.sql ~/negocio.sql
--     ventas --crea-base ~/tienda.db ~/negocio.sql
--
-- or, for a database that already exists, "ventas --carga-sql ~/tienda.db ~/negocio.sql".
-- Each statement is one line; a line that begins with "--" is a comment. The whole file goes in
-- or nothing does: a mistake is reported with its line and the database stays as it was.

-- 1. The company's tax data, printed on every voucher. CONDIVAEMPRESA is its VAT condition:
--    1 registered (Responsable Inscripto, invoices A and B), 4 exempt, 5 monotributo (C).
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'NOMBRE', 'Mi Comercio S.R.L.', 'Razon social de la empresa', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'CUIT', '30-71234567-1', 'CUIT de la empresa', 0)
UPDATE TA_CONFIGURACION SET Valor = '1' WHERE Clave = 'CONDIVAEMPRESA'
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'INICIOACTIVIDADES', '01/07/2024', 'Inicio de actividades', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'NROINGRESOSBRUTOS', '901-123456-7', 'Numero de ingresos brutos', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'CALLE', 'Belgrano', NULL, 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'NUMERO', '450', NULL, 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'LOCALIDAD', 'Rosario', NULL, 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'TELEFONO', '0341-400-0000', NULL, 0)

-- 2. The point of sale the tax authority gave the shop (here 0002): the business unit's and every
--    sales voucher type's. Their numbers start at 1.
UPDATE v_ta_unidadNegocio SET descripcion = 'Casa Central', PDV = '0002' WHERE codigo = '   1'
UPDATE V_TA_CPTE SET A_SUC_DEFAULT = 2, B_SUC_DEFAULT = 2, C_SUC_DEFAULT = 2, R_SUC_DEFAULT = 2, X_SUC_DEFAULT = 2 WHERE Sistema = 'ventas'

-- 3. The customers. The final consumer is the account a new voucher proposes; C0001 is a
--    registered customer (Iva '   1'; '   3' final consumer, '   4' exempt) paying cash
--    (IdCOND_CPRA_VTA '   1'; '   2' is on account at 30 days) from price list 1.
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, NUMERO_DOCUMENTO, documento_tipo, Iva, IdCOND_CPRA_VTA, IdMotivoVta, IdLista, Moneda, Calle, Numero, Localidad, Dada_De_Baja, ExentoIvaArticulos, ExentoIvaServicios, ExentoIvaotros) VALUES ('C9999', 'Consumidor Final', 'Consumidor Final', 'Consumidor Final', 'CL', '99999999', '96', '   3', '   1', '   1', '   1', '1', 'Mostrador', '0', 'Rosario', 0, 0, 0, 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'CUENTACONSUNMIDORFINAL', 'C9999', 'Cuenta de consumidor final', 0)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, NUMERO_DOCUMENTO, documento_tipo, Iva, IdCOND_CPRA_VTA, IdMotivoVta, IdLista, Moneda, Calle, Numero, Localidad, Mail, Dada_De_Baja, ExentoIvaArticulos, ExentoIvaServicios, ExentoIvaotros) VALUES ('C0001', 'Ferreteria Sur', 'Ferreteria Sur', 'Ferreteria Sur S.A.', 'CL', '30-70000001-6', '80', '   1', '   1', '   1', '   1', '1', 'Mitre', '100', 'Rosario', 'compras@ferreteriasur.example', 0, 0, 0, 0)

-- 4. The articles: code (right-aligned in 25 characters, as the article search writes it),
--    description, unit, VAT rate, and the price of list 1 without VAT; the stock row of warehouse 1
--    and the opening stock movement (CANTIDAD: what the shop has).
INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, Nombre, TipoLista) VALUES ('   1', 'LISTA GENERAL', 'LISTA GENERAL', 'V')
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, SUSPENDIDOV, pesable, PRECIO1, COSTO, Moneda, Exento, Impuestos, TasaIVA, iTc) VALUES ('                        1', 'TORNILLO 6 MM (CAJA X 100)', 'UN  ', '   1', 0, 0, 0, 1000, 600, '1', 0, 0, 21.0, 0)
INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, idunidad, TIPOLISTA, PRECIO, PRECIO1) VALUES ('   1', '                        1', 'UN  ', 'V', 1000, 1000)
INSERT INTO VT_MA_PRECIOS_ARTICULOS (IDARTICULO, IDLISTA, TIPOLISTA, PRECIO1, COSTO, IdMoneda, ConIva, Exento, Impuestos, DESCRIPCIONARTICULO) VALUES ('                        1', '   1', 'V', 1000, 600, '1', 0, 0, 0, 'TORNILLO 6 MM (CAJA X 100)')
INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, DESCRIPCION, Stock, PuntoPedido, SUSPENDIDO, ENCOMODATO) VALUES ('                        1', '   1', 'TORNILLO 6 MM (CAJA X 100)', 0, 0, 0, 0)
INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, CANTIDAD, IDDEPOSITO, FECHA) VALUES ('INV', '000200000001X', 1, '                        1', 'UN  ', 50, '   1', '2024-07-01T00:00:00')
