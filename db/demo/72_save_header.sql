-- The trip vouchers' numbering (letter X from 0001-00000001) and a driver with his vehicle.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, Externo, Modificanumeracion, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA) VALUES ('VJ', 1, 'Viaje', 'Ventas', 'X', NULL, 'NO', 'NO', 1, 0, 1, 99999999)
INSERT INTO MA_CHOFERES (CODIGO, DESCRIPCION, VEHICULO, apellido, Nombres) VALUES ('   2', 'Juan Perez', 'Camion AA987ZZ', 'Perez', 'Juan')
