-- The latest entry date of each voucher type and point of sale, read whenever a voucher date is
-- left: the entry lines by type, point of sale and date.
CREATE INDEX IX_MV_ASIENTOS_Cronologia ON MV_ASIENTOS (TC, SUCURSAL, FECHA, Importe)
GO
