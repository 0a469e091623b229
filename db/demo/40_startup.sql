-- Demo operators (passwords: DEMO "demo", ADMIN "admin", VENDEDOR "vendedor"), stored as salted
-- PBKDF2 hashes; the cash box the demo starts on; the menu entry of the sales program; the
-- statistics setting the start-up reads (the embedded database is its own statistics database).
INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador, UNegocio)
  VALUES ('DEMO', 'KQ000PR', 0, 'pbkdf2-sha256$600000$i+AvEbRwLYGOw7p6pXLI2w==$OOL4zyNVczkvG2iCAvFhUFoQwVMDE3XgyRfz903spwI=', '   1', 1, '   1');
INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador, UNegocio)
  VALUES ('ADMIN', 'KQ000PR', 0, 'pbkdf2-sha256$600000$6TZlUgen/56p9tupl0VKJQ==$OF1AiKqaFRNtu//DEDbZJ4FZlGiyQr7bJyTzwF2H4dw=', '   1', 1, '   1');
INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador, UNegocio)
  VALUES ('VENDEDOR', 'KQ000PR', 0, 'pbkdf2-sha256$600000$9RYHPdjfRokt6Yq3h99cLA==$rBDaVi53j7D84wyaxmVtsa+orMvIwoS6TjEfCcOv+kE=', '   2', 0, '   1');
INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador)
  VALUES ('VENTAS', 'KQ000PR', 1, NULL, NULL, 0);

INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA PRINCIPAL');
INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   2', 'CAJA MOSTRADOR');

INSERT INTO TA_MENU (Clave, Nombre, Proceso) VALUES ('VTA01', 'Carga de Comprobantes de Ventas', 'V_MV_VENTAS');
INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('DEMO', 'VTA01');
INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('ADMIN', 'VTA01');
INSERT INTO TA_TAREAS (USUARIO, TAREA) VALUES ('VENDEDOR', 'VTA01');

INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux)
  VALUES ('BaseDeDatos', 'TIMEOUT', '90', 'Segundos de espera de las consultas', 0, NULL);

-- An order of Juan Perez blocked by the save's policies, waiting for its authorisation
-- (NP 0001-00000910-X): the pending-order lists leave it out until it is released.
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, BLOQUEADA) VALUES ('NP', '000100000910X', 0, 'C0001', 'Juan Perez', '0001', '00000910', 'X', '2026-12-02T00:00:00', 1)
