-- Stock tables several save steps read. The stock-movement reasons: the default reason of a
-- voucher's stock rows must be one of them, and a reason's account is the counterpart of its
-- stock cost entries (blank: no entry).
CREATE TABLE V_TA_MOTIVOSTOCK (
    IDMOTIVOSTOCK varchar(4) NOT NULL,
    Descripcion varchar(50) NULL,
    CUENTACONTABLE varchar(20) NULL,
    CONSTRAINT PK_V_TA_MOTIVOSTOCK PRIMARY KEY (IDMOTIVOSTOCK)
)
GO

-- Import dispatch data of stock lots (a view over the import system on a server): a lot's
-- dispatch, its control mark and origin; rows without origin are not dispatches.
CREATE TABLE STK_DESPACHOS (
    NroLote varchar(25) NOT NULL,
    fecha datetime NULL,
    ControladoPor varchar(50) NULL,
    Descripcion varchar(100) NULL,
    IDORIGEN varchar(20) NULL
)
GO
