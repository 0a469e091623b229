-- Demo rows of the cell editors: a box of yerba mate holds 12 units; a task whose amount may be
-- changed and one whose amount is fixed; "FC" A prints 10 lines.
INSERT INTO s_ta_equiv (idarticulo, idunidad, idunidad_equiv, Coeficiente) VALUES ('                     1001', 'CJ  ', 'UN  ', 12)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('   3', 'INSTALACION', 1)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor) VALUES ('   4', 'VISITA TECNICA', 0)
INSERT INTO TA_CONFIG_IMP_CPTE (ID, TC, LETRA, CANTLINEAS) VALUES (160, 'FC', 'A', 10)
