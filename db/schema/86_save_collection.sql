-- The collection of a counted sale: the bank and card columns of its entry lines (their due
-- date is the Vencimiento every entry line has).

-- Cheque and bank-document lines.
ALTER TABLE MV_ASIENTOS ADD IdBanco varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOS ADD NroComprobanteBancario varchar(30) NULL
GO
ALTER TABLE MV_ASIENTOS ADD Clearing int NULL
GO
ALTER TABLE MV_ASIENTOS ADD ChPropio bit NULL
GO
ALTER TABLE MV_ASIENTOS ADD CuentaOrigen varchar(15) NULL
GO
-- Card lines.
ALTER TABLE MV_ASIENTOS ADD TJ_NroSocio varchar(30) NULL
GO
ALTER TABLE MV_ASIENTOS ADD TJ_NroCupon varchar(30) NULL
GO
ALTER TABLE MV_ASIENTOS ADD TJ_Cuotas int NULL
GO
ALTER TABLE MV_ASIENTOS ADD TJ_Autorizo varchar(30) NULL
GO
ALTER TABLE MV_ASIENTOS ADD TJ_Observaciones varchar(255) NULL
GO
