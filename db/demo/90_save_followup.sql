-- The invoice with its delivery note in the voucher-type list ("FC-R"; "RM-F" in the timber
-- trade's mode), and an order saved blocked by the business policies, waiting for its
-- authorisation.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, PoliticaNegocio) VALUES ('DATOS', 'UsaFacturaYRemito', 'SI', 0)
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha, BLOQUEADA, Observaciones) VALUES ('NP', '000100000903X', 0, 'C0001', 'Juan Perez', '0001', '00000903', 'X', '2026-12-02T00:00:00', 1, 'Supera el limite de credito')
-- Orders are taken at point of sale 1 in every letter: the point-of-sale check reads the type's
-- first series.
UPDATE V_TA_CPTE SET A_SUC_DEFAULT = 1 WHERE CODIGO = 'NP' AND TALONARIO = 1
-- The yerba's transport box, which an order takes it in, holds ten units.
INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('CJ10', 'CAJA X 10')
INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1001', 'CJ10', 'UN  ', 10)
