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
