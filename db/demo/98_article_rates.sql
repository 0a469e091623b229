-- Every demo article carries its VAT rate, as a real master does: a line reads it, and an
-- article without one stops with a conversion error.
UPDATE V_MA_ARTICULOS SET TasaIVA = 21 WHERE TasaIVA IS NULL
