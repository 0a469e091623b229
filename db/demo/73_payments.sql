-- The payment entry on the demo: three banks, and the seller may pay in cash or by card only
-- (every other operator may use every payment account).
INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('7', 'Banco de Galicia')
INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('11', 'Banco de la Nacion Argentina')
INSERT INTO V_TA_BANCOS (IDBANCO, DESCRIPCION) VALUES ('14', 'Banco de la Provincia de Buenos Aires')
INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1110100001', 'VENDEDOR')
INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('1130100001', 'VENDEDOR')
