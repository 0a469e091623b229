-- The seller operator gives no surcharges and sells with his own seller code; the others keep
-- every right (null columns).
UPDATE TA_USUARIOS SET V_Recargos = 0, IdVendedor = '   1' WHERE NOMBRE = 'VENDEDOR'

-- Header codes.
INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   1', 'BUENOS AIRES')
INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   2', 'CORDOBA')
INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   3', 'SANTA FE')
INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   1', 'RESPONSABLE INSCRIPTO')
INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   4', 'EXENTO')
INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   2', 'RESPONSABLE NO INSCRIPTO')
INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   3', 'CONSUMIDOR FINAL')
INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   5', 'RESPONSABLE MONOTRIBUTO')
INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   6', 'NO CATEGORIZADO')
INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion) VALUES ('   1', 'CONTADO')
INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion) VALUES ('   2', 'CUENTA CORRIENTE 30 DIAS')
INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   1', 'VENTA')
INSERT INTO V_TA_MOTIVOVTA (IdMotivoVta, Descripcion) VALUES ('   2', 'DEVOLUCION')
INSERT INTO V_TA_MOTIVOCPRA (IDMOTIVOCPRA, Descripcion) VALUES ('   1', 'DIFERENCIA DE PRECIO')

-- The credit-note password and the final-consumer account; the password is "demo", kept as
-- the one-way hash `ventas --set-config TPV_ClaveCancelar` writes.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TPV_CLAVECANCELAR', 'pbkdf2-sha256$600000$1Voo/s3v8yy/a04c38ub/g==$ty51euysl+DvYfI3yICyxhxrWMNkuXYiPg1PM/EwHtg=', 'Clave de cancelacion', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TPV_PEDIRCLAVENC', 'SI', 'Pide la clave antes de una nota de credito', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CUENTACONSUNMIDORFINAL', 'C9999', 'Cuenta de consumidor final', 0, NULL)

-- Tab order of the header: the article grid right after the account, the date after the
-- voucher type.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'SEC_CPTE', '1', 'Orden de tabulacion', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'SEC_CUENTA', '2', 'Orden de tabulacion', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'SEC_FECHA', '3', 'Orden de tabulacion', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'SEC_ARTICULOS', '4', 'Orden de tabulacion', 0, NULL)

-- Print destinations: tickets on the fiscal printer for every workstation, invoices B on paper.
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (1, 'TK', 'X', NULL, 'Controlador Fiscal', 1, 0, 'Controlador Fiscal')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (2, 'FC', 'B', NULL, 'Impresora Mostrador', 2, 30, 'Impresora')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (3, 'NC', 'B', NULL, 'Impresora Mostrador', 2, 30, 'Pantalla')
