-- A customer held to a limit of 1000 for its whole account, 400 for the counter seller and 600
-- for the northern one, owing 600 on an invoice and with a cheque of 300 still to fall due.
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, LIMITE_CREDITO, Limite_Credito1, Limite_Credito2) VALUES ('C0010', 'Ferreteria El Limite', 'Ferreteria El Limite', 'Ferreteria El Limite S.A.', 'CL', 1000, 400, 600)
INSERT INTO MA_CUENTASADIC (CODIGO, idVendedor1, idVendedor2) VALUES ('C0010', '   1', '   2')
INSERT INTO V_ChequesEnCartera (IdBanco, NroComprobanteBancario, Importe, FechaVencimiento, Cuenta, CuentaOrigen, VENCIMIENTO) VALUES ('   1', '00012345', 300, '31/12/2099', '1110200001', 'C0010', '31/12/2099')
-- The amount above which a final consumer's sale names its buyer, and what an occasional
-- customer buys on.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'TopeMPEfectivoCF', '50000', 'Tope de venta a consumidor final sin datos', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'VELM_LISTAPR', '   1', 'Lista de precios del cliente eventual', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'ClaseDePrecioDefault', '1', 'Clase de precio del cliente eventual', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'MotivoVentasDefault', '   1', 'Motivo de venta del cliente eventual', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'CondicionVentaDefault', '   1', 'Condicion de venta del cliente eventual', 0, NULL)
INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, [DEBE-HABER], Importe, DETALLE, FECHA) VALUES (1, 'SI', '0000', '00000002', 'X', 'C0010', 'D', 600, 'Saldo inicial', '2026-01-01T00:00:00')
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, TC, IDCOMPROBANTE, SALDO) VALUES ('C0010', '   1', 'FC', '0001000000501', 350)
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, TC, IDCOMPROBANTE, SALDO) VALUES ('C0010', '   2', 'FC', '0001000000502', 250)
