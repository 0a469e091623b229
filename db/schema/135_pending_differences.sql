-- Pending differences: the entry of a pending supplier credit note ("NCPE") marks its VAT line,
-- and the purchase motives say which voucher types they serve.

-- "ESIVA" on the VAT line of a pending difference (the rest of its row's columns are in
-- 60_accounting.sql and 85_save_entry.sql).
ALTER TABLE MV_ASIENTOS ADD NroCAI varchar(20) NULL
GO
-- The voucher types a purchase motive serves, as one text ("NCPE" serves a pending difference).
ALTER TABLE V_TA_MOTIVOCPRA ADD HABILITADOPARA varchar(10) NULL
GO
