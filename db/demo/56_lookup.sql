-- Demo currencies (pesos and dollars) with today's rate, the document types, the fiscal year
-- that holds the day the demo database was created and the one after it, the operators'
-- deposits and the demo deposits.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'UsaMultilesMonedas', 'SI', 'Comprobantes en varias monedas', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'CuentaConsunmidorFinal', 'C9999', 'Cuenta de consumidores finales', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'DepositoDefault', '   1', 'Deposito por defecto', 0, NULL)
INSERT INTO TA_MONEDAS (CODIGO, Descripcion, Simbolo) VALUES (1, 'Pesos', '$')
INSERT INTO TA_MONEDAS (CODIGO, Descripcion, Simbolo) VALUES (2, 'Dolares', 'U$S')
INSERT INTO TA_COTIZACION (FECHA_HORA, Moneda1, Moneda2, Moneda3, Moneda4, Moneda5) VALUES (DATEADD(dd, DATEDIFF(dd, 0, GETDATE()), 0), 1, 1050.5, 0, 0, 0)
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('80', 'CUIT')
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('86', 'CUIL')
INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('96', 'DNI')
INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA], Descripcion) VALUES (1, DATEADD(yy, DATEDIFF(yy, 0, GETDATE()), 0), DATEADD(dd, -1, DATEADD(yy, DATEDIFF(yy, 0, GETDATE()) + 1, 0)), 'Ejercicio en curso')
INSERT INTO MV_EJERCICIOS (Periodo, [FECHA DESDE], [FECHA HASTA], Descripcion) VALUES (2, DATEADD(yy, DATEDIFF(yy, 0, GETDATE()) + 1, 0), DATEADD(dd, -1, DATEADD(yy, DATEDIFF(yy, 0, GETDATE()) + 2, 0)), 'Ejercicio siguiente')
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('   1', 'DEPOSITO CENTRAL', '   1')
INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION, UnidadNegocio) VALUES ('   2', 'DEPOSITO NORTE', '   2')
UPDATE TA_USUARIOS SET IDDEPOSITO = '   1' WHERE NOMBRE IN ('DEMO', 'ADMIN', 'VENDEDOR')
