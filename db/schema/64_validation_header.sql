-- The header's field checks: sellers' discount cap and deposit, heading accounts, the
-- customers' classification and its colour, price-list validity, task hour values by class.

ALTER TABLE V_TA_VENDEDORES ADD dto_maximo money NULL
GO
ALTER TABLE V_TA_VENDEDORES ADD IdDeposito varchar(4) NULL
GO

-- 1: a heading account, which takes no entries.
ALTER TABLE MA_CUENTAS ADD Titulo smallint NULL
GO

ALTER TABLE MA_CUENTASADIC ADD clasificacion varchar(4) NULL
GO

-- Customer classifications; Color is an old colour number as text, decimal or "&H" hex.
CREATE TABLE TA_CLASIFICACIONES (
  codigo varchar(4) NOT NULL PRIMARY KEY,
  Descripcion varchar(50) NULL,
  Color varchar(20) NULL
)
GO

ALTER TABLE V_MA_PRECIOSCAB ADD VIGENCIADESDE datetime NULL
GO
ALTER TABLE V_MA_PRECIOSCAB ADD VIGENCIAHASTA datetime NULL
GO

-- The hour value of a task for price classes 0 (cost) and 1 to 8.
ALTER TABLE V_TA_TAREAS ADD Costo money NULL
GO
ALTER TABLE V_TA_TAREAS ADD ValorHora money NULL
GO
ALTER TABLE V_TA_TAREAS ADD ValorHora2 money NULL
GO
ALTER TABLE V_TA_TAREAS ADD ValorHora3 money NULL
GO
ALTER TABLE V_TA_TAREAS ADD ValorHora4 money NULL
GO
ALTER TABLE V_TA_TAREAS ADD ValorHora5 money NULL
GO
ALTER TABLE V_TA_TAREAS ADD ValorHora6 money NULL
GO
ALTER TABLE V_TA_TAREAS ADD ValorHora7 money NULL
GO
ALTER TABLE V_TA_TAREAS ADD ValorHora8 money NULL
GO
