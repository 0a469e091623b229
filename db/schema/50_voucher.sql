-- The voucher form: what its start-up reads of the voucher types, the header columns whose sizes
-- limit the header boxes, and the article column the schema check looks for.

-- Voucher types: the program that uses the type, the letters it is issued with (a type without
-- letters is not offered) and its side of the customer's account.
ALTER TABLE V_TA_CPTE ADD Sistema varchar(20) NULL
GO
ALTER TABLE V_TA_CPTE ADD Letras varchar(10) NULL
GO
ALTER TABLE V_TA_CPTE ADD DebeHaber varchar(1) NULL
GO

-- The voucher types as the voucher form lists them.
CREATE VIEW vt_ta_cpte AS SELECT * FROM V_TA_CPTE
GO

-- Header columns of a sales voucher, one per header box of the form.
ALTER TABLE V_MV_CPTE ADD CUENTA varchar(15) NULL
GO
ALTER TABLE V_MV_CPTE ADD SucursalCuenta varchar(1) NULL
GO
ALTER TABLE V_MV_CPTE ADD Nombre varchar(100) NULL
GO
ALTER TABLE V_MV_CPTE ADD DOMICILIO varchar(100) NULL
GO
ALTER TABLE V_MV_CPTE ADD LOCALIDAD varchar(100) NULL
GO
ALTER TABLE V_MV_CPTE ADD CODIGOPOSTAL varchar(10) NULL
GO
ALTER TABLE V_MV_CPTE ADD IDPROVINCIA varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD TELEFONO varchar(50) NULL
GO
ALTER TABLE V_MV_CPTE ADD CONDICIONIVA varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD DOCUMENTOTIPO varchar(15) NULL
GO
ALTER TABLE V_MV_CPTE ADD DOCUMENTONUMERO varchar(15) NULL
GO
ALTER TABLE V_MV_CPTE ADD SUCURSAL varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD NUMERO varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE ADD LETRA varchar(1) NULL
GO
ALTER TABLE V_MV_CPTE ADD AP_SUCURSAL varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD AP_NUMERO varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE ADD AP_LETRA varchar(1) NULL
GO
ALTER TABLE V_MV_CPTE ADD Fecha datetime NULL
GO
ALTER TABLE V_MV_CPTE ADD IDCOND_CPRA_VTA varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD IdMotivoVta varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD IDLISTA varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD IdVendedor varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD CLASEPR varchar(50) NULL
GO
ALTER TABLE V_MV_CPTE ADD NroComprobanteAsociado varchar(10) NULL
GO
ALTER TABLE V_MV_CPTE ADD CodigoImputacion varchar(15) NULL
GO
ALTER TABLE V_MV_CPTE ADD PorcRecargo float NULL
GO
ALTER TABLE V_MV_CPTE ADD Devoluciones money NULL
GO
ALTER TABLE V_MV_CPTE ADD IDDEPOSITO varchar(10) NULL
GO
ALTER TABLE V_MV_CPTE ADD ADICIONALDMD varchar(50) NULL
GO
ALTER TABLE V_MV_CPTE ADD CONCEPTO varchar(255) NULL
GO
ALTER TABLE V_MV_CPTE ADD recomendado_por varchar(50) NULL
GO
ALTER TABLE V_MV_CPTE ADD SOLICITANTE varchar(50) NULL
GO
ALTER TABLE V_MV_CPTE ADD RETIVA_IdRetencion varchar(10) NULL
GO
ALTER TABLE V_MV_CPTE ADD RETIBR_IdRetencion varchar(10) NULL
GO
ALTER TABLE V_MV_CPTE ADD APROBADO bit NULL
GO

-- The offer stock of an article; its absence tells an out-of-date database.
ALTER TABLE V_MA_ARTICULOS ADD StockOferta money NULL
GO

-- The stored voucher was annulled; the voucher type and key it was made from.
ALTER TABLE V_MV_CPTE ADD anulada bit NOT NULL DEFAULT 0
GO
ALTER TABLE V_MV_CPTE ADD TcOrigen varchar(4) NULL
GO
ALTER TABLE V_MV_CPTE ADD ComprobanteOrigen varchar(13) NULL
GO
-- The stock direction of a voucher type (empty: it moves no stock) and its default warehouse.
ALTER TABLE V_TA_CPTE ADD ES varchar(1) NULL
GO
ALTER TABLE V_TA_CPTE ADD IdDeposito varchar(10) NULL
GO
-- The delivery run of a delivery note (-1 or -2: it belongs to one; 0, none, when the save leaves
-- it out).
ALTER TABLE V_MV_CPTE ADD IdReparto int NOT NULL DEFAULT 0
GO
