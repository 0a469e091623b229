-- The demo order NP 0001-00000901-X keeps 5 of 1001 (lot L2401, its finished preparation)
-- committed in the central warehouse for a delivery run; a bonus coupon BO 1001 not used yet; a
-- pending difference NCPE 0001-00000001-X of a return to Distribuidora Norte, whose entry credits
-- 1000 of goods and 210 of VAT (the account CuentaDifMercaderiaIVA names), not reconciled yet.
INSERT INTO V_MV_RESERVAS (IDDEPOSITO, IDPREPARACION, TC, IDCOMPROBANTE, IDARTICULO, IDUNIDAD, CANTIDAD, nrolote, idunidadbase, cantidadud, equiv_udbase) VALUES ('   1', 1, 'NP', '000100000901X', '                     1001', 'UN  ', 5, 'L2401', 'UN  ', 5, 1)
INSERT INTO V_MV_BONOS (IDTIPOBONO, IDBONO, TC, IDCOMPROBANTE) VALUES ('BO  ', 1001, NULL, NULL)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1160100001', 'Diferencias de mercaderia', 'Diferencias de mercaderia', NULL, '', NULL)
INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, CabCuenta, [DEBE-HABER], Importe, DETALLE, FECHA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO, CONCILIADO, ESTADO) VALUES (1, 'NCPE', '0001', '00000001', 'X', 'P0001', 'P0001', 'D', 1210, 'Diferencia pendiente 0001-00000001', '2026-11-20T00:00:00', 11, 1, 'C1', 2026, 0, 1)
INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, CabCuenta, [DEBE-HABER], Importe, DETALLE, FECHA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO, CONCILIADO, ESTADO) VALUES (2, 'NCPE', '0001', '00000001', 'X', '1160100001', 'P0001', 'H', 1000, 'Diferencia pendiente 0001-00000001', '2026-11-20T00:00:00', 11, 1, 'C1', 2026, 0, 1)
INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, CabCuenta, [DEBE-HABER], Importe, DETALLE, FECHA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO, CONCILIADO, ESTADO) VALUES (3, 'NCPE', '0001', '00000001', 'X', '1150100001', 'P0001', 'H', 210, 'Diferencia pendiente 0001-00000001', '2026-11-20T00:00:00', 11, 1, 'C1', 2026, 0, 1)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('CONTABLE', 'CuentaDifMercaderiaIVA', '1150100001', 0)
