-- The header's field checks on the demo: the names of the eight price classes, two sellers, a
-- coloured customer classification, a heading account and imputable accounts.

INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE1', 'Minorista', 'Nombre de la clase de precio 1', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE2', 'Mayorista', 'Nombre de la clase de precio 2', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE3', 'Distribuidor', 'Nombre de la clase de precio 3', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE4', 'Gremio', 'Nombre de la clase de precio 4', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE5', 'Especial', 'Nombre de la clase de precio 5', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE6', 'Oferta', 'Nombre de la clase de precio 6', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE7', 'Exportacion', 'Nombre de la clase de precio 7', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'NOM_PCLASE8', 'Interna', 'Nombre de la clase de precio 8', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'PintaPorClasificacion', 'SI', 'Pinta la clasificacion del cliente', 0, NULL)

INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, dto_maximo, IdDeposito) VALUES ('   1', 'MOSTRADOR', 10, '   1')
INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, dto_maximo, IdDeposito) VALUES ('   2', 'VIAJANTE NORTE', 5, '   2')

INSERT INTO TA_CLASIFICACIONES (codigo, Descripcion, Color) VALUES ('   1', 'CLIENTE PREFERENCIAL', '&H00C0FFC0')
INSERT INTO MA_CUENTASADIC (CODIGO, clasificacion) VALUES ('C0002', '1')

-- A heading account over the sales accounts, and a second imputable one.
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago, Titulo) VALUES ('4110100000', 'VENTAS (titulo)', 'VENTAS (titulo)', NULL, '', NULL, 1)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago, Titulo) VALUES ('4110100002', 'Servicios prestados', 'Servicios prestados', 'SERV', '', NULL, 0)
UPDATE MA_CUENTAS SET Titulo = 0 WHERE CODIGO = '4110100001'
