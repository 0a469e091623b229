-- Credit-request vouchers: type "SC", one book of letter "X" at point of sale 0001, its own
-- journal; the card account "06" that marks a sale as a credit request, with its plans.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, Externo, Modificanumeracion, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) VALUES ('SC', 1, 'Solicitud de Credito', 'Contable', 'X', NULL, 'NO', 'NO', 1, 0, 1, 99999999)
INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('SC', 'Subdiario de Solicitudes de Credito')
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('SC', 'SC')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1130100006', 'Solicitud de credito', 'Solicitud de credito', '06', '', 'TJ')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'CtaSolicitudCredito', '1130100006', 'Cuenta de las solicitudes de credito', 0, NULL)
INSERT INTO TA_MONEDAS_BILLETE (CUENTA, Denominacion, Recargo) VALUES ('1130100006', 3, 5)
INSERT INTO TA_MONEDAS_BILLETE (CUENTA, Denominacion, Recargo) VALUES ('1130100006', 6, 10)
UPDATE MA_CUENTAS SET NoPideDatosTarjeta = 0 WHERE CODIGO = '1130100006'
