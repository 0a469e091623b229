-- Occasional customers: the taxpayer register of the demo is the local simulator (ws-sim on
-- 127.0.0.1:18443, whose issuer is the company's CUIT 30000000000); provinces and postal codes
-- the register's taxpayers fall in; the final consumer's document type "3".
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CuitSistemas', '30-00000000-0', 'CUIT de la empresa que consulta el padron de AFIP', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'HostLoginPadronAFIP', '127.0.0.1:18443', 'Servidor de autenticacion de la consulta al padron', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'HostPadronAFIP', '127.0.0.1:18443', 'Servidor del padron de contribuyentes (alcance 5)', 0, NULL)
INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   5', 'ENTRE RIOS')
INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   6', 'CIUDAD AUTONOMA BUENOS AIRES')
UPDATE TA_CODIGOSPOSTALES SET idProvincia = '   2' WHERE cp = '5000'
UPDATE TA_CODIGOSPOSTALES SET idProvincia = '   3' WHERE cp = '2000'
INSERT INTO TA_CODIGOSPOSTALES (cp, LOCALIDAD, idProvincia) VALUES ('1049', 'Ciudad Autonoma de Buenos Aires', '   6')
INSERT INTO TA_CODIGOSPOSTALES (cp, LOCALIDAD, idProvincia) VALUES ('3100', 'Parana', '   5')
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('3', 'CONSUMIDOR FINAL')
