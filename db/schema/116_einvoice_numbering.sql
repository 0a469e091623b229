-- The numbering columns a book of the electronic points of sale is created with, in both tables
-- of voucher types: whether the type asks for a due date, per letter the remarks and the
-- authority's voucher code, the creation time; and in TA_Comprobantes the ones V_TA_CPTE has
-- from the voucher area.
ALTER TABLE V_TA_CPTE ADD PIDEVENCIMIENTO smallint NULL
GO
ALTER TABLE V_TA_CPTE ADD FechaHora_Grabacion varchar(20) NULL
GO
ALTER TABLE V_TA_CPTE ADD ObservacionesA varchar(255) NULL
GO
ALTER TABLE V_TA_CPTE ADD ObservacionesB varchar(255) NULL
GO
ALTER TABLE V_TA_CPTE ADD ObservacionesC varchar(255) NULL
GO
ALTER TABLE V_TA_CPTE ADD ObservacionesE varchar(255) NULL
GO
ALTER TABLE V_TA_CPTE ADD ObservacionesX varchar(255) NULL
GO
ALTER TABLE V_TA_CPTE ADD ObservacionesR varchar(255) NULL
GO
ALTER TABLE V_TA_CPTE ADD ObservacionesM varchar(255) NULL
GO
ALTER TABLE V_TA_CPTE ADD CpteDGIA varchar(10) NULL
GO
ALTER TABLE V_TA_CPTE ADD CpteDGIB varchar(10) NULL
GO
ALTER TABLE V_TA_CPTE ADD CpteDGIC varchar(10) NULL
GO
ALTER TABLE V_TA_CPTE ADD CpteDGIE varchar(10) NULL
GO
ALTER TABLE V_TA_CPTE ADD CpteDGIM varchar(10) NULL
GO
ALTER TABLE V_TA_CPTE ADD CpteDGIR varchar(10) NULL
GO
ALTER TABLE V_TA_CPTE ADD CpteDGIX varchar(10) NULL
GO
ALTER TABLE TA_Comprobantes ADD PIDEVENCIMIENTO smallint NULL
GO
ALTER TABLE TA_Comprobantes ADD FechaHora_Grabacion varchar(20) NULL
GO
ALTER TABLE TA_Comprobantes ADD ObservacionesA varchar(255) NULL
GO
ALTER TABLE TA_Comprobantes ADD ObservacionesB varchar(255) NULL
GO
ALTER TABLE TA_Comprobantes ADD ObservacionesC varchar(255) NULL
GO
ALTER TABLE TA_Comprobantes ADD ObservacionesE varchar(255) NULL
GO
ALTER TABLE TA_Comprobantes ADD ObservacionesX varchar(255) NULL
GO
ALTER TABLE TA_Comprobantes ADD ObservacionesR varchar(255) NULL
GO
ALTER TABLE TA_Comprobantes ADD ObservacionesM varchar(255) NULL
GO
ALTER TABLE TA_Comprobantes ADD CpteDGIA varchar(10) NULL
GO
ALTER TABLE TA_Comprobantes ADD CpteDGIB varchar(10) NULL
GO
ALTER TABLE TA_Comprobantes ADD CpteDGIC varchar(10) NULL
GO
ALTER TABLE TA_Comprobantes ADD CpteDGIE varchar(10) NULL
GO
ALTER TABLE TA_Comprobantes ADD CpteDGIM varchar(10) NULL
GO
ALTER TABLE TA_Comprobantes ADD CpteDGIR varchar(10) NULL
GO
ALTER TABLE TA_Comprobantes ADD CpteDGIX varchar(10) NULL
GO
ALTER TABLE TA_Comprobantes ADD Signo varchar(1) NULL
GO
ALTER TABLE TA_Comprobantes ADD UNEGOCIO varchar(4) NULL
GO
ALTER TABLE TA_Comprobantes ADD DebeHaber varchar(1) NULL
GO
ALTER TABLE TA_Comprobantes ADD ES varchar(1) NULL
GO
ALTER TABLE TA_Comprobantes ADD IdDeposito varchar(10) NULL
GO
