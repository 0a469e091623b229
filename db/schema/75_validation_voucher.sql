-- The whole-voucher checks of a save: the customer's province in its additional data fills an
-- empty province box. The import dispatch data of lots (STK_DESPACHOS) comes with the stock
-- tables; the printed form's line capacity (TA_CONFIG_IMP_CPTE.CANTLINEAS) with the voucher core.

ALTER TABLE MA_CUENTASADIC ADD provincia varchar(4) NULL
GO
