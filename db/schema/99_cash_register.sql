-- The cash register: cash income and expense movements, the operating days, the cash boxes' day
-- records and the X and Z closings.

-- Accounts enabled for cash and banks: the counter-accounts a cash movement may use.
ALTER TABLE MA_CUENTAS ADD CAJAYBANCO bit NULL
GO
