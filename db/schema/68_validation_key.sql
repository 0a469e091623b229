-- The latest entry date of each voucher type and point of sale, read whenever a voucher date is
-- left: the entry lines by type, point of sale and date (the embedded engine steps through it
-- from one point of sale to the next and reads only each one's latest line).
CREATE INDEX IX_MV_ASIENTOS_Cronologia ON MV_ASIENTOS (TC, SUCURSAL, FECHA, Importe)
GO
