-- Electronic invoicing: the certificate and private key of a business unit that invoices with
-- its own data (usaefc).
ALTER TABLE v_ta_unidadNegocio ADD RUTA_CRT varchar(255) NULL
GO
ALTER TABLE v_ta_unidadNegocio ADD RUTA_KEY varchar(255) NULL
GO
