-- A supervisor who authorises vouchers at the counter (identifier "25").
INSERT INTO TA_USUARIOS (NOMBRE, SISTEMA, ESGRUPO, Password, IdCaja, Administrador, ID)
  VALUES ('SUPERVISOR', 'KQ000PR', 0, NULL, '   1', 0, '25')
GO
