-- Conditions of sale with their days: counted (0) and 30 days.
UPDATE V_TA_CPRA_VTA SET CantidadDias = 0 WHERE IDCOND_CPRA_VTA = '   1'
UPDATE V_TA_CPRA_VTA SET CantidadDias = 30 WHERE IDCOND_CPRA_VTA = '   2'

-- A carrier (a supplier account), the delivery zone of customer C0002 and a driver.
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad, Dada_De_Baja) VALUES ('P0100', 'Transportes del Sur', 'Transportes del Sur', 'Transportes del Sur S.A.', 'PR', 'Av. Mitre', '1450', 'Avellaneda', 0)
UPDATE MA_CUENTASADIC SET ZONA = 'SUR' WHERE CODIGO = 'C0002'
INSERT INTO MA_CHOFERES (CODIGO, DESCRIPCION, VEHICULO) VALUES ('   1', 'Carlos Gomez', 'Furgon AB123CD')

-- Orders ask who recommended them before they are saved.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'VALIDA_RECOMENDADOPOR_NP', 'SI', 'Pide el campo recomendado por en las notas de pedido', 0, NULL)
