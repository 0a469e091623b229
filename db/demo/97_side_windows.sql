-- The cash outflow of the menu: the voucher type of the movement and the cash account, found by
-- its optional code ("Caja", 1110100001, optional code '01').
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'EQU_CYB_CreditoCaja', 'EGC', 'Tipo de comprobante de los egresos de caja', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'MedioDePagoContado', '01', 'Codigo opcional de la cuenta de pagos contado', 0, NULL)
-- The sale list's article rows described for the list view.
UPDATE VT_MA_PRECIOS_ARTICULOS SET DESCRIPCIONARTICULO = (SELECT MAX(a.DESCRIPCION) FROM V_MA_ARTICULOS a WHERE a.IDARTICULO = VT_MA_PRECIOS_ARTICULOS.IDARTICULO) WHERE IDLISTA = '   1' AND TIPOLISTA = 'V'
