-- Document sending: each operator's own mail account (the password stored encrypted by the
-- program; a value stored before that is read as it stands).
ALTER TABLE TA_USUARIOS ADD eMail_Server varchar(50) NULL
GO
ALTER TABLE TA_USUARIOS ADD email_usuario varchar(150) NULL
GO
ALTER TABLE TA_USUARIOS ADD email_Password varchar(255) NULL
GO
ALTER TABLE TA_USUARIOS ADD email_ServerOtro varchar(150) NULL
GO
ALTER TABLE TA_USUARIOS ADD email_de varchar(150) NULL
GO

-- The send log, shared with the family's programs: one row per message that leaves the sending
-- window; rows with a uidl are written outside this program and marked answered here.
CREATE TABLE V_MA_EMAILMOV (
    Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    De varchar(150) NULL,
    Para varchar(500) NULL,
    Asunto varchar(250) NULL,
    Mensaje text NULL,
    Adjunto text NULL,
    CodigoActivador varchar(50) NULL,
    FechaHora datetime NULL,
    Usuario varchar(50) NULL,
    TC varchar(4) NULL,
    IdComprobante varchar(13) NULL,
    Status varchar(500) NULL,
    Cuenta varchar(15) NULL,
    CuentaEmail varchar(150) NULL,
    Tipo varchar(1) NULL,
    uidl varchar(100) NULL,
    contestadopor varchar(50) NULL
)
GO
CREATE INDEX IX_V_MA_EMAILMOV_uidl ON V_MA_EMAILMOV (uidl)
GO

-- Contacts with an e-mail address and their links to accounts (one row per pair).
CREATE TABLE MA_CONTACTOS (
    IdContacto int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    Nombre_y_Apellido varchar(100) NULL,
    Cargo varchar(50) NULL,
    CELULAR varchar(50) NULL,
    TELEFONO varchar(50) NULL,
    email varchar(150) NULL,
    CuentaRel varchar(15) NULL,
    mailPGCB bit NULL,
    MAILOT bit NULL,
    MAILOC bit NULL
)
GO
CREATE TABLE MA_CONTACTOS_CUENTAS (
    IDCONTACTO int NOT NULL,
    CUENTA varchar(15) NOT NULL,
    CONSTRAINT PK_MA_CONTACTOS_CUENTAS PRIMARY KEY (IDCONTACTO, CUENTA)
)
GO

-- One row per contact (and account it is linked to) with an e-mail address.
CREATE VIEW vt_e_mail AS
SELECT c.IdContacto, c.Nombre_y_Apellido AS Contacto, c.Cargo, c.CELULAR AS Telefono, c.email, k.CUENTA AS cuenta,
       m.RAZON_SOCIAL AS razonsocial
FROM MA_CONTACTOS c
LEFT JOIN MA_CONTACTOS_CUENTAS k ON k.IDCONTACTO = c.IdContacto
LEFT JOIN MA_CUENTAS m ON m.CODIGO = k.CUENTA
WHERE c.email IS NOT NULL AND LTRIM(RTRIM(c.email)) <> ''
GO

-- The mail rules of the voucher types: a rule applies to every type its CodigoActivador holds.
CREATE TABLE v_ma_email (
    Id int IDENTITY(1,1) NOT NULL PRIMARY KEY,
    CodigoActivador varchar(250) NULL,
    Baja int NOT NULL DEFAULT (0),
    SinConfirmacion bit NULL,
    De varchar(150) NULL,
    Para varchar(500) NULL,
    Asunto varchar(250) NULL,
    Mensaje text NULL
)
GO

-- The account's own addresses (several separated by ";") and the customer's WhatsApp number.
ALTER TABLE MA_CUENTASADIC ADD mail varchar(250) NULL
GO
ALTER TABLE MA_CUENTAS ADD fax varchar(50) NULL
GO

-- The contacts of an account with their numbers (the WhatsApp number lookup).
CREATE VIEW vt_ma_cuentas_contactos AS
SELECT k.CUENTA AS cuenta, c.Nombre_y_Apellido AS nombre_y_apellido, c.CELULAR AS celular, c.TELEFONO AS telefono
FROM MA_CONTACTOS_CUENTAS k JOIN MA_CONTACTOS c ON c.IdContacto = k.IDCONTACTO
GO
