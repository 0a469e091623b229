-- The card account's instalment plans and a cheque held in the portfolio.
INSERT INTO TA_MONEDAS_BILLETE (CUENTA, Denominacion, Recargo) VALUES ('04', 1, 0)
INSERT INTO TA_MONEDAS_BILLETE (CUENTA, Denominacion, Recargo) VALUES ('04', 3, 5)
INSERT INTO TA_MONEDAS_BILLETE (CUENTA, Denominacion, Recargo) VALUES ('04', 6, 10)
INSERT INTO TA_MONEDAS_BILLETE (CUENTA, Denominacion, Recargo) VALUES ('04', 12, 20)
INSERT INTO V_ChequesEnCartera (IdBanco, NroComprobanteBancario, Importe, VENCIMIENTO, FechaVencimiento, Cuenta, Clearing, CuentaOrigen, ChPropio) VALUES ('   7', '0001-00012345', 250, '20300115', '20300115', '1110100002', 48, NULL, 0)
