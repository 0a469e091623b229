-- Electronic invoicing of the demo company: the tax authority's homologation (test) services.
-- The issuer is the company's CUIT setting.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'WSAA_URL', 'https://wsaahomo.afip.gov.ar/ws/services/LoginCms?wsdl', 'Servicio de autenticacion (homologacion)', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'WSFE_URL', 'https://wswhomo.afip.gov.ar/wsfev1/service.asmx?WSDL', 'Servicio de factura electronica (homologacion)', 0, NULL)
