-- The fiscal print selects vouchers by row id; a renumbered voucher takes a new one.
ALTER TABLE V_MV_CPTE ADD ID int IDENTITY(1,1) NOT NULL
GO

-- The amount adjustment writes the controller's third and fourth VAT rates beside the first two.
ALTER TABLE V_MV_CPTE ADD AlicIva3 float NULL
GO
ALTER TABLE V_MV_CPTE ADD AlicIva4 float NULL
GO
