-- Electronic vouchers of the demo company: the workstation invoices electronically ("eFC",
-- "eNC", "eND") on point of sale 3, a series of its own, and every VAT condition carries the
-- tax authority's code of the buyer's condition (the registered non-taxpayer has none: a
-- customer of that condition is stopped before anything is sent).
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'USAFCELECTRONICA', 'SI', 'Factura electronica', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'PV_eFactura', '0003', 'Punto de venta de la factura electronica', 0, NULL)
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, ES, Externo, Modificanumeracion, A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_DESDE, A_NRO_HASTA, B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_DESDE, B_NRO_HASTA, C_SUC_DEFAULT, C_ULTIMO_NRO, C_NRO_DESDE, C_NRO_HASTA) VALUES ('FC', 3, 'Factura Electronica', 'ventas', 'ABC', 'D', 'S', 'NO', 'NO', 3, 0, 1, 99999999, 3, 0, 1, 99999999, 3, 0, 1, 99999999)
UPDATE TA_CONDIVA SET CodigoAFIP = '1' WHERE CODIGO = '   1'
UPDATE TA_CONDIVA SET CodigoAFIP = '5' WHERE CODIGO = '   3'
UPDATE TA_CONDIVA SET CodigoAFIP = '4' WHERE CODIGO = '   4'
UPDATE TA_CONDIVA SET CodigoAFIP = '6' WHERE CODIGO = '   5'
UPDATE TA_CONDIVA SET CodigoAFIP = '7' WHERE CODIGO = '   6'
