-- Demo numbering: one series at point of sale 0001 for invoices, credit and debit notes, tickets
-- and delivery notes (every letter the type serves, nothing issued yet), the operating range,
-- the accounting equivalences of the voucher types and the sales journal.
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, LETRAS, SISTEMA, Externo, Modificanumeracion, A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_DESDE, A_NRO_HASTA, B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_DESDE, B_NRO_HASTA, C_SUC_DEFAULT, C_ULTIMO_NRO, C_NRO_DESDE, C_NRO_HASTA)
  VALUES ('FC', 1, 'Factura', 'ABC', 'VENTAS', 'NO', 'NO', 1, 0, 1, 99999999, 1, 0, 1, 99999999, 1, 0, 1, 99999999);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, LETRAS, SISTEMA, Externo, Modificanumeracion, A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_DESDE, A_NRO_HASTA, B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_DESDE, B_NRO_HASTA, C_SUC_DEFAULT, C_ULTIMO_NRO, C_NRO_DESDE, C_NRO_HASTA)
  VALUES ('NC', 1, 'Nota de Credito', 'ABC', 'VENTAS', 'NO', 'NO', 1, 0, 1, 99999999, 1, 0, 1, 99999999, 1, 0, 1, 99999999);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, LETRAS, SISTEMA, Externo, Modificanumeracion, A_SUC_DEFAULT, A_ULTIMO_NRO, A_NRO_DESDE, A_NRO_HASTA, B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_DESDE, B_NRO_HASTA, C_SUC_DEFAULT, C_ULTIMO_NRO, C_NRO_DESDE, C_NRO_HASTA)
  VALUES ('ND', 1, 'Nota de Debito', 'ABC', 'VENTAS', 'NO', 'NO', 1, 0, 1, 99999999, 1, 0, 1, 99999999, 1, 0, 1, 99999999);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, LETRAS, SISTEMA, Externo, Modificanumeracion, B_SUC_DEFAULT, B_ULTIMO_NRO, B_NRO_DESDE, B_NRO_HASTA, C_SUC_DEFAULT, C_ULTIMO_NRO, C_NRO_DESDE, C_NRO_HASTA)
  VALUES ('TK', 1, 'Ticket', 'BC', 'VENTAS', 'NO', 'NO', 1, 0, 1, 99999999, 1, 0, 1, 99999999);
INSERT INTO V_TA_CPTE (CODIGO, TALONARIO, DESCRIPCION, LETRAS, SISTEMA, Externo, Modificanumeracion, X_SUC_DEFAULT, X_ULTIMO_NRO, X_NRO_DESDE, X_NRO_HASTA)
  VALUES ('RM', 1, 'Remito', 'X', 'VENTAS', 'NO', 'NO', 1, 0, 1, 99999999);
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
