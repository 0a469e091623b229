-- Printing: an invoice A of point of sale 3, authorised (its CAE on file), with header and
-- footer texts holding apostrophes, two task lines (one with a rich-text description), two
-- other-concept lines (one of 0) and the payment terms of business unit 1.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('IMPRESION', 'FormaDePago_UN_1', 'SI', 'Forma de pago impresa de la unidad 1', 0, 'Contado - efectivo, tarjeta o transferencia')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, anulada, Importe, Importe_S_IVA, Moneda, UNEGOCIO) VALUES ('FC', '000300000101A', 0, 'C0002', 'Almacen San Jose', '0003', '00000101', 'A', '2026-12-10T00:00:00', 0, 1210.50, 1000.41, '1', '   1')
INSERT INTO V_MV_CPTE_ELECTRONICOS (tc, idcomprobante, CAE) VALUES ('FC', '000300000101A', '76123456789012')
INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion) VALUES ('FC', '000300000101A', 0, 'EN', 'Entregar en el deposito de O''Higgins 1234')
INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion) VALUES ('FC', '000300000101A', 0, 'PP', 'Gracias por su compra. Cheques a la orden de ''Comercio Demo S.A.''')
INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA, fechavj, NroViaje) VALUES ('FC', '000300000101A', 0, 'OC', 'Flete a domicilio', 121, 100, '2026-12-11T00:00:00', 'V-0042')
INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA) VALUES ('FC', '000300000101A', 0, 'OC', 'Bonificacion por pronto pago', 0, 0)
INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, DescripcionAdicional, Horas, ValorHora, ValorHora_S_IVA, Total, AlicIVA, Secuencia) VALUES ('FC', '000300000101A', 0, 'T1', 'Instalacion del equipo', 'Incluye puesta en marcha', 90, 400, 330.58, 600, 21, 1)
INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, DescripcionAdicional, Horas, ValorHora, ValorHora_S_IVA, Total, AlicIVA, Secuencia) VALUES ('FC', '000300000101A', 0, 'T2', 'Traslado', '{\rtf1\ansi\deff0 Traslado en Cami\f3n hasta el dep\f3sito}', 30, 979, 809.09, 489.50, 21, 2)
-- The report table names the shipped forms of the usual kinds (the program folder completes the
-- bare names); delivery notes and orders show on the screen by default.
INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) VALUES ('FC-A', 'FC-A', NULL, NULL, NULL)
INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) VALUES ('FC-B', 'FC-B', NULL, NULL, NULL)
INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) VALUES ('NC-B', 'NC-B', NULL, NULL, NULL)
INSERT INTO TA_REPORTES (NOMBRE, Archivo, Archivo2, Archivo3, Archivo4) VALUES ('RM-R', 'RM-R', NULL, NULL, NULL)
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (121, 'RM', 'R', NULL, '', 1, 30, 'Pantalla')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (122, 'NP', 'X', NULL, '', 1, 30, 'Pantalla')
