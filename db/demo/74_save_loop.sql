-- The stock reason the demo's MOTIVOSTOCKDEFAULT names, so that a demo voucher passes the
-- pre-save checks.
INSERT INTO V_TA_MOTIVOSTOCK (IDMOTIVOSTOCK, Descripcion, CUENTACONTABLE) VALUES ('   1', 'VENTAS', NULL)
