-- Vouchers answering each other: the family tree's base markup, the tax authority's
-- authorisation of an electronic voucher, and the customer a bonus coupon belongs to.

-- The base markup of a family; 0 or NULL defers to its parent (the code one character shorter).
ALTER TABLE V_TA_FAMILIAS ADD MkBase money NULL
GO

-- The authorisation code the tax authority gave the voucher; filled, the voucher is never deleted.
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD CAE varchar(20) NULL
GO

-- The customer a bonus coupon was issued to (the pending-coupons notice reads it).
ALTER TABLE V_MV_BONOS ADD CUENTA varchar(15) NULL
GO
