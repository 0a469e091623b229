-- The invoice with its delivery note in the voucher-type list ("FC-R"; "RM-F" in the timber
-- trade's mode), and an order saved blocked by the business policies, waiting for its
-- authorisation.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'UsaFacturaYRemito', 'SI', 0)
-- The order 902 of 81_save_lines.sql.
UPDATE V_MV_CPTE SET BLOQUEADA = 1, Observaciones = 'Supera el limite de credito' WHERE TC = 'NP' AND IDCOMPROBANTE = '000100000902X' AND IDCOMPLEMENTO = 0
