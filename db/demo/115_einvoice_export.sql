-- Export invoices of the demo company: "EEFC", "EENC" and "EEND" on point of sale 4, a series of
-- its own with the letter E, authorised by the simulator's export service, and a customer abroad.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'PV_eFacturaExportacion', '0004', 'Punto de venta de la factura de exportacion', 0, NULL)
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, ES, Externo, Modificanumeracion, A_SUC_DEFAULT, E_SUC_DEFAULT, E_ULTIMO_NRO, E_NRO_DESDE, E_NRO_HASTA) VALUES ('FC', 4, 'Factura de Exportacion', 'ventas', 'E', 'D', 'S', 'NO', 'NO', 4, 4, 0, 1, 99999999)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad, Provincia, Iva, documento_tipo, NUMERO_DOCUMENTO, IdCOND_CPRA_VTA, Dada_De_Baja) VALUES ('C0115', 'Importadora Sul Ltda', 'Importadora Sul Ltda', 'Importadora Sul Ltda', 'CL', 'Rua Augusta', '100', 'Sao Paulo', '   1', '   4', '80', '55-00000220-7', '   1', 0)
-- An export carries no VAT: the customer abroad is exempt on articles, tasks and other concepts.
UPDATE MA_CUENTAS SET IdMotivoVta = '   1', Moneda = '1', IdVendedor = '   1', IdLista = '   1', BLOQUEO = 'NO', ExentoIvaArticulos = 1, ExentoIvaServicios = 1, ExentoIvaotros = 1 WHERE CODIGO = 'C0115'
INSERT INTO MA_CUENTASADIC (CODIGO, ZONA, CODIGOIMPUTACION, idvendedor, idcond_cpra_vta) VALUES ('C0115', 'CENTRO', '1.1.3.01', '   1', '   1')
