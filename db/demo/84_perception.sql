-- C0001 takes the province's online perception at the agency's point of sale 0001 and the
-- ordinary one elsewhere; both perceive 2,5 % until the agency or a registry gives its rate.
INSERT INTO V_Ta_Percepcion (IdPercepcion, DESCRIPCION, Percepcion, MinimoNoImponible, CIVA_Excluir3) VALUES ('   3', 'PERCEPCION INGRESOS BRUTOS ONLINE', 2.5, 0, NULL)
UPDATE MA_CUENTASADIC SET RETIBR_IdRetencion = '   2', RETIBR_IdRetencionOnLine = '   3' WHERE CODIGO = 'C0001'
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('VENTAS', 'PuntoVentaRentas', '1', 'Punto de venta de las alicuotas de Rentas', 0, NULL)
