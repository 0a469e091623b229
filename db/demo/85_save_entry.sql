-- The sales entry: the accounts of motive "   1" for registered (1), exempt (4) and single-tax
-- payers (5), the rounding account and its tolerance, and the internal-tax account.
INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, DFI_IVARI, Servicios, Repuestos, otros, COSTO_MERCADERIA) VALUES ('   1', '   1', '2130100001', '4110100001', '4110100001', '4110100001', '5110100001');
INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, DFI_IVARI, Servicios, Repuestos, otros) VALUES ('   1', '   4', '2130100001', '4110100003', '4110100003', '4110100001');
INSERT INTO V_TA_INPUT_VENTAS (IDMOTIVOVTA, CONDIVA, DFI_IVARI, Servicios, Repuestos, otros, COSTO_MERCADERIA) VALUES ('   1', '   5', '2130100001', '4110100001', '4110100001', '4110100001', '5110100001');
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('4110100003', 'Ventas exentas', 'Ventas exentas', NULL, '', NULL);
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('5210100002', 'Diferencias por redondeo', 'Diferencias por redondeo', NULL, '', NULL);
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('2130400001', 'Impuestos internos', 'Impuestos internos', NULL, '', NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'ToleranciaRedondeo', '0,05', 'Diferencia maxima del ajuste por redondeo', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'CompraCuentaRedondeo', '5210100002', 'Cuenta del ajuste por redondeo', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'CuentaImpuestoInterno', '2130400001', 'Cuenta de impuestos internos', 0, NULL);
-- The VAT surcharge and perception accounts the tax-account row names.
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('2130100002', 'IVA recargo', 'IVA recargo', NULL, '', NULL);
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('2130200001', 'Percepciones de IVA', 'Percepciones de IVA', NULL, '', NULL);
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('2130300001', 'Percepciones de Ingresos Brutos', 'Percepciones de Ingresos Brutos', NULL, '', NULL);
