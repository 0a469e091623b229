-- The business unit a cash box belongs to (blank or absent: every unit).
ALTER TABLE V_TA_CAJAS ADD UNIDADNEGOCIO varchar(4) NULL
GO
