-- The main box belongs to the head office, the counter box to the northern branch; the
-- treasury box serves both.
UPDATE V_TA_CAJAS SET UNIDADNEGOCIO = '   1' WHERE IdCajas = '   1'
UPDATE V_TA_CAJAS SET UNIDADNEGOCIO = '   2' WHERE IdCajas = '   2'
-- The delivery drivers by their names, and a second one.
UPDATE MA_CHOFERES SET apellido = 'Gomez', Nombres = 'Carlos' WHERE CODIGO = '   1'
INSERT INTO MA_CHOFERES (CODIGO, DESCRIPCION, VEHICULO, apellido, Nombres) VALUES ('  12', 'Marta Ruiz', 'Camion AC456EF', 'Ruiz', 'Marta')
