-- Pending differences of the demo company: the "NCPE" numbering (series X, next number 2, its first
-- taken by the stored difference of 87_save_companions.sql) and its purchases journal C1; the
-- goods-difference account of line 2; the accounts remembered for lines 3 to 12 (none yet); the
-- VAT row of the stored difference marked as such; a purchase motive for returns.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber) VALUES ('NCPE', 1, 'NC Pendiente', 'COMPRAS', 'X', 'H')
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', X_SUC_DEFAULT = 1, X_ULTIMO_NRO = 2, X_NRO_DESDE = 1, X_NRO_HASTA = 99999999 WHERE CODIGO = 'NCPE' AND TALONARIO = 1
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCPE', 'C1')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('CONTABLE', 'CuentaDifMercaderia', '1160100001', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_3', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_4', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_5', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_6', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_7', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_8', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_9', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_10', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_11', '', 0)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'NCPE_12', '', 0)
UPDATE MV_ASIENTOS SET NroCAI = 'ESIVA' WHERE TC = 'NCPE' AND SUCURSAL = '0001' AND NUMERO = '00000001' AND LETRA = 'X' AND CUENTA = '1150100001'
INSERT INTO V_TA_MOTIVOCPRA (IDMOTIVOCPRA, Descripcion, HABILITADOPARA) VALUES ('DEV ', 'Devolucion de mercaderia', 'NCPE')
-- A return to the supplier P0001 is a delivery note at point of sale 1 priced from the purchase
-- list 9.
UPDATE V_TA_CPTE SET A_SUC_DEFAULT = 1 WHERE CODIGO = 'RM' AND TALONARIO = 1
UPDATE MA_CUENTAS SET IdLista = '   9' WHERE CODIGO = 'P0001'
