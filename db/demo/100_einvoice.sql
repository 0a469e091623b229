-- Electronic invoicing of the demo company: the tax authority's homologation (test) services as
-- the local simulator answers them (scripts/run-demo starts it on port 18443 and writes the
-- authority's certificate and the issuer's certificate and key into the program folder).
-- The issuer is the company's CUIT setting.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'WSAA_URL', 'https://127.0.0.1:18443/wsaahomo/ws/services/LoginCms?wsdl', 'Servicio de autenticacion (homologacion)', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'WSFE_URL', 'https://127.0.0.1:18443/wswhomo/wsfev1/service.asmx?WSDL', 'Servicio de factura electronica (homologacion)', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'WSFEX_URL_HOMO', 'https://127.0.0.1:18443/wswhomo/WSFEXv1/service.asmx?WSDL', 'Servicio de factura de exportacion (homologacion)', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'RUTA_CRT', 'demo_fe.crt', 'Certificado del emisor', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'RUTA_ARCHIVOPRIVADA', 'demo_fe.key', 'Clave privada del emisor', 0, NULL)
