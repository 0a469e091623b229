-- The fiscal print selects vouchers by row id.
ALTER TABLE V_MV_CPTE ADD ID int NULL
GO

-- The amount adjustment writes the controller's third and fourth VAT rates beside the first two.
ALTER TABLE V_MV_CPTE ADD AlicIva3 float NULL
GO
ALTER TABLE V_MV_CPTE ADD AlicIva4 float NULL
GO
