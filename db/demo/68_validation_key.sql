-- The voucher key on the demo: invoices A of point of sale 0001 (the third one annulled from a
-- terminal), the next B number after the stored B invoices, and an open trip. The dated entry
-- lines the date order is checked against are the invoices' own (60_accounting.sql).
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, anulada) VALUES ('FC', '000100000001A', 0, 'C0002', 'Almacen San Jose', '0001', '00000001', 'A', '2024-03-08T00:00:00', 0)
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, anulada) VALUES ('FC', '000100000002A', 0, 'C0002', 'Almacen San Jose', '0001', '00000002', 'A', '2024-03-10T00:00:00', 0)
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, anulada) VALUES ('FC', '000100000003A', 0, 'C0002', 'Almacen San Jose', '0001', '00000003', 'A', '2024-03-10T00:00:00', 1)
INSERT INTO V_MV_CPTEACCIONES (TC, IdComprobante, IdComplemento, Tipo_accion, FECHAHORA, Usuario, PC, SYSTEMUSER) VALUES ('OT', '000100000003A', 0, 'B', '10/03/2024 18:40:12', 'DEMO', 'CAJA1', 'demo')
UPDATE V_TA_CPTE SET B_ULTIMO_NRO = 13 WHERE CODIGO = 'FC' AND TALONARIO = 1
INSERT INTO MV_VIAJES (TC, IDCOMPROBANTE, ANULADO) VALUES ('VJ', '000100000007X', 0)
