-- Cash movements: the voucher type of the income and expense window with its series and
-- journal, the proposed counter-account (enabled for cash and banks) and a heading above it.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, Externo, Modificanumeracion, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) VALUES ('EGC', 1, 'Movimiento de Caja', 'Contable', 'X', 'NO', 'NO', 1, 1, 1, 99999999)
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('EGC', 'CJ')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, Titulo, CAJAYBANCO) VALUES ('5110000000', 'Gastos de caja', 'Gastos de caja', NULL, '', 1, 1)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, Titulo, CAJAYBANCO) VALUES ('5110100001', 'Gastos varios de caja', 'Gastos varios de caja', 'GV', '', 0, 1)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TPV_TCEGRESO', 'EGC', 'Tipo de comprobante de los movimientos de caja', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TPV_CUENTAEGRESO', '5110100001', 'Cuenta de imputacion de los movimientos de caja', 0, NULL)
