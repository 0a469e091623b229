-- The number and the first refusals of a save on the demo: an invoice series of business unit
-- 9 that carries only the letter M, a seller whose warehouse is "02", a 30-day condition, and a
-- customer whose balance is over its credit limit.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber, UNEGOCIO, Externo, Modificanumeracion, M_SUC_DEFAULT, M_ULTIMO_NRO, M_NRO_DESDE, M_NRO_HASTA) VALUES ('FC', 2, 'Factura M', 'ventas', 'M', 'D', '   9', 'NO', 'NO', 2, 0, 1, 99999999)
UPDATE V_TA_CPTE SET ES = 'S' WHERE CODIGO IN ('FC', 'RM', 'TK', 'TKFC') AND ES IS NULL
UPDATE V_TA_CPTE SET ES = 'E' WHERE CODIGO = 'NC' AND ES IS NULL
INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, dto_maximo, IdDeposito) VALUES ('   3', 'VIAJANTE SUR', 5, '02')
UPDATE V_TA_CPRA_VTA SET CantidadDias = 0 WHERE IDCOND_CPRA_VTA = '   1' AND CantidadDias IS NULL
UPDATE V_TA_CPRA_VTA SET CantidadDias = 30 WHERE IDCOND_CPRA_VTA = '   2' AND CantidadDias IS NULL
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, CODIGOOPCIONAL, TIPOVISTA, NUMERO_DOCUMENTO, Dada_De_Baja, LIMITE_CREDITO) VALUES ('C0003', 'Ferreteria El Clavo', 'Ferreteria El Clavo', 'Ferreteria El Clavo S.A.', 'ELCLAVO', 'CL', '30-71111111-0', 0, 1000)
INSERT INTO MA_CUENTAS_SALDOS (Cuenta, idvendedor, Saldo) VALUES ('C0003', '', 5000)
