-- The payment entry of the totals window: the banks of cheque and bank lines, and two things
-- a payment account says about its lines.

CREATE TABLE V_TA_BANCOS (
  IDBANCO varchar(4) NOT NULL,
  DESCRIPCION varchar(50) NULL,
  CONSTRAINT PK_V_TA_BANCOS PRIMARY KEY (IDBANCO)
)
GO

-- A card account: 1 takes the card data without asking, 0 asks them, null neither asks nor
-- looks for an instalment plan.
ALTER TABLE MA_CUENTAS ADD NoPideDatosTarjeta bit NULL
GO
-- The currency of the account's lines (MA_CUENTAS.Moneda, added with the header's columns) is
-- its place in TA_MONEDAS (1 the local one).
