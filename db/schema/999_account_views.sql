-- A server keeps the columns a SELECT * view had when it was created, so the views over
-- MA_CUENTAS are made again here, after every file that adds a column to it. Keep this file last.
DROP VIEW VT_CLIENTES
GO
-- A customer's row carries the sellers of its file, whose limits are on MA_CUENTAS.
CREATE VIEW VT_CLIENTES AS SELECT c.*, a.idVendedor1, a.idVendedor2, a.idVendedor3, a.idVendedor4, a.idVendedor5
FROM MA_CUENTAS c LEFT JOIN MA_CUENTASADIC a ON a.CODIGO = c.CODIGO WHERE c.TIPOVISTA = 'CL'
GO
DROP VIEW VT_PROVEEDORES
GO
CREATE VIEW VT_PROVEEDORES AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'PR'
GO
DROP VIEW VT_CLIENTESvs
GO
CREATE VIEW VT_CLIENTESvs AS SELECT * FROM MA_CUENTAS WHERE TIPOVISTA = 'CL'
GO
