-- Demo perception codes: VAT perception at 3 % and the province's gross-income perception;
-- the demo company is an agent of both.
INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible, CIVA_Excluir3) VALUES ('   1', 'PERCEPCION IVA 3%', 3, 0, '0')
INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible, CIVA_Excluir3) VALUES ('   2', 'PERCEPCION INGRESOS BRUTOS', 2.5, 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'AGENTEDERETENCIONGAN', 'SI', 'Agente de percepcion de IVA', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'AGENTEDERETENCION', 'SI', 'Agente de percepcion de ingresos brutos', 0, NULL)
