-- The line cells on the demo: a sales list in force through 2099 and a purchase list, the
-- units of the article lines, a 90-minute service and an exempt course, and a retention
-- account paid as "RG".
INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, Nombre, TipoLista, VIGENCIADESDE, VIGENCIAHASTA) VALUES ('   3', 'LISTA VIGENTE', 'LISTA VIGENTE', 'V', '2020-01-01T00:00:00', '2099-12-31T00:00:00')
INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, Nombre, TipoLista) VALUES ('   9', 'LISTA DE COMPRAS', 'LISTA DE COMPRAS', 'C')
INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('UN', 'UNIDAD')
INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('KG', 'KILOGRAMO')
INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) VALUES ('CJ', 'CAJA')
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor, Exento, ValorHora, HorasEstimadas, descripcionadicional, pidedatosadic, CuentaContable, TasaIVA) VALUES ('   5', 'SERVICE', 1, 0, 1210, 90, 'REVISION GENERAL', 0, '4110100001', 21)
INSERT INTO V_TA_TAREAS (IDTAREA, Descripcion, modificavalor, Exento, ValorHora, HorasEstimadas, descripcionadicional, pidedatosadic, CuentaContable, TasaIVA) VALUES ('   6', 'CAPACITACION', 1, 1, 500, 120, NULL, 0, '4110100001', 0)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('2140100009', 'Retenciones de ganancias a depositar', 'Retenciones de ganancias a depositar', NULL, '', 'RG')
