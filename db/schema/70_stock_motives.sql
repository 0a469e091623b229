-- Stock-movement reasons: the default reason of a voucher's stock rows must be one of them, and
-- a reason's account is the counterpart of its stock cost entries (blank: no entry).
CREATE TABLE V_TA_MOTIVOSTOCK (
    IDMOTIVOSTOCK varchar(4) NOT NULL,
    Descripcion varchar(50) NULL,
    CUENTACONTABLE varchar(20) NULL,
    CONSTRAINT PK_V_TA_MOTIVOSTOCK PRIMARY KEY (IDMOTIVOSTOCK)
)
GO
