-- The demo customer with every header column (observation for the voucher, dollars), the demo
-- supplier's motive and list, the account headings as the codes' prefixes, the proforma type
-- (numbered at point of sale 0001, booked in the sales journal; offered once "USAFACTURAPROFORMA"
-- says so), and the northern unit issuing electronic vouchers (the electronic types are the form's
-- own entries, numbered from the electronic series of "FC").
UPDATE MA_CUENTAS SET Calle = 'Av. Mitre', Numero = '1234', Localidad = 'Avellaneda', CPostal = '1870', Provincia = '   1', Telefono = '011-4201-0000', documento_tipo = '80', Iva = '   1', IdMotivoVta = '   1', Mail = 'jperez@example.com', Clase = '1', IdCOND_CPRA_VTA = '   1', Observaciones = '*Retira en deposito', Zona = 'SUR', Moneda = '2', Clasificacion = 'MAYORISTA', ExentoIvaArticulos = 0, ExentoIvaServicios = 0, ExentoIvaotros = 0 WHERE CODIGO = 'C0001'
UPDATE MA_CUENTAS SET Calle = 'Ruta 9', Numero = 'km 12', Localidad = 'Cordoba', Provincia = '   2', documento_tipo = '80', Iva = '   1', IdMotivoVta = '   1', IdCOND_CPRA_VTA = '   1', Moneda = '1' WHERE CODIGO = 'C0002'
UPDATE MA_CUENTAS SET Calle = 'Belgrano', Numero = '50', Localidad = 'Rosario', Provincia = '   3', documento_tipo = '80', Iva = '   1', IdMotivoCpra = '   1', IdLista = '   1', IdCOND_CPRA_VTA = '   2' WHERE CODIGO = 'P0001'
INSERT INTO MA_CUENTASADIC (Codigo, CODIGOIMPUTACION, RETIBR_IdRetencionOnLine) VALUES ('C0001', '1.1.3.01', '   1')
UPDATE TA_CONFIGURACION SET Valor = 'C' WHERE Clave = 'TITULOCLIENTES'
UPDATE TA_CONFIGURACION SET Valor = 'P' WHERE Clave = 'TITULOPROVEEDORES'
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, Externo, Modificanumeracion, A_SUC_DEFAULT, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) VALUES ('FP', 1, 'Factura Proforma', 'ventas', 'X', 'D', 'NO', 'NO', 1, 1, 0, 1, 99999999)
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FP', 'V1')
UPDATE v_ta_unidadNegocio SET Usaefc = 'NO' WHERE codigo = '   1'
UPDATE v_ta_unidadNegocio SET Usaefc = 'SI' WHERE codigo = '   2'
