-- The fiscal print on the demo workstation's controller: tickets, ticket-invoices and delivery
-- notes go to the controller (a delivery note prints two copies), a final consumer beside the
-- registered customers, the sellers' names for the header lines, and a credit sale with a balance.
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (140, 'TK', 'B', NULL, 'Controlador Fiscal', 1, 0, 'Controlador Fiscal: Caja 1')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (141, 'RM', 'R', NULL, 'Controlador Fiscal', 2, 0, 'Controlador Fiscal: Caja 1')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (142, 'TKFC', 'B', NULL, 'Controlador Fiscal', 1, 0, 'Controlador Fiscal: Caja 1')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (143, 'TKFC', 'A', NULL, 'Controlador Fiscal', 1, 0, 'Controlador Fiscal: Caja 1')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad, Provincia, Iva, documento_tipo, NUMERO_DOCUMENTO, IdCOND_CPRA_VTA, Dada_De_Baja) VALUES ('C0090', 'Consumidor Final', 'Consumidor Final', 'Consumidor Final', 'CL', 'Mitre', '5', 'Avellaneda', '   1', '   3', '96', '12.345.678', '   1', 0)
UPDATE MA_CUENTAS SET IdMotivoVta = '   1', Moneda = '1', IdVendedor = '   1', IdLista = '   1', BLOQUEO = 'NO' WHERE CODIGO = 'C0090'
INSERT INTO MA_CUENTASADIC (CODIGO, ZONA, CODIGOIMPUTACION, idvendedor, idcond_cpra_vta) VALUES ('C0090', 'CENTRO', '1.1.3.01', '   1', '   1')
UPDATE V_TA_VENDEDORES SET Nombre = 'Mostrador' WHERE IDVENDEDOR = '   1' AND Nombre IS NULL
UPDATE V_TA_VENDEDORES SET Nombre = 'Viajante Norte' WHERE IDVENDEDOR = '   2' AND Nombre IS NULL
-- C0001 owes 1500.50: its opening balance of 1950.50 less the 450 it paid at the till.
INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, DETALLE, FECHA) VALUES (1, 'SI', '0000', '00000001', 'X', 'C0001', 'D', 1950.50, 'Saldo inicial', '2026-01-01T00:00:00')
-- With a controller the form starts on the ticket-invoice: its series, as the ticket's.
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', A_SUC_DEFAULT = 1, A_ULTIMO_NRO = 0, A_NRO_DESDE = 1, A_NRO_HASTA = 99999999, B_SUC_DEFAULT = 1, B_ULTIMO_NRO = 0, B_NRO_DESDE = 1, B_NRO_HASTA = 99999999 WHERE CODIGO = 'TKFC' AND TALONARIO = 1 AND A_NRO_HASTA IS NULL
