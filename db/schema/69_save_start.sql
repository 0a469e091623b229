-- Supervisor-authorisation requests of a voucher: one row per request. MOTIVO "00" stock below
-- the minimum, "01" markup below the base, "02" credit exceeded, "03" discount above the
-- maximum; Autorizado 1 authorised, 0 waiting. Dates and times are kept as the texts
-- "dd/mm/yy" and "hh:mm".
CREATE TABLE MA_CLAVEPIN (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  FECHASOLICITUD varchar(8) NULL,
  HORASOLICITUD varchar(5) NULL,
  TC varchar(4) NULL,
  IDCOMPROBANTE varchar(13) NULL,
  IDARTICULO varchar(25) NULL,
  MOTIVO varchar(2) NULL,
  Mensaje_1 varchar(255) NULL,
  Autorizado smallint NULL DEFAULT 0,
  Mensaje_2 varchar(255) NULL,
  USUARIO varchar(50) NULL,
  FECHA varchar(8) NULL,
  HORA varchar(5) NULL
)
GO
CREATE INDEX IX_MA_CLAVEPIN_Comprobante ON MA_CLAVEPIN (TC, IDCOMPROBANTE)
GO
