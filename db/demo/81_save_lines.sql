-- A lot-managed article (6101) and an order of Juan Perez (NP 0001-00000902-X) with one line
-- of it: 6 still to invoice, picked from two lots of the central warehouse.
INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD, idTipo, SUSPENDIDO, pesable, UsaSerie, UsaLote) VALUES ('                     6101', 'PINTURA LATEX 4 L (POR LOTE)', 'UN  ', '   2', 0, 0, 0, 1)
INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, Nombre, SUCURSAL, NUMERO, LETRA, Fecha) VALUES ('NP', '000100000902X', 0, 'C0001', 'Juan Perez', '0001', '00000902', 'X', '2026-12-05T00:00:00')
INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, Descripcion, IDUNIDAD, CANTIDAD, Secuencia, IdDeposito, Nro_Lote, Nro_Serie, CANTIDADAFACTURAR, CANTIDADAFACTURARUD, CANTIDADPREPARADA) VALUES ('NP', '000100000902X', 0, '                     6101', 'PINTURA LATEX 4 L (POR LOTE)', 'UN  ', 6, 1, '   1', '|LP-01|LP-02|', '|4|2|', 6, 6, 0)
