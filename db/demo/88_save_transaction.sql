-- The whole save on the demo: the sugar 1002 carries its VAT rate like the yerba 1001, so an
-- invoice of both can be typed and saved.
UPDATE V_MA_ARTICULOS SET TasaIVA = 21 WHERE IDARTICULO = '                     1002' AND TasaIVA IS NULL
