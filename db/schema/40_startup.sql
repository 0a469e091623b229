-- The access log, one row per run of the program (EGRESO stays null while the run lasts), and
-- the menu tables an operator's task for the program is read from.

CREATE TABLE Control_Acceso (
  ID int IDENTITY(1,1) NOT NULL PRIMARY KEY,
  Maquina varchar(100) NULL,
  Usuario varchar(50) NULL,
  Formulario varchar(100) NULL,
  Tarea varchar(100) NULL,
  Ingreso datetime NULL,
  NombreUsuario varchar(50) NULL,
  EGRESO datetime NULL
)
GO

CREATE INDEX IX_Control_Acceso_Abiertas ON Control_Acceso (Maquina, NombreUsuario, EGRESO)
GO

-- A menu entry: its key, its name and the program or process it starts.
CREATE TABLE TA_MENU (
  Clave varchar(50) NOT NULL PRIMARY KEY,
  Nombre varchar(100) NULL,
  Proceso varchar(255) NULL
)
GO

-- The menu entries each operator may use.
CREATE TABLE TA_TAREAS (
  USUARIO varchar(50) NOT NULL,
  TAREA varchar(50) NOT NULL,
  CONSTRAINT PK_TA_TAREAS PRIMARY KEY (USUARIO, TAREA)
)
GO
