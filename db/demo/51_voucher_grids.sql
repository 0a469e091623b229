-- Printed-form capacity of the demo invoice, letters A and B (lines per page).
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (5101, 'FC', 'A', NULL, NULL, 1, 30, NULL)
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, USUARIO, impresora, CantCopias, CANTLINEAS, DestinoDefault) VALUES (5102, 'FC', 'B', NULL, NULL, 1, 25, NULL)
