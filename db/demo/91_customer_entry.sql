-- Customers for the account box: a plain one with seller and delivery place, a blocked one,
-- one reserved for a users' group, one of another seller; conditions of sale with their
-- maximum discount and surcharge; overdue vouchers of a customer.
UPDATE TA_CONFIGURACION SET Valor = 'C' WHERE CLAVE = 'TITULOCLIENTES'
UPDATE MA_CUENTAS SET IdVendedor = '   1', IdLista = '   1', LugarEntrega = 'Deposito central', BLOQUEO = 'NO' WHERE CODIGO = 'C0001'
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad, Provincia, Iva, documento_tipo, NUMERO_DOCUMENTO, IdCOND_CPRA_VTA, BLOQUEO, Dada_De_Baja) VALUES ('C0103', 'Ferreteria Bloqueada', 'Ferreteria Bloqueada', 'Ferreteria Bloqueada S.A.', 'CL', 'San Martin', '50', 'Quilmes', '   1', '   1', '96', '20111222', '   1', 'SI', 0)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad, Provincia, Iva, documento_tipo, NUMERO_DOCUMENTO, IdCOND_CPRA_VTA, Dada_De_Baja) VALUES ('C0104', 'Cliente Reservado', 'Cliente Reservado', 'Cliente Reservado S.R.L.', 'CL', 'Belgrano', '10', 'Lanus', '   1', '   1', '96', '20333444', '   1', 0)
INSERT INTO MA_CUENTAS_USUARIOS (CUENTA, GRUPOUSER) VALUES ('C0104', 'GERENCIA')
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, RAZON_SOCIAL, TIPOVISTA, Calle, Numero, Localidad, Provincia, Iva, documento_tipo, NUMERO_DOCUMENTO, IdCOND_CPRA_VTA, IdVendedor, Dada_De_Baja) VALUES ('C0105', 'Cliente de Otro Vendedor', 'Cliente de Otro Vendedor', 'Cliente de Otro Vendedor', 'CL', 'Moreno', '99', 'Temperley', '   1', '   3', '96', '20555666', '   1', '   2', 0)
UPDATE V_TA_CPRA_VTA SET dtomaximo = 0, porcrecargo = 0 WHERE IDCOND_CPRA_VTA = '   1'
UPDATE V_TA_CPRA_VTA SET dtomaximo = 10, porcrecargo = 5 WHERE IDCOND_CPRA_VTA = '   2'
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, TC, IDCOMPROBANTE, Importe, SALDO, Vencimiento) VALUES ('C0002', '   1', 'FC', '000100000012A', 15000, 15000, '20240110')
INSERT INTO VE_CPTES_IMPAGOS (Cuenta, IdVendedor, TC, IDCOMPROBANTE, Importe, SALDO, Vencimiento) VALUES ('C0002', '   1', 'FC', '000100000015A', 8200.5, 1, '20240215')
