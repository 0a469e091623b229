-- The collection of a counted sale: the collection voucher types with their number series (the
-- sale's letters), "CBFP" in the cash journal, the receipt's retention and discount accounts and
-- a bank debit among the means of payment. (EQU_CBCT and the "CBCT" journal are in
-- 60_accounting.sql; the payment codes 01 cash, 02 and 03 cheques, 04 card, 05 retention there.)
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber) VALUES ('CBCT', 1, 'Cobranza Contado', 'ventas', 'ABC', 'H')
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, Sistema, Letras, DebeHaber) VALUES ('CBFP', 1, 'Cobranza Proforma', 'ventas', 'ABCX', 'H')
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', A_SUC_DEFAULT = 1, A_ULTIMO_NRO = 0, A_NRO_DESDE = 1, A_NRO_HASTA = 99999999, B_SUC_DEFAULT = 1, B_ULTIMO_NRO = 0, B_NRO_DESDE = 1, B_NRO_HASTA = 99999999, C_SUC_DEFAULT = 1, C_ULTIMO_NRO = 0, C_NRO_DESDE = 1, C_NRO_HASTA = 99999999, X_SUC_DEFAULT = 1, X_ULTIMO_NRO = 0, X_NRO_DESDE = 1, X_NRO_HASTA = 99999999 WHERE CODIGO IN ('CBCT', 'CBFP') AND TALONARIO = 1
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CBFP', 'CJ')
UPDATE Ta_CuentasIVA SET CB_RETIVA = '1140100001', CB_RETIB = '1140100003', CB_RETGAN = '1140100002', CB_DESCUENTO = '5210100001'
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1140100002', 'Retenciones de ganancias sufridas', 'Retenciones de ganancias sufridas', NULL, '', NULL)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1140100003', 'Retenciones de ingresos brutos sufridas', 'Retenciones de ingresos brutos sufridas', NULL, '', NULL)
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('5210100001', 'Descuentos otorgados', 'Descuentos otorgados', NULL, '', NULL)
