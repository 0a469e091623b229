-- The whole-voucher checks of a save: the company's bank account for electronic credit
-- vouchers, the import origin of lots written as other-concept lines, customer C0001's province
-- in its additional data, and an imported lot with its dispatch data.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CBU', '0110599520000001234567', 'CBU de la empresa para comprobantes de Credito Electronico', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'IMPRIMEORIGENLOTE', 'SI', 'Imprime el origen de importacion de los lotes', 0, NULL)
UPDATE MA_CUENTASADIC SET provincia = '   1' WHERE CODIGO = 'C0001'
INSERT INTO STK_DESPACHOS (NroLote, fecha, ControladoPor, Descripcion, IDORIGEN) VALUES ('IMP-2024-001', '2024-03-15', 'Aduana de Buenos Aires', 'Despacho 24001IC04000123X', 'CHINA')
-- The customers' receivables account that C0001's imputation code names.
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, Titulo) VALUES ('1130100002', 'Deudores por ventas', 'Deudores por ventas', '1.1.3.01', '', 0)
