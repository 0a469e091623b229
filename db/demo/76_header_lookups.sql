-- The lookups' demo: conditions and tasks enabled for sales, the customer's branches (one
-- closed), a technician with a supplier account and one without.
UPDATE V_TA_CPRA_VTA SET HABILITADOPARA = 'VC'
UPDATE V_TA_TAREAS SET HABILITARPARA = 'V'
UPDATE MA_CUENTASSUC SET RAZON_SOCIAL = 'Deposito Ruta 9', CONTACTO = 'Jose', LOCALIDAD = 'Escobar', DADA_DE_BAJA = 0
INSERT INTO MA_CUENTASSUC (CODIGO, SUCURSAL, DESCRIPCION, DIRECCION, RAZON_SOCIAL, CONTACTO, LOCALIDAD, DADA_DE_BAJA) VALUES ('C0002', 2, 'Local cerrado', 'Mitre 10', 'Local cerrado', NULL, 'Pilar', 1)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'TECNICO_PROVEEDOR_1', 'P0001', 'Proveedor del tecnico 1', 0, NULL)
