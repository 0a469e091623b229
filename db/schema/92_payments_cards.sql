-- Card instalment plans and the portfolio cheque's columns the payment lines copy.

-- One row per plan of a card account: its instalments and their surcharge in percent.
CREATE TABLE TA_MONEDAS_BILLETE (
  Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  CUENTA varchar(15) NULL,
  Denominacion int NULL,
  Recargo float NULL
)
GO
-- The portfolio's due date is VENCIMIENTO, the name every reader of the portfolio uses.
ALTER TABLE V_ChequesEnCartera ADD VENCIMIENTO datetime NULL
GO
ALTER TABLE V_ChequesEnCartera ADD Clearing int NULL
GO
ALTER TABLE V_ChequesEnCartera ADD CuentaOrigen varchar(15) NULL
GO
ALTER TABLE V_ChequesEnCartera ADD ChPropio bit NULL
GO
