-- Replication to points of sale: the table families a point of sale is kept out of.
ALTER TABLE V_TA_TPV ADD OL_ExceptoArticulos bit NULL
GO
ALTER TABLE V_TA_TPV ADD OL_ExceptoPrecios bit NULL
GO
ALTER TABLE V_TA_TPV ADD OL_ExceptoCuentas bit NULL
GO
ALTER TABLE V_TA_TPV ADD OL_ExceptoTablas bit NULL
GO
