-- The print after a save: the counter's invoices B and the receipts of counted sales open their
-- preview; quotations wait for the operator to choose ("Selectivo"); the restaurant's orders go
-- to the kitchen printer "Cocina" of this workstation (a ticket, no report); an order's lines of
-- category 0001 print once more on the kitchen's report printer; electronic vouchers print two
-- copies.
UPDATE TA_CONFIG_IMP_CPTE SET DestinoDefault = 'Pantalla' WHERE ID = 2
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (220, 'CBCT', 'A', NULL, '', 1, 0, 'Pantalla')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (221, 'CBCT', 'B', NULL, '', 1, 0, 'Pantalla')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (224, 'CBFP', 'X', NULL, '', 1, 0, 'Pantalla')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (222, 'PR', 'X', NULL, '', 1, 0, 'Selectivo')
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (223, 'PE', 'X', NULL, '', 1, 0, 'Comandera : Cocina')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('IMPRESION', 'NPS_IMPRESION_COCINA', 'Cocina|', 'Copia de los pedidos para la cocina: rubros|unidades de negocio', 0, '0001|')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('IMPRESION', 'copias_efactura', '2', 'Copias de los comprobantes electronicos', 0, NULL)
