-- What the voucher picker's lists of pending vouchers read: the columns no earlier area adds and
-- the views that say what is pending of each kind.
ALTER TABLE V_MV_CPTE ADD COMENTARIOS varchar(255) NULL
GO
ALTER TABLE V_MV_CPTE ADD FechaHora_Modificacion varchar(20) NULL
GO
-- The purchase vouchers as the purchase-order and purchase lists show them (their date and
-- amount come with the receipts').
ALTER TABLE C_MV_CPTE ADD Nombre varchar(100) NULL
GO
ALTER TABLE C_MV_CPTE ADD ANULADA bit NOT NULL DEFAULT 0
GO
ALTER TABLE C_MV_CPTE ADD APROBADO bit NULL DEFAULT 0
GO
ALTER TABLE C_MV_CPTE ADD FINALIZADO bit NOT NULL DEFAULT 0
GO
ALTER TABLE C_MV_CPTE ADD BLOQUEADA bit NOT NULL DEFAULT 0
GO
ALTER TABLE C_MV_CPTE ADD COMENTARIOS varchar(255) NULL
GO
-- A purchase order backed by a guarantee.
ALTER TABLE C_MV_CPTE ADD Garantia bit NULL DEFAULT 0
GO
-- Vouchers of third parties sent and received (the T3 list).
CREATE TABLE V_MV_CPTETERCEROS (
  ID int NOT NULL PRIMARY KEY,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(13) NULL,
  IDCOMPLEMENTO int NULL DEFAULT 0,
  FECHA datetime NULL,
  FECHAENVIADO datetime NULL,
  FECHARECIBIDO datetime NULL
)
GO
-- Sales delivery notes not finished, blocked or annulled with a line still to invoice.
CREATE VIEW V_RemitosPendientes AS
SELECT c.CUENTA, c.ANULADA, c.Nombre, c.APROBADO, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.ID, c.FECHA, c.Importe,
  c.ENCOMODATO, c.FechaEstFin, c.UNEGOCIO, c.UNEGOCIO_DESTINO, c.FINALIZADA, c.BLOQUEADA
FROM V_MV_CPTE c
WHERE COALESCE(c.COMPLEMENTARIO, 0) = 0 AND COALESCE(c.FINALIZADA, 0) = 0 AND COALESCE(c.BLOQUEADA, 0) = 0 AND COALESCE(c.ANULADA, 0) = 0
  AND EXISTS (SELECT 1 FROM V_MV_CPTEINSUMOS i WHERE i.TC = c.TC AND i.IDCOMPROBANTE = c.IDCOMPROBANTE
              AND i.IDCOMPLEMENTO = c.IDCOMPLEMENTO AND i.CANTIDADAFACTURAR > 0)
GO
-- The purchase twin.
CREATE VIEW C_RemitosPendientes AS
SELECT c.CUENTA, c.ANULADA, c.Nombre, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.ID, c.FECHA, c.Importe
FROM C_MV_CPTE c
WHERE COALESCE(c.FINALIZADO, 0) = 0 AND COALESCE(c.BLOQUEADA, 0) = 0 AND COALESCE(c.ANULADA, 0) = 0
  AND EXISTS (SELECT 1 FROM C_MV_CPTEINSUMOS i WHERE i.TC = c.TC AND i.IDCOMPROBANTE = c.IDCOMPROBANTE
              AND i.IDCOMPLEMENTO = c.IDCOMPLEMENTO AND i.CANTIDADAFACTURAR > 0)
GO
-- Work orders not finished nor annulled.
CREATE VIEW V_OT_Pendientes AS
SELECT c.CUENTA, c.ANULADA, c.Nombre, c.APROBADO, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.ID, c.FECHA, c.Importe,
  c.FechaHora_Grabacion, c.FechaHora_Modificacion, c.FINALIZADA, c.UNEGOCIO
FROM V_MV_CPTE c
WHERE COALESCE(c.FINALIZADA, 0) = 0 AND COALESCE(c.ANULADA, 0) = 0
GO
-- Quotations not finished nor annulled.
CREATE VIEW V_PR_PENDIENTES AS
SELECT c.CUENTA, c.ANULADA, c.Nombre, c.APROBADO, c.TC, c.IDCOMPROBANTE, c.IDCOMPLEMENTO, c.ID, c.FECHA, c.Importe, c.COMENTARIOS
FROM V_MV_CPTE c
WHERE COALESCE(c.FINALIZADA, 0) = 0 AND COALESCE(c.ANULADA, 0) = 0
GO
