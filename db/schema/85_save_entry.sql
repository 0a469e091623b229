-- The accounting entry of a sale: the MV_ASIENTOS columns its rows write beside the key, side and
-- amount (the entry header and VAT-book columns of the first line, the currency, the operator,
-- cash box and business unit), and the sales accounts of a motive and VAT condition.
-- Vencimiento is the due date of every line (a cheque's or bank document's, else the condition
-- of sale's); the bank and card columns of the collection entry come in their own file.

ALTER TABLE MV_ASIENTOS ADD FechaSubDiario datetime NULL
GO
ALTER TABLE MV_ASIENTOS ADD SucursalCuenta int NULL
GO
ALTER TABLE MV_ASIENTOS ADD CabImporte money NULL
GO
ALTER TABLE MV_ASIENTOS ADD Moneda varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOS ADD COTIZACION money NULL
GO
ALTER TABLE MV_ASIENTOS ADD IdVendedor varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOS ADD IdMotivo varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOS ADD CabNombre varchar(100) NULL
GO
ALTER TABLE MV_ASIENTOS ADD CabCuit varchar(20) NULL
GO
ALTER TABLE MV_ASIENTOS ADD CabCondIVA varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_TIPO varchar(10) NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_ImpNetoNGrav money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_ImpIVARec money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_ImpIVA3 money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_ImpIva4 money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_EXENTO money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_ITC money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_Ret_Ganancias money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_Ret_IBtos money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_Ret_Perc money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_AlicIVA money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_AlicIVARec money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_AlicIVA2 money NULL
GO
ALTER TABLE MV_ASIENTOS ADD LIVA_AlicIVA3 money NULL
GO
ALTER TABLE MV_ASIENTOS ADD Vencimiento datetime NULL
GO
ALTER TABLE MV_ASIENTOS ADD USUARIO_LOGEADO varchar(50) NULL
GO
ALTER TABLE MV_ASIENTOS ADD IdCajas varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOS ADD Unegocio varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOS ADD FechaHora_Grabacion datetime NULL
GO

-- The sales accounts of tasks, articles and other concepts of a motive and VAT condition.
ALTER TABLE V_TA_INPUT_VENTAS ADD Servicios varchar(20) NULL
GO
ALTER TABLE V_TA_INPUT_VENTAS ADD Repuestos varchar(20) NULL
GO
ALTER TABLE V_TA_INPUT_VENTAS ADD otros varchar(20) NULL
GO
