-- The operator's short identifier, typed by a supervisor who authorises a voucher at the counter.
ALTER TABLE TA_USUARIOS ADD ID varchar(4) NULL
GO
