#pragma once
// The sending window "Formulario Envio de eMail": a voucher, or any message, leaves by e-mail
// (or as a WhatsApp Web link) from here. One long-lived object (frmEnviar()): callers set its
// public members, load it (Carga) and either show it modally for the operator or press its
// send button unshown and unload it (an automatic send). Its members are a plain struct
// (MiembrosEnviar) that keeps its values across an unload, as the old form's did.
//
// Load, send button and unload run their steps with a failing step passed over. The members
// whose work the contacts, the send log, the SMTP send and the document link do are virtual:
// their least forms here, filled in by those parts (tests put their own in place).

#include "sending/CuentaCorreo.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

namespace mail {
class PyEmail;
}

class QCheckBox;
class QImage;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTextBrowser;

namespace sending {

// The mail rule of a voucher type (v_ma_email), Null read as empty.
struct ReglaMail {
  bool SinConfirmacion = false;
  QString De, Para, Asunto, Mensaje;
};

struct MiembrosEnviar {
  bool MostrarAntes = false;   // the operator sees the window first; decides the preview
  QString ArchivoWeb;          // HTML file shown as the message preview
  QString TC, IdComprobante;   // voucher type and key of the document sent (logged)
  QString Cuenta;              // the customer's account (logged)
  QString archAdjunto;         // attachment set by the caller; a report file becomes a PDF
  bool EnvioManual = false;    // started by hand: no preview
  bool pSilencioso = false;    // no message boxes; the window loads minimised
  QString IdEvento;            // not empty: a successful send hides the window silently
  bool pSalir = false;         // set when the window is left, unloaded or after a send

  // Private state of the window.
  CuentaMail cuenta;           // the sending account (CargaCuentaMail)
  QString GeneraLinkPresupuesto;  // setting "GeneralinkPrespuesto"
  QString LinkDocumento;       // the last upload's link or its error text
};

class FrmEnviar : public QDialog, public MiembrosEnviar {
  Q_OBJECT

 public:
  explicit FrmEnviar(QWidget* parent = nullptr);
  ~FrmEnviar() override;

  // ---- Life ----
  // Loads the window when it is not loaded (Form_Load); showing it loads it too.
  void Carga();
  bool Cargado() const { return cargado_; }
  // Form_Unload, then the window is hidden (a modal one ends); the members keep their values.
  void Descarga();

  // ---- Buttons and keys ----
  void cmdSend_Click();
  void cmdExit_Click();
  void cmdBrowse_Click();
  // F2, F5 and Esc (Qt key codes) as the window previews them; true when one was worked.
  bool Form_KeyDown(int tecla);
  void TXTFIELDS_LostFocus(int indice);

  // ---- Texts and account ----
  void CargaMensaje();
  void CargaCuentaMail();
  void Rtf_Html_EliminarTemp(const QString& ruta) {}

  // ---- Reports after a send ----
  void MensajeEnviado();
  void MensajeNoEnviado();
  void EnvioFallido(const QString& razon);
  void MuestraProgreso(int porcentaje);
  void AgregaEstado(const QString& linea);

  // ---- Contacts (Contactos.cpp) ----
  // The recipient's contact fields from vt_e_mail (prompts in grey when none), then the test
  // message of the work mode "Email_Prueba".
  virtual void VerificarContacto();
  // The contact id of MA_CONTACTOS for the recipient or `EMail` (0 when none).
  int ObtenerIdContacto(const QString& EMail);
  // Saves the recipient as a contact (and its link to `Cuenta`); nothing after a multiple pick,
  // nothing for a known contact without `NombreCuenta`.
  void GrabarContacto(const QString& EMail, const QString& Cuenta, const QString& NombreCuenta);
  // The text of a contact field, empty while it shows its prompt.
  QString TextoContacto(const QLineEdit* campo) const;

  // ---- Send log (RegistroEnvios.cpp) ----
  // One row of V_MA_EMAILMOV for the send just made (e-mail or WhatsApp).
  virtual void RegistrarEnvio(bool HayError, const QString& TextoError, const QString& CodigoActivador, bool esWhatsapp);
  // Marks the rows of a message logged outside this system (by its uidl) as answered.
  void ActualizaContestado(const QString& Usuario, const QString& UIDL, const QString& CuentaEmail);

  // ---- SMTP send (EnvioSmtp.cpp) ----
  // The message of the fields leaves by SMTP over the account; true when it was sent.
  virtual bool EnviarPyMail();
  // A new e-mail component for one send (nothing when it cannot be made).
  virtual std::unique_ptr<mail::PyEmail> getPyMail();
  QString CuerpoHTML;  // the HTML body of the last send

  // ---- Voucher mail (VerificaeMail.cpp, AdjuntoComprobante.cpp) ----
  // The saved voucher mailed by the rule of its type or forced: attachments, the window filled,
  // sent at once or shown modally; the window unloaded at the end.
  virtual void VerificaeMail(QString& Cuenta, QString& TC, const QString& IdComprobante, bool& PorPantalla,
                             bool& ForzarEnvio, const QString& eMailFijo);
  // The voucher's documents written into a fresh send folder; returns the attachment list
  // (paths joined by ";") and leaves the last page file in `Pagina`.
  QString ArmaAdjuntoComprobante(QString& Cuenta, QString& TC, const QString& IdComprobante, bool PorPantalla, QString& Pagina);
  // The send folder made last (its levels owner-only).
  QString CarpetaEnvio;
  // One print of a document: the voucher printing's ImprimirComprobante with the caller's
  // thirteen arguments, to the report object's destination the stage set (a file or the screen).
  // Tests put their own in place to see the prints.
  virtual void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                                   const QString& TCReporte, QStringList& Parametros, QString& FormulaSeleccion,
                                   QStringList& Formulas, int16_t& Destino, bool TodosLosComprobantes, const QString& Texto,
                                   const QString& Reporte, bool& EsContable, bool UnaCopia);

  // ---- Send method and WhatsApp (MetodoEnvio.cpp, Whatsapp.cpp) ----
  // The e-mail or WhatsApp layout; for WhatsApp the attachment uploaded and the text written.
  void optMetodoEnvio_Click(int Index);
  // The WhatsApp text built from the message, the subject and the document link.
  static QString TextoWhatsapp(const QString& Mensaje, const QString& Asunto, const QString& Link);
  void cmdEnviarWhatsapp_Click();
  void cmdConsultarContacto_Click();
  void CmdConsultar_Click();
  void CmdCopiar_Click();
  void CmdSalir_Click();
  void CmdAbrir_Click();
  void AbrirAdjunto(QString QueArchivo, bool MostrarVentana);
  // A WhatsApp number as sent: blanks, "-", "/" and "+" removed, "549" in front when missing,
  // then "+". The address: the number and the text percent-encoded (UTF-8, a line break "%0A").
  static QString NumeroWhatsapp(const QString& numero);
  static QString DireccionWhatsapp(const QString& host, const QString& numero, const QString& texto);

  // ---- Message pictures (ImagenesMensaje.cpp) ----
  void AsignarFoto(const QString& Imagen);
  bool GeneraThumb(QString& Tmp, const QString& ID);
  void Escalar_Imagen(const QImage& Img1, QLabel* Destino);
  // The size fitted into the box (twips), proportions kept, never enlarged.
  static void AjustaMedidas(float ancho, float alto, float anchoMaximo, float altoMaximo, float& nuevoAncho, float& nuevoAlto);
  void cmdPegar_Click();
  void CmdBuscar_Click();
  void cmdAbrirImg_Click();
  // The picture id of the server's clock: "yyyyMMddhhmmss" (a pasted picture's too: with its
  // day, so that two pictures of one month do not overwrite each other).
  static QString IdImagen(const QDateTime& momento);
  // The picture viewer of the article panels. Least form until it is on hand here: a plain
  // modal window with the picture, titled with its path.
  virtual void VerImagen(const QString& ruta);
  QImage ImagenLogo;  // imglogo's picture
  QLabel* PicLogo() const;

  // ---- Members other parts fill in (least forms) ----
  // ---- Document upload and links (SubidaDocumentos.cpp) ----
  // The file uploaded to the document server through the FTP driver; its web link (or the
  // error text) left in LinkDocumento. Always returns an empty text.
  virtual QString uploadAdjuntoWeb(const QString& archivoOriginal, const QString& NombreArchivo, const QString& Ext,
                                   bool MantenerNombre, bool EsContrato, bool EsPresupuesto);
  // One line (and CR LF) written into the file, replacing it or appended; errors ignored.
  static QString crearArchivo(const QString& ruta, const QString& dato, bool NoAgrega);
  static QString ColorARGB(const QString& Color);
  // A mail whose body is an HTML file, shown without waiting.
  void EnviarMail_Especial(const QString& Cuenta, const QString& Arch);
  // The quotation anchor of the message refreshed (SubidaDocumentos.cpp).
  virtual void ObtenerLink(const QString& Suc, const QString& Nro, const QString& Letra, bool CambiarLink,
                           const QString& Archivo, const QString& ArchivoAdjunto);

  // ---- Controls ----
  // The message fields txtfields(i), found by data field ("De", "Para", "Asunto", "Mensaje",
  // "RutaImagen") without regard to case.
  QWidget* txtfields(const QString& campo) const;
  QString TextoCampo(const QString& campo) const;
  void AsignaCampo(const QString& campo, const QString& texto);
  QLineEdit* De() const { return de_; }
  QLineEdit* Para() const { return para_; }
  QLineEdit* Asunto() const { return asunto_; }
  QPlainTextEdit* Mensaje() const { return mensaje_; }
  // The message as the system keeps it: lines joined by CR LF (the box keeps paragraphs).
  QString TextoMensaje() const;

  QRadioButton* optMetodoEnvio(int i) const { return i == 0 ? optEmail_ : optWhatsapp_; }
  QCheckBox* ChkAutomatico() const { return chkAutomatico_; }
  QLabel* LblMailWSapp() const { return lblMailWSapp_; }
  QLineEdit* TxtNombre() const { return txtNombre_; }
  QLineEdit* TxtCargo() const { return txtCargo_; }
  QLineEdit* TxtTelefono() const { return txtTelefono_; }
  QPushButton* CmdConsultar() const { return cmdConsultar_; }
  QPushButton* cmdSend() const { return cmdSend_; }
  QPushButton* cmdExit() const { return cmdExit_; }
  QLineEdit* txtAttach() const { return txtAttach_; }
  QPushButton* cmdBrowse() const { return cmdBrowse_; }
  QPushButton* CmdAbrir() const { return cmdAbrir_; }
  QTextBrowser* WebBrowser1() const { return webBrowser1_; }
  QLabel* lblProgress() const { return lblProgress_; }
  QListWidget* lstStatus() const { return lstStatus_; }
  QGroupBox* frameWhatsapp() const { return frameWhatsapp_; }
  QWidget* frmEspera() const { return frmEspera_; }
  QPushButton* cmdEnviarWhatsapp() const { return cmdEnviarWhatsapp_; }
  QPushButton* cmdConsultarContacto() const { return cmdConsultarContacto_; }
  QGroupBox* frameMensaje() const { return frameMensaje_; }

  // The running program is the automatic-invoicing edition / the scheduled-tasks program, by
  // the names the installation's configuration gives (none given: it is not).
  static bool EsFacturacionAutomatica();
  static bool EsTareasProgramadas();

 protected:
  void keyPressEvent(QKeyEvent* evento) override;
  void showEvent(QShowEvent* evento) override;
  void closeEvent(QCloseEvent* evento) override;
  bool eventFilter(QObject* objeto, QEvent* evento) override;
  // Set by the WhatsApp frame's exit, which clears EnvioManual itself.
  bool salidaPanelMensajeria_ = false;

 private:
  void construye();
  void instalaIndicaciones();
  void terminaEnvioTemprano();
  void CompletaVentanaEnvio(QString& Cuenta, QString& TC, const QString& IdComprobante, const QString& eMailFijo, bool Forzado,
                            bool EnvioInmediato, const QString& Adjuntos, const ReglaMail* Regla);
  void PreparaVistaPrevia();
  void cierreEnvio();
  void Form_Load();
  void Form_Unload();
  void BorraCarpetaEnvio();
  void RestableceControles();

  bool cargado_ = false;
  QRadioButton* optEmail_ = nullptr;
  QRadioButton* optWhatsapp_ = nullptr;
  QCheckBox* chkAutomatico_ = nullptr;
  QLabel* lblMailWSapp_ = nullptr;
  QLineEdit* de_ = nullptr;
  QLineEdit* para_ = nullptr;
  QLineEdit* asunto_ = nullptr;
  QPlainTextEdit* mensaje_ = nullptr;
  QLineEdit* txtNombre_ = nullptr;
  QLineEdit* txtCargo_ = nullptr;
  QLineEdit* txtTelefono_ = nullptr;
  QPushButton* cmdConsultar_ = nullptr;
  QPushButton* cmdSend_ = nullptr;
  QPushButton* cmdExit_ = nullptr;
  QLineEdit* txtServer_ = nullptr;
  QLineEdit* txtAttach_ = nullptr;
  QPushButton* cmdBrowse_ = nullptr;
  QPushButton* cmdAbrir_ = nullptr;
  QTextBrowser* webBrowser1_ = nullptr;
  QLabel* lblProgress_ = nullptr;
  QListWidget* lstStatus_ = nullptr;
  QGroupBox* frameMetodo_ = nullptr;
  QGroupBox* frameDatos_ = nullptr;
  QGroupBox* frameMensaje_ = nullptr;
  QGroupBox* frameEstado_ = nullptr;
  QGroupBox* frameWhatsapp_ = nullptr;
  QWidget* frmEspera_ = nullptr;
  QPushButton* cmdEnviarWhatsapp_ = nullptr;
  QPushButton* cmdConsultarContacto_ = nullptr;
};

// The window's default instance, made on first use; instalaFrmEnviar puts another in its place
// (not owned; nullptr goes back to the default) and returns the one it replaces.
FrmEnviar& frmEnviar();
FrmEnviar* instalaFrmEnviar(FrmEnviar* ventana);

}  // namespace sending
