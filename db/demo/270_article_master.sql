-- Quick article registration: a code the voucher does not know opens it, its sale list is the
-- general one, pictures live in the default folder (the yerba's thumbnail in thumbs4 comes with
-- the demo's pictures) and the yerba's general-list row carries its class price.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion) VALUES ('ARTICULOS', 'ArticulosPermitealtaAutomatica', 'SI', 'Alta directa de articulos desde el comprobante')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion) VALUES ('ARTICULOS', 'RutaImagenes', 'Imagenes\ImagenesWeb\', 'Carpeta de las imagenes de los articulos')
UPDATE V_MA_PRECIOS SET PRECIO1 = PRECIO WHERE IDLISTA = '   1' AND TIPOLISTA = 'V'
UPDATE V_MA_ARTICULOS SET RutaImagen = 'Imagenes\ImagenesWeb\1001.jpg' WHERE IDARTICULO = '                     1001'
INSERT INTO V_TA_Unidad (IdUnidad, Descripcion) SELECT 'UD', 'UNIDAD' WHERE NOT EXISTS (SELECT 1 FROM V_TA_Unidad WHERE IdUnidad = 'UD')
-- The other enabled VAT rates the rate box accepts, and the master catalogue not configured (the
-- README says how to point it at the local stand-in).
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion) VALUES ('DATOS', 'PIVADIF1', '2,5', 'Alicuota diferencial de IVA 1')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion) VALUES ('DATOS', 'PIVADIF2', '5', 'Alicuota diferencial de IVA 2')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion) VALUES ('ARTICULOS', 'WSArticulos', '', 'Direccion del web service de la base maestra de articulos')
