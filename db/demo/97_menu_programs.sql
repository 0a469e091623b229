-- The family programs the voucher form's menu starts (their file names in the program folder)
-- and the cash box money is transferred to.
INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   9', 'CAJA TESORERIA');
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TPV_CAJADESTINO', '9', 'Caja destino de las transferencias de dinero', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'ProgramaCobranzas', 'cobranzas', 'Programa de cobranza en cuenta corriente', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'ProgramaUltimosComprobantes', 'ultimos_comprobantes', 'Programa de consulta de los ultimos comprobantes emitidos', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'ProgramaFichaStock', 'ficha_stock', 'Programa de la ficha de stock del articulo', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'ProgramaTransferencias', 'transferencias', 'Programa de transferencias de dinero entre cajas', 0, NULL);
