-- Demo numbering (the voucher types themselves are the voucher form's demo rows): one series at point of sale 0001 for invoices, credit and debit notes, tickets
-- (the point of sale is read from the A column whatever the letter)
-- and delivery notes (every letter the type serves, nothing issued yet), the operating range,
-- the accounting equivalences of the voucher types and the sales journal.
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', A_SUC_DEFAULT = 1, A_ULTIMO_NRO = 0, A_NRO_DESDE = 1, A_NRO_HASTA = 99999999, B_SUC_DEFAULT = 1, B_ULTIMO_NRO = 0, B_NRO_DESDE = 1, B_NRO_HASTA = 99999999, C_SUC_DEFAULT = 1, C_ULTIMO_NRO = 0, C_NRO_DESDE = 1, C_NRO_HASTA = 99999999 WHERE CODIGO = 'FC' AND TALONARIO = 1;
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', A_SUC_DEFAULT = 1, A_ULTIMO_NRO = 0, A_NRO_DESDE = 1, A_NRO_HASTA = 99999999, B_SUC_DEFAULT = 1, B_ULTIMO_NRO = 0, B_NRO_DESDE = 1, B_NRO_HASTA = 99999999, C_SUC_DEFAULT = 1, C_ULTIMO_NRO = 0, C_NRO_DESDE = 1, C_NRO_HASTA = 99999999 WHERE CODIGO = 'NC' AND TALONARIO = 1;
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', A_SUC_DEFAULT = 1, A_ULTIMO_NRO = 0, A_NRO_DESDE = 1, A_NRO_HASTA = 99999999, B_SUC_DEFAULT = 1, B_ULTIMO_NRO = 0, B_NRO_DESDE = 1, B_NRO_HASTA = 99999999, C_SUC_DEFAULT = 1, C_ULTIMO_NRO = 0, C_NRO_DESDE = 1, C_NRO_HASTA = 99999999 WHERE CODIGO = 'ND' AND TALONARIO = 1;
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', A_SUC_DEFAULT = 1, B_SUC_DEFAULT = 1, B_ULTIMO_NRO = 0, B_NRO_DESDE = 1, B_NRO_HASTA = 99999999, C_SUC_DEFAULT = 1, C_ULTIMO_NRO = 0, C_NRO_DESDE = 1, C_NRO_HASTA = 99999999 WHERE CODIGO = 'TK' AND TALONARIO = 1;
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', A_SUC_DEFAULT = 1, A_ULTIMO_NRO = 0, A_NRO_DESDE = 1, A_NRO_HASTA = 99999999, B_SUC_DEFAULT = 1, B_ULTIMO_NRO = 0, B_NRO_DESDE = 1, B_NRO_HASTA = 99999999 WHERE CODIGO = 'TKFC' AND TALONARIO = 1;
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', X_SUC_DEFAULT = 1, X_ULTIMO_NRO = 0, X_NRO_DESDE = 1, X_NRO_HASTA = 99999999, R_SUC_DEFAULT = 1, R_ULTIMO_NRO = 0, R_NRO_DESDE = 1, R_NRO_HASTA = 99999999 WHERE CODIGO = 'RM' AND TALONARIO = 1;
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'FECHAOPERDESDE', '01/01/2020', 'Primera fecha operativa posible', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'FECHAOPERHASTA', '31/12/2035', 'Ultima fecha operativa posible', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_FC', 'FC', 'Equivalencia contable de FC', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_NC', 'NC', 'Equivalencia contable de NC', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_ND', 'ND', 'Equivalencia contable de ND', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_TK', 'TK', 'Equivalencia contable de TK', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_TKFC', 'TKFC', 'Equivalencia contable de TKFC', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_CB', 'CB', 'Equivalencia contable de CB', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_CBCT', 'CBCT', 'Equivalencia contable de CBCT', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_FP', 'FP', 'Equivalencia contable de FP', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_PG', 'PG', 'Equivalencia contable de PG', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_FCC', 'FCC', 'Equivalencia contable de FCC', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_NCC', 'NCC', 'Equivalencia contable de NCC', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_NDC', 'NDC', 'Equivalencia contable de NDC', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'EQU_FPC', 'FPC', 'Equivalencia contable de FPC', 0, NULL);
INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('V1', 'Subdiario de Ventas');
INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('C1', 'Subdiario de Compras');
INSERT INTO MA_SUBDIARIOS (CODIGO, DESCRIPCION) VALUES ('CJ', 'Subdiario de Caja');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FC', 'V1');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NC', 'V1');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('ND', 'V1');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('TK', 'V1');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('TKFC', 'V1');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CB', 'CJ');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('CBCT', 'CJ');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('FCC', 'C1');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NCC', 'C1');
INSERT INTO MA_SUBDIARIOSCOMPROBANTES (TC, Subdiario) VALUES ('NDC', 'C1');

-- The chart of accounts' levels (1, 1, 1, 2, 2, 3 digits: codes of 10), the bank title accounts,
-- the means of payment, a cheque book of the demo bank, the tax-account row and one invoice's
-- entry.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'Digitos_Capitulo', '1', 'Digitos del capitulo', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'Digitos_SubCapitulo', '1', 'Digitos del subcapitulo', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'Digitos_Rubro', '1', 'Digitos del rubro', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'Digitos_SubRubro', '2', 'Digitos del subrubro', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'Digitos_Cuenta', '2', 'Digitos de la cuenta', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'Digitos_SubCuenta', '3', 'Digitos de la subcuenta', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'TituloBancos', '11102', 'Cuenta titulo de los bancos', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'TITULOBANCOSDIFERIDO', '21102', 'Cuenta titulo de los cheques diferidos', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'CuentaDesCuentosOtorgados', '5210100001', 'Descuentos otorgados', 0, NULL);
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('CONTABLE', 'CuentaDesCuentosObtenidos', '4210100001', 'Descuentos obtenidos', 0, NULL);
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1110100001', 'Caja', 'Caja', '01', '', 'EF');
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1110100002', 'Valores a depositar', 'Valores a depositar', '02', '', 'CH');
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1110207', 'Banco Demo', 'Banco Demo', '03', 'BC', 'CH');
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1130100001', 'Tarjetas a cobrar', 'Tarjetas a cobrar', '04', '', 'TJ');
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1140100001', 'Retenciones sufridas', 'Retenciones sufridas', '05', '', 'RB');
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('2130100001', 'IVA debito fiscal', 'IVA debito fiscal', NULL, '', NULL);
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('1150100001', 'IVA credito fiscal', 'IVA credito fiscal', NULL, '', NULL);
INSERT INTO MA_CUENTAS (CODIGO, NOMBRE, DESCRIPCION, CODIGOOPCIONAL, TIPOVISTA, MedioDePago) VALUES ('4110100001', 'Ventas', 'Ventas', NULL, '', NULL);
INSERT INTO V_TA_CTRL_CHEQUERAS (IdBanco, Serie, Numero_Desde, Numero_Hasta, CuentaBanco, CuentaBancoDiferido) VALUES ('   7', 'A', 1, 500, '1110207', '2110207');
INSERT INTO Ta_CuentasIVA (CFI_IVARI, DFI_IVARI, DFI_IVAREC, DFI_RETPERC, DFI_RETIBTOS, CFI_RETPERC, CFI_RETIGAN, CFI_RETIBTOS)
  VALUES ('1150100001', '2130100001', '2130100002', '2130200001', '2130300001', '1140100001', '1140100002', '1140100003');
INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, CabCuenta, [DEBE-HABER], Importe, DETALLE, FECHA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO, CONCILIADO, ESTADO)
  VALUES (1, 'FC', '0001', '00000001', 'B', '1110100001', '1110100001', 'D', 1210, 'Factura B 0001-00000001', '2024-03-15T00:00:00', 3, 1, 'V1', 2024, 0, 1);
INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, CabCuenta, [DEBE-HABER], Importe, DETALLE, FECHA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO, CONCILIADO, ESTADO)
  VALUES (2, 'FC', '0001', '00000001', 'B', '4110100001', '1110100001', 'H', 1000, 'Factura B 0001-00000001', '2024-03-15T00:00:00', 3, 1, 'V1', 2024, 0, 1);
INSERT INTO MV_ASIENTOS (SECUENCIA, TC, SUCURSAL, NUMERO, LETRA, CUENTA, CabCuenta, [DEBE-HABER], Importe, DETALLE, FECHA, MES_OPERATIVO, [NUMERO ASIENTO], TIPO_REG, PERIODO, CONCILIADO, ESTADO)
  VALUES (3, 'FC', '0001', '00000001', 'B', '2130100001', '1110100001', 'H', 210, 'Factura B 0001-00000001', '2024-03-15T00:00:00', 3, 1, 'V1', 2024, 0, 1);
UPDATE V_TA_CPTE SET Externo = 'NO', Modificanumeracion = 'NO', X_SUC_DEFAULT = 1, X_ULTIMO_NRO = 0, X_NRO_DESDE = 1, X_NRO_HASTA = 99999999 WHERE CODIGO IN ('NP', 'PR', 'OT') AND TALONARIO = 1;
