-- Line discounts on the demo: a general cap of 10 %, a seller allowed 8 %, Juan Perez given 5 %
-- and then 8 % on yerba mate, and a second address for Almacen San Jose's orders.

UPDATE TA_CONFIGURACION SET Valor = '10' WHERE Clave = 'MAXDTO'
INSERT INTO V_TA_VENDEDORES (IDVENDEDOR, DESCRIPCION, Nombre, dto_maximo, IdDeposito) VALUES ('   4', 'VENDEDOR SALON', 'VENDEDOR SALON', 8, '   1')
UPDATE V_MV_CPTEINSUMOS SET PorcDto = 5 WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000002B' AND IDARTICULO = '                     1001'
UPDATE V_MV_CPTEINSUMOS SET PorcDto = 8 WHERE TC = 'FC' AND IDCOMPROBANTE = '000100000004B' AND IDARTICULO = '                     1001'
UPDATE MA_CUENTAS SET Calle_FIs = 'Bv. San Juan', Numero_FIS = '455', localidad_fis = 'Cordoba', cpostal_fis = '5000', provincia_fis = '   2', telefono_fis = '0351-400-1000' WHERE CODIGO = 'C0002'
