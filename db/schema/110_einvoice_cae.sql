-- Electronic invoicing: the CAE an electronic voucher gets while it is saved. The request's
-- row in V_MV_CPTE_ELECTRONICOS (dates as "YYYYMMDD" texts), the CAE on the voucher's entry
-- lines, the issuer's CBU and the tax authority's voucher code on its header, and the export
-- data of an export voucher.
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD IdRequerimiento varchar(20) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD CantReg int NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Presta_Serv int NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Tipo_Doc int NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Nro_Doc varchar(20) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Tipo_Cpte int NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Punto_Vta int NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Cpte_Desde varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Cpte_Hasta varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Imp_Total money NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Imp_NoGrav money NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Imp_NetoGrav money NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Imp_ImpuestoLiquidado money NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Imp_Impuestos_Rni money NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Imp_OPExentas money NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Fh_Serv_Desde varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Fh_Serv_Hasta varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Fh_Vto varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Fecha_Cpte varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Resultado varchar(1) NULL
GO
-- The authority's observations on the voucher, whole ("code: text; code: text").
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Motivo text NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD Error varchar(255) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD VtoCAE varchar(8) NULL
GO
ALTER TABLE V_MV_CPTE_ELECTRONICOS ADD CodigoBarraCAE varchar(50) NULL
GO
ALTER TABLE V_MV_CPTE ADD CBU_ALIAS varchar(50) NULL
GO
ALTER TABLE V_MV_CPTE ADD CodCpteAfip varchar(4) NULL
GO
ALTER TABLE MV_ASIENTOS ADD NROCAI varchar(20) NULL
GO
ALTER TABLE MV_ASIENTOS ADD FHVTOCAI varchar(8) NULL
GO
CREATE TABLE V_MV_CPTE_ELECTRONICOS_EXPORTACION (
  TC varchar(4) NOT NULL,
  IDComprobante varchar(13) NOT NULL,
  Pais_Destino varchar(10) NULL,
  Cuit_Pais_Destino varchar(20) NULL,
  TIpo_Exportacion varchar(10) NULL,
  Intercom varchar(10) NULL,
  IdImpositivo varchar(50) NULL,
  NombrePaisDestino varchar(100) NULL,
  NombreTipoExportacion varchar(100) NULL,
  FechaPago varchar(10) NULL,
  CONSTRAINT PK_V_MV_CPTE_ELECTRONICOS_EXPORTACION PRIMARY KEY (TC, IDComprobante)
)
GO
-- The CAE requests and grants not yet known to be stored with their voucher, shared by every
-- station (einvoice/DiarioCAE.h): state P asked with no answer read, A granted (its book waits at
-- its number), M granted and shown to the operator; dates as "YYYYMMDD" texts.
CREATE TABLE FE_CAE_PENDIENTES (
    TipoCbte int NOT NULL,
    PuntoVta int NOT NULL,
    Numero int NOT NULL,
    Estado varchar(1) NOT NULL,
    CAE varchar(20) NULL,
    VtoCAE varchar(8) NULL,
    Total varchar(20) NULL,
    Documento varchar(30) NULL,
    FechaCbte varchar(8) NULL,
    FechaHora varchar(20) NULL,
    CONSTRAINT PK_FE_CAE_PENDIENTES PRIMARY KEY (TipoCbte, PuntoVta, Numero)
)
GO
-- The login service's access ticket of an issuer, environment and service, shared by every
-- station so that a second one does not ask for a ticket the service still holds
-- (einvoice/AccesoWS.h). Generado and Vence are the ticket's own generation and expiration
-- times as the login service wrote them ("2024-04-02T10:00:00.000-03:00"): every station judges
-- them against the services' clock, not its own.
CREATE TABLE FE_TICKETS_ACCESO (
    Cuit varchar(20) NOT NULL,
    Ambiente varchar(15) NOT NULL,
    Servicio varchar(20) NOT NULL,
    Ticket text NULL,
    Generado varchar(35) NULL,
    Vence varchar(35) NULL,
    CONSTRAINT PK_FE_TICKETS_ACCESO PRIMARY KEY (Cuit, Ambiente, Servicio)
)
GO
