-- The invoice with its delivery note in the voucher-type list ("FC-R"; "RM-F" in the timber
-- trade's mode), and an order saved blocked by the business policies, waiting for its
-- authorisation.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'UsaFacturaYRemito', 'SI', 0)
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, BLOQUEADA, Observaciones) VALUES ('NP', '000100000902X', 0, 'C0001', 'Juan Perez', '0001', '00000902', 'X', '2026-12-02T00:00:00', 1, 'Supera el limite de credito')
