-- The voucher actions and the first steps of a save: the days of a condition of sale (a
-- counted sale has none), the delivery data (a carrier's address, the customer's delivery zone,
-- the drivers of the delivery runs) and an order's closed mark.

-- The days of a condition of sale (V_TA_CPRA_VTA.CantidadDias) come with the voucher types.

-- A carrier is a supplier account: its address (Calle, Numero, Localidad of MA_CUENTAS, added
-- with the header's columns) goes into the delivery place.

ALTER TABLE MA_CUENTASADIC ADD ZONA varchar(20) NULL
GO

-- Drivers of the delivery runs.
CREATE TABLE MA_CHOFERES (
  CODIGO varchar(4) NOT NULL PRIMARY KEY,
  DESCRIPCION varchar(50) NULL,
  VEHICULO varchar(50) NULL
)
GO

ALTER TABLE V_MV_CPTE ADD CERRADA bit NULL
GO
