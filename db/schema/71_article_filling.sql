-- What an article brings to its voucher line when it is entered: the VAT rate its cost is taken
-- out at, the fuel transfer tax, the flags the line asks by (series, lots, stock control,
-- perishable, sizes, unit equivalence), category, ledger account, stock points, family, and
-- the fields that are measures for an article that asks for them and quantity bands for any
-- other (Espesor the first band's price class, Ancho its from-quantity; ColorDefault the second
-- band's from-quantity, SexoDefault its class), and the presentation shown on the line.
ALTER TABLE V_MA_ARTICULOS ADD TasaIVA float NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD iTc money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UsaSerie bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UsaLote bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD NO_CONTROLA_STOCK bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD Perecedero bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD UsaTalle bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PIDEEQUIVALENCIA bit NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD idRubro varchar(4) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD CuentaContable varchar(15) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PuntoMaximo money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD PuntoPedido money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD IdFamilia varchar(15) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD Espesor float NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD Ancho money NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD ColorDefault varchar(20) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD SexoDefault varchar(20) NULL
GO
ALTER TABLE V_MA_ARTICULOS ADD Presentacion varchar(50) NULL
GO
