-- The fiscal print selects vouchers by row id; a renumbered voucher takes a new one.
ALTER TABLE V_MV_CPTE ADD ID int IDENTITY(1,1) NOT NULL
GO

-- The amount adjustment writes the controller's third and fourth VAT rates beside the first two.
ALTER TABLE V_MV_CPTE ADD AlicIva3 float NULL
GO
ALTER TABLE V_MV_CPTE ADD AlicIva4 float NULL
GO

-- A fiscal voucher saved and not yet on the controller: written in the save's transaction, gone
-- once the controller closed its document or the voucher was annulled. What a crash leaves is
-- settled against the controller at the next start or fiscal save, by the program that starts:
-- ACCION says what is done with a voucher the controller never printed ('ANULAR', 'CONSERVAR'
-- or 'AVISAR'), the other columns what its annulment needs to know of it (the name, the total,
-- the collection and its amount, the voucher it was made from, the pending credit note of a debit
-- note made from one). ANULACION is an older version's row: its statements, read for their
-- values and never run.
CREATE TABLE MV_FISCAL_PENDIENTE (
  TC varchar(4) NOT NULL,
  IDCOMPROBANTE varchar(13) NOT NULL,
  ESTACION varchar(254) NOT NULL,
  TOTAL money NULL,
  TCCOBRANZA varchar(4) NULL,
  IDCOBRANZA varchar(13) NULL,
  ANULACION text NULL,
  FECHAHORA datetime NULL,
  CONSTRAINT PK_MV_FISCAL_PENDIENTE PRIMARY KEY (TC, IDCOMPROBANTE)
)
GO
ALTER TABLE MV_FISCAL_PENDIENTE ADD ACCION varchar(10) NULL
GO
ALTER TABLE MV_FISCAL_PENDIENTE ADD NOMBRE varchar(100) NULL
GO
ALTER TABLE MV_FISCAL_PENDIENTE ADD TOTALCOBRADO money NULL
GO
ALTER TABLE MV_FISCAL_PENDIENTE ADD TCAPLICADO varchar(4) NULL
GO
ALTER TABLE MV_FISCAL_PENDIENTE ADD IDAPLICADO varchar(13) NULL
GO
ALTER TABLE MV_FISCAL_PENDIENTE ADD IDNCPE varchar(13) NULL
GO
