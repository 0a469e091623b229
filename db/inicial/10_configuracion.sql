-- The settings every station reads to start and to sell, at their usual values: two decimals,
-- the VAT rates, cash ("01") as the payment proposed, price class 1, warehouse 1, the voucher
-- types' equivalences and the accounts the entries use. Every other setting is left out: the
-- program reads its default then. The company's own data go in the installer's file
-- (db/negocio.sql).
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CANTIDADDECIMALES', '2', 'Decimales de los importes', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'DIGITOSMONEDA', '2', 'Decimales de la moneda de las estaciones', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'DECIMALESEAN', '2', 'Decimales de las etiquetas de balanza', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'PIVA', '21', 'Alicuota general de IVA', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'PIVAREC', '10,5', 'Alicuota reducida de IVA', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'PIVADIF', '27', 'Alicuota diferencial de IVA', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'THEME', '1', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TOP_DEFAULT', '1000', 'Filas de la busqueda de articulos', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'PERIODO', '1', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'MONEDAVENTAS', '1', 'Moneda de las ventas', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'MEDIODEPAGOCONTADO', '01', 'Medio de pago propuesto', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'ClaseDePrecioDefault', '1', 'Clase de precio propuesta', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CondicionVentaDefault', '   1', 'Condicion de venta propuesta', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'MotivoVentasDefault', '   1', 'Motivo de venta propuesto', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'DepositoDefault', '   1', 'Deposito propuesto', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'MOTIVOSTOCKDEFAULT', '1', 'Motivo de stock propuesto', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TITULOCLIENTES', 'C', 'Las cuentas de clientes empiezan con', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TITULOPROVEEDORES', 'P', 'Las cuentas de proveedores empiezan con', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CompraCuentaRedondeo', '5210100002', 'Cuenta de diferencias por redondeo', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CuentaDesCuentosOtorgados', '5210100001', 'Cuenta de descuentos otorgados', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CuentaImpuestoInterno', '2130400001', 'Cuenta de impuestos internos', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CuentaDifMercaderia', '1160100001', 'Cuenta de diferencias de mercaderia', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CuentaDifMercaderiaIVA', '1150100001', 'IVA de las diferencias de mercaderia', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'ToleranciaRedondeo', '0,05', 'Tolerancia de redondeo', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_FC', 'FC', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_NC', 'NC', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_ND', 'ND', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_TK', 'TK', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_TKFC', 'TKFC', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_FP', 'FP', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_CB', 'CB', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_CBCT', 'CBCT', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_CYB_CreditoCaja', 'EGC', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TPV_TCEGRESO', 'EGC', 'Comprobante de los egresos de caja', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TPV_CUENTAEGRESO', '5110100001', 'Cuenta de los egresos de caja', 0, NULL)
-- The embedded database is its own statistics database.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('BaseDeDatos', 'TIMEOUT', '90', 'Segundos de espera de las consultas', 0, NULL)
-- The dates a voucher may carry (DD/MM/YYYY, both included); the Z closing of a point-of-sale
-- station moves the first one past the day it closed.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'FECHAOPERDESDE', '01/01/2000', 'Primera fecha operativa', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'FECHAOPERHASTA', '31/12/2099', 'Ultima fecha operativa', 0, NULL)
-- The price classes a voucher may use (the customer's class picks the article's price PRECIO1,
-- PRECIO2, ...).
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOMBRECLASES', 'Clase Precio', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE1', 'Minorista', NULL, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE2', 'Mayorista', NULL, 0, NULL)
-- The company's VAT condition, which every new voucher reads: 1 registered (invoices A and B);
-- the installer's file sets the shop's own.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CONDIVAEMPRESA', '1', 'Condicion de IVA de la empresa', 0, NULL)
-- Tab order of the voucher header: the type list, the account, the date, then the article grid,
-- whose page shows first (the services and other-concepts pages are reached by their tabs).
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'SEC_CPTE', '1', 'Orden de tabulacion', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'SEC_CUENTA', '2', 'Orden de tabulacion', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'SEC_FECHA', '3', 'Orden de tabulacion', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'SEC_ARTICULOS', '4', 'Orden de tabulacion', 0, NULL)
