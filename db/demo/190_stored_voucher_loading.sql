-- A stored work order of Juan Perez (OT 0001-00000050-X) with two task lines and one other
-- concept: typing its key in the header loads it into the grids.
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, CondicionIva, Cotizacion) VALUES ('OT', '000100000050X', 0, 'C0001', 'Juan Perez', '0001', '00000050', 'X', '2026-12-10T00:00:00', '1', 1)
INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, DescripcionAdicional, Horas, ValorHora, ValorHora_S_IVA, Total, Exento, AlicIVA, Secuencia, IdTecnico, Prioridad) VALUES ('OT', '000100000050X', 0, '   7', 'SERVICE DE EQUIPO', 'REVISION DEL EQUIPO', 90, 1815, 1500, 2722.5, '0', 21, 1, 'T1', '1')
INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, Horas, ValorHora, ValorHora_S_IVA, Total, Exento, AlicIVA, Secuencia, Prioridad) VALUES ('OT', '000100000050X', 0, '   7', 'SERVICE DE EQUIPO', 30, 1815, 1500, 907.5, '0', 21, 2, '2')
INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA, secuencia) VALUES ('OT', '000100000050X', 0, 'OC', 'Traslado del equipo', 1210, 1000, 1)
-- The company's VAT condition as the stored voucher loading reads it.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio) VALUES ('DATOS', 'CONDIVA', '1', 'Condicion de IVA de la empresa', 0)
-- An order taken at the point of sale 9999 whose line was stored without its VAT (with final
-- prices the load stores 121 and 363 before it shows the order).
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, CondicionIva, Cotizacion) VALUES ('NP', '999900000001X', 0, 'C0001', 'Juan Perez', '9999', '00000001', 'X', '2026-12-10T00:00:00', '1', 1)
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, CANTIDAD, CANTIDADAFACTURAR, Importe, IMPORTE_S_IVA, AlicIVA, Exento, Impuestos, Total) VALUES ('NP', '999900000001X', 0, '                     1001', 'YERBA MATE 1 KG', 3, 3, 100, 100, 21, 0, 0, 300)
-- Real charges of Club Atletico Sur: two outstanding, one settled.
INSERT INTO V_MV_CargosAplicados (ID, CUENTA, fecha, Matricula, concepto, Importe, SALDO, Observaciones) VALUES (1, 'C0005', '2026-11-01T00:00:00', 'S-101', 'Cuota social noviembre', 4500, 4500, '')
INSERT INTO V_MV_CargosAplicados (ID, CUENTA, fecha, Matricula, concepto, Importe, SALDO, Observaciones) VALUES (2, 'C0005', '2026-12-01T00:00:00', 'S-101', 'Cuota social diciembre', 4500, NULL, 'sin saldo calculado')
INSERT INTO V_MV_CargosAplicados (ID, CUENTA, fecha, Matricula, concepto, Importe, SALDO, Observaciones) VALUES (3, 'C0005', '2026-10-01T00:00:00', 'S-101', 'Cuota social octubre', 4500, 0, '')
