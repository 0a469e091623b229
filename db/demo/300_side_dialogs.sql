-- The main box belongs to the head office, the counter box to the northern branch; the
-- treasury box serves both.
UPDATE V_TA_CAJAS SET UNIDADNEGOCIO = '   1' WHERE IdCajas = '   1'
UPDATE V_TA_CAJAS SET UNIDADNEGOCIO = '   2' WHERE IdCajas = '   2'
