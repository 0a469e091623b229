-- The demo customer's pending sources for the consolidated load: a second work order with two
-- tasks (one already invoiced) and its status movements, a second delivery note with an other
-- concept, and the statuses and maintenance plan they name.
INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('   1', 'Pendiente', 'OT')
INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('   2', 'En curso', 'OT')
INSERT INTO V_TA_STATUS (CodigoEstado, Descripcion, Tipo) VALUES ('   3', 'Terminada', 'OT')
INSERT INTO V_MA_MANTENIMIENTOS (Codigo, Descripcion) VALUES ('M1', 'Mantenimiento trimestral')
UPDATE V_MV_CPTE SET CodigoMant = 'M1' WHERE TC = 'OT' AND IDCOMPROBANTE = '000100000401X'
INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, Horas, ValorHora, ValorHora_S_IVA, Total, Exento, AlicIVA, Secuencia, Prioridad, Usuario) VALUES ('OT  ', '000100000401X', 0, '   7', 'SERVICE DE EQUIPO', 120, 1815, 1500, 3630, '0', 21, 1, '1', 'DEMO')
INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Descripcion, Horas, ValorHora, ValorHora_S_IVA, Total, Exento, AlicIVA, Secuencia, NROFACTURA) VALUES ('OT  ', '000100000401X', 0, '   8', 'DIAGNOSTICO', 30, 1210, 1000, 605, '0', 21, 2, '000200000900A')
INSERT INTO V_MV_STATUS (TC, IDCOMPROBANTE, IDTAREA, SECUENCIA, IDESTADO, FECHA) VALUES ('OT', '000100000401X', '', 0, '   1', '2026-12-09T00:00:00')
INSERT INTO V_MV_STATUS (TC, IDCOMPROBANTE, IDTAREA, SECUENCIA, IDESTADO, FECHA) VALUES ('OT', '000100000401X', '   7', 1, '   2', '2026-12-10T00:00:00')
INSERT INTO V_MV_STATUS (TC, IDCOMPROBANTE, IDTAREA, SECUENCIA, IDESTADO, FECHA) VALUES ('OT', '000100000401X', '   8', 2, '   3', '2026-12-11T00:00:00')
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, SucursalCuenta, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, Importe, APROBADO, anulada, FINALIZADA, BLOQUEADA, Complementario, Observaciones) VALUES ('RM  ', '000100000304R', 0, 'C0001', 0, 'Juan Perez', '0001', '00000304', 'R', '2026-12-15T00:00:00', 3630, 1, 0, 0, 0, 0, 'Segunda entrega')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, DESCRIPCION, IDUNIDAD, CANTIDAD, CANTIDADAFACTURAR, IMPORTE, PALLETS) VALUES ('RM  ', '000100000304R', 0, '                     1001', 'YERBA MATE 1 KG', 'UN', 3, 3, 1210, 1)
INSERT INTO V_MV_CPTE_OBSERV (TC, IdComprobante, IdComplemento, Tipo_Obs, Observacion, Importe, Importe_S_IVA, secuencia) VALUES ('RM  ', '000100000304R', 0, 'OC', 'Flete', 605, 500, 1)
