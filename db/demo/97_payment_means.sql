-- Every payment means of the sale on the demo: the card account asks for the card data (and its
-- plans with a surcharge for the instalments), and a cash box in dollars takes the day's rate.
UPDATE MA_CUENTAS SET NoPideDatosTarjeta = 0 WHERE CODIGO = '1130100001'
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago, Moneda) VALUES ('1110100003', 'Caja dolares', 'Caja dolares', '07', '', 'EF', '2')
-- The plans are looked up by the account's code, not by the code the operator types.
UPDATE TA_MONEDAS_BILLETE SET CUENTA = '1130100001' WHERE CUENTA = '04'
