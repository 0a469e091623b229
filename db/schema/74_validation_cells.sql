-- The line cells' checks: what a task brings to its line (estimated minutes, additional
-- description and whether to ask for more, account and VAT rate).

ALTER TABLE V_TA_TAREAS ADD HorasEstimadas int NULL
GO
ALTER TABLE V_TA_TAREAS ADD descripcionadicional varchar(2000) NULL
GO
ALTER TABLE V_TA_TAREAS ADD pidedatosadic bit NULL
GO
ALTER TABLE V_TA_TAREAS ADD CuentaContable varchar(15) NULL
GO
ALTER TABLE V_TA_TAREAS ADD TasaIVA float NULL
GO
