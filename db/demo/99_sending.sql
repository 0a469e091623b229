-- The demo operator mails from a local relay on the loopback (the test mail server of the
-- README's demo command), with his own sender address; two more customer classifications with
-- their colours (the style sheet of the special mails paints rows with them).
UPDATE TA_USUARIOS SET eMail_Server = 'Otro', email_usuario = 'demo@ventas.test', email_Password = 'demo', email_ServerOtro = '127.0.0.1', email_de = 'ventas@comercio-demo.test' WHERE NOMBRE = 'DEMO'
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'email_puerto', '2525', 'Puerto del servidor de correo', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'eMail_De', 'ventas@comercio-demo.test', 'Remitente de los correos', 0, NULL)
INSERT INTO TA_CLASIFICACIONES (codigo, Descripcion, Color) VALUES ('A', 'CLIENTE A', '255')
INSERT INTO TA_CLASIFICACIONES (codigo, Descripcion, Color) VALUES ('B', 'CLIENTE B', '16711680')
-- Two contacts of the demo customer Juan Perez (C0001), one with an apostrophe in the name.
INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, Cargo, CELULAR, email) VALUES ('Juan Perez', 'Titular', '11 2345-6789', 'jperez@example.com')
INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, Cargo, CELULAR, email) VALUES ('Maria O''Connor', 'Compras', '11 3456-7890', 'compras@example.com')
INSERT INTO MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) VALUES (1, 'C0001')
INSERT INTO MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) VALUES (2, 'C0001')
-- Both contacts take the customer's vouchers, payment orders and receipts; the titular also the
-- work orders. The customer's own address for when no contact takes a kind.
UPDATE MA_CONTACTOS SET CuentaRel = 'C0001', mailPGCB = 1, MAILOT = 1 WHERE email = 'jperez@example.com'
UPDATE MA_CONTACTOS SET CuentaRel = 'C0001', mailPGCB = 1, MAILOT = 0 WHERE email = 'compras@example.com'
-- The automatic-invoicing mail's texts and the payment method of business unit 1.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TP_V_factAutomatica_txtAsunto', 'Factura del periodo <PERIODO> - <NOMBRE>', 'Asunto del correo de la facturacion automatica', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TP_V_factAutomatica_txtmensaje', ' ', 'Mensaje del correo de la facturacion automatica', 0, 'Estimado <NOMBRE>: le enviamos su factura. <DETALLEFACTURA>. Forma de pago: <FORMADEPAGO>')
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'TP_V_factAutomatica_ExceMailProf', 'SI', 'Las proformas no se envian por correo', 0, NULL)
-- The demo's customer code on the document server (the local FTP server of the demo command) and
-- the quotation link in the mail of a quotation.
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'FTP_CODIGOCTA', '123', 'Codigo de cliente en el servidor de documentos', 0, NULL)
INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor, Descripcion, PoliticaNegocio, ValorAux) VALUES ('DATOS', 'GeneralinkPrespuesto', 'SI', 'Link al presupuesto en el correo', 0, NULL)
-- The mail rules: work orders are mailed to the customer's contacts after the operator checks
-- the sending window; the invoices' rule (sent without asking) is written out of force, so that
-- saving an invoice mails nothing until it is turned on (Baja = 0) or the "Mensaje" button asks.
INSERT INTO v_ma_email (CodigoActivador, Baja, SinConfirmacion, De, Para, Asunto, Mensaje) VALUES ('OT', 0, NULL, 'ventas@comercio-demo.test', 'ventas@comercio-demo.test', 'Orden de trabajo', 'Le enviamos la orden de trabajo adjunta.')
INSERT INTO v_ma_email (CodigoActivador, Baja, SinConfirmacion, De, Para, Asunto, Mensaje) VALUES ('FC', 1, 1, 'ventas@comercio-demo.test', 'ventas@comercio-demo.test', 'Factura', 'Le enviamos la factura adjunta.')
