-- The totals and payment window: cash as the default payment means, no per-kind discounts, no
-- receipt printed unless chosen, single discounts on purchases, the card surcharge with VAT.
-- With no "MpMasUtilizados" key the picture buttons take the payment accounts in order.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'MEDIODEPAGOCONTADO', '01', 'Medio de pago propuesto', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'USADESCUENTODIFERENCIALPORSOLAPA', 'NO', 'Descuentos por tipo de linea', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'IMPRIMERECIBO_V_MV_VENTAS', '0', 'Imprimir recibo al cobrar', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'USAMULTIPLESDESCUENTOSCOMPRAS', 'NO', 'Descuentos en cascada en compras', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'CFGRECARGOTJTSINIVA', 'NO', 'Recargo de tarjeta sin IVA', 0, NULL)
