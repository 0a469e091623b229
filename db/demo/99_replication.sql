-- Replication: the group company is switched off (GRP_Deshabilitado "1"); its keys are there to
-- be filled. The demo has no point of sale of its own (V_TA_TPV is empty).
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('GRUPOS', 'GRP_Deshabilitado', '1', 'La empresa del grupo no recibe cambios (0: los recibe)', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('GRUPOS', 'GRP_Tablas', ' ', 'Tablas que van a la empresa del grupo (en el valor auxiliar, cada una seguida de |)', 0, '|V_MA_ARTICULOS|V_MA_PRECIOS|')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('GRUPOS', 'GRP_Tipos', '111', 'Operaciones de la empresa del grupo: alta, modificacion, baja', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('GRUPOS', 'GRP_CHECKS', ' ', 'Cuentas a la empresa del grupo por modo de trabajo', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('GRUPOS', 'GRP_Server', ' ', 'Servidor de la empresa del grupo', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('GRUPOS', 'GRP_Base', ' ', 'Base de la empresa del grupo', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('GRUPOS', 'GRP_User', ' ', 'Usuario de la empresa del grupo', 0, NULL)
