-- What the load from a pending voucher reads of its lines that no earlier area adds.
-- The article an order line took the place of (empty: the line is the one ordered).
ALTER TABLE V_MV_CPTEINSUMOS ADD SUSTITUTO_DE varchar(25) NULL
GO
