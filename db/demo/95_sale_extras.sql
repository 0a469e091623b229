-- The demo account C0005's standing charges, billed on account (started with
-- "@ParametroAdicional=AUTOCptes|FC|C0005|<date>|Cuota|0" they are saved unattended), a raffle
-- coupon rule with two amount bands (off: USA_CUPONES_DESCUENTO is "NO") and the company logo.
INSERT INTO MA_CUENTAS_AUTOCPTES (CUENTA, FECHAULTMOV) VALUES ('C0005', NULL)
INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, CUOTAS, NROULTIMACUOTA, Detalle, Importe) VALUES ('C0005', 0, 12, 3, 'Abono', 1500)
INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, CUOTAS, NROULTIMACUOTA, Detalle, Importe) VALUES ('C0005', 0, 0, 0, 'Mantenimiento <PERIODO>', 2000)
INSERT INTO MA_CUENTAS_AUTOCPTESDET (CUENTA, SucursalCuenta, CUOTAS, NROULTIMACUOTA, Detalle, Importe) VALUES ('C0005', 0, 0, 0, 'ESTAMPCABA', 35)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'USA_CUPONES_DESCUENTO', 'NO', 'Cupones de descuento y sorteos tras la venta', 0, NULL)
INSERT INTO V_MA_PUNTOS (descripcion, baja, fh_desde, fh_hasta, condicion, lista_condiciones, solo_vigencia, opcion, cupon_proximo, cupon_hasta, impresora, ruta_formulario, valor) VALUES ('Sorteo de fin de año', 0, '2026-01-01T00:00:00', '2027-12-31T00:00:00', 0, '', 1, 2, 1, 5000, '|LPT1', 'Cupon_Sorteo', 0)
INSERT INTO V_MA_PUNTOS_DET (id_padre, desde, hasta, cantidad) VALUES (1, 10000, 49999.99, 1)
INSERT INTO V_MA_PUNTOS_DET (id_padre, desde, hasta, cantidad) VALUES (1, 50000, 999999999, 3)
INSERT INTO TA_LOGOS (IDLOGO, ruta) VALUES ('LOGOEMPRESA', 'Imagenes\ImagenesWeb\logo.jpg')
