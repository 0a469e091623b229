-- What the load from a pending voucher reads of its lines that no earlier area adds.
-- The article an order line took the place of (empty: the line is the one ordered).
ALTER TABLE V_MV_CPTEINSUMOS ADD SUSTITUTO_DE varchar(25) NULL
GO
-- A bonus book: when and to whom it was issued, the account its issue credits, its numbers, the
-- value of one bonus and of the book (VAT included), and whether it was annulled.
ALTER TABLE V_MV_BONOS ADD FECHACARGA datetime NULL
GO
ALTER TABLE V_MV_BONOS ADD DESCRIPCIONCUENTA varchar(100) NULL
GO
ALTER TABLE V_MV_BONOS ADD CUENTACREDITO varchar(15) NULL
GO
ALTER TABLE V_MV_BONOS ADD DESDE int NULL
GO
ALTER TABLE V_MV_BONOS ADD HASTA int NULL
GO
ALTER TABLE V_MV_BONOS ADD UNITARIO money NULL
GO
ALTER TABLE V_MV_BONOS ADD TOTAL money NULL
GO
ALTER TABLE V_MV_BONOS ADD ANULADO bit NULL
GO
