-- Pending differences: the entry of a pending supplier credit note ("NCPE") marks its VAT line,
-- and the purchase motives say which voucher types they serve.

-- "ESIVA" on the VAT line of a pending difference goes in MV_ASIENTOS.NROCAI (110_einvoice_cae.sql).
-- The voucher types a purchase motive serves, as one text ("NCPE" serves a pending difference).
ALTER TABLE V_TA_MOTIVOCPRA ADD HABILITADOPARA varchar(10) NULL
GO
