#pragma once
// "Articulos": the quick article registration window. The voucher form opens it for a code it
// did not find (validation mode, the red banner) or from its menu command "Consultar Articulos
// en Base Maestra" (menu mode): the operator scans a barcode, an existing article is loaded,
// a new one is completed (category, brand, unit, cost, margin, VAT rate, price, supplier,
// picture) and F2 saves it.
//
// The window object of a run is made on first access (FrmArtAlta::Ventana(), which runs Load)
// and goes when it is unloaded (its close box, or the voucher's Descarga()); its members and
// state live on in EstadoArtAlta, so the next access loads a fresh window over the same state.
// Entry boxes are the control array txtFields of the widget registry, found by DataField; the
// description boxes TxtDesc, the labels lblDesc and the check boxes ChkFields likewise.
//
// Tab order: the boxes in reading order (barcode, description, rate, cost, margin, code, price,
// unit, category, brand, supplier, supplier's code), then the buttons and the option boxes.
//
// The routines the field checks, the save and the master catalogue bring (CampoValida,
// Consultar, AltaArticulos, ObtenerDescMaestra, CmdMaestro_Click) are virtual here in their
// least form, so that tests can put theirs in place.

#include "articles/EstadoArtAlta.h"
#include "platform/db/Recordset.h"

#include <QDialog>
#include <QImage>
#include <QString>
#include <QStringList>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace rt {
class StepRunner;
}

namespace articles {

inline constexpr const char* kIniArticulos = "KQ000pr.INI";
inline constexpr const char* kSeccionLimpiar = "LimpiarPantallaDeArticulos";
// Settings of the picture server and of the web search (address without a trailing "/").
inline constexpr const char* kCfgServidorImagenes = "ServidorImagenesArticulos";
inline constexpr const char* kCfgBuscadorWeb = "BuscadorWebArticulos";
inline constexpr const char* kBuscadorWebDefecto = "https://www.google.com";

// The window opened as the voucher form opens it, shown modally: validation mode (DesdeConsulta
// false: the mode, the barcode box, the voucher's list) or menu mode (the mode, the list, the
// barcode box). pAceptar and CodArtNuevo start empty at every opening, so that what an earlier
// opening left never reaches the voucher line.
void MuestraFrmArtAlta(bool DesdeConsulta, const QString& Codigo, const QString& IdLista);

class FrmArtAlta : public QDialog {
  Q_OBJECT

 public:
  // The run's window, loaded (its Load run) when it was not.
  static FrmArtAlta& Ventana();
  static bool Cargada();
  // Unloads the window when it is loaded: saves what Unload saves and discards the controls.
  static void Descarga();

  ~FrmArtAlta() override;

  EstadoArtAlta& estado() const { return estadoArtAlta(); }

  // ---- Controls ----
  QLineEdit* txtFields(int Index) const;
  QLineEdit* TxtDesc(int Index) const;
  QLabel* lblDesc(int Index) const;
  QCheckBox* ChkFields(int Index) const;
  QLabel* lbRubro(int Index) const;
  // The entry box bound to a column (without regard to case); nullptr when none is.
  QLineEdit* Campo(const QString& DataField) const;
  QCheckBox* CampoChk(const QString& DataField) const;

  QLabel* Label1 = nullptr;  // the banner
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* CmdAlta = nullptr;
  QPushButton* CmdConsultar = nullptr;
  QPushButton* CmdCancelar = nullptr;
  QPushButton* CmdMaestro = nullptr;
  QFrame* FramAlta = nullptr;
  QLabel* lblPreciosIva = nullptr;
  QLabel* LblLista = nullptr;
  QLabel* LblProceso = nullptr;
  QLabel* PicLogo = nullptr;
  QLabel* imglogo = nullptr;  // hidden: the picture loaded, its path as tool tip
  QImage imglogoImagen;       // the picture imglogo holds (null: none)
  QPushButton* CmdPegar = nullptr;
  QPushButton* CmdBuscar1 = nullptr;
  QPushButton* CmdGoogle = nullptr;
  QPushButton* CmdQuitar1 = nullptr;
  QCheckBox* ChkBaseMaestra = nullptr;
  QCheckBox* ChkBuscarImagen = nullptr;
  QCheckBox* ChkOrdenDP = nullptr;
  QCheckBox* ChkControlPrecios = nullptr;
  QCheckBox* ChkLimpiar = nullptr;
  QLabel* lblMensaje = nullptr;

  db::Recordset RsArticulo;  // the V_MA_ARTICULOS row found

  // ---- The window ----
  void Form_Load();
  void Form_Activate();
  void Form_Unload();
  void Form_KeyDown(int KeyCode, int Shift);
  void inicializa();
  void PonerCodigo();
  void CmdAlta_Click();
  void cmdCancelar_Click();
  // An option box's value saved at once (the four per operator, ChkLimpiar per workstation).
  void Opcion_Click(QCheckBox* caja);

  // ---- Price, margin and VAT (FrmArtAltaPrecio.cpp) ----
  void CalculaPrecio(const QString& Campo, bool Utilidad);

  // ---- Loading an article (FrmArtAltaCarga.cpp) ----
  void AsignarDatos();
  void AsignarFoto(const QString& Ruta);
  void Escalar_Imagen(const QImage& Img1, QLabel* Destino);

  // ---- Related labels (FrmArtAltaRelacion.cpp) ----
  void VerRelacion();

  // ---- Pictures (FrmArtAltaImagenes.cpp) ----
  void CmdBuscar1_Click();
  void CmdPegar_Click();
  void CmdQuitar1_Click();
  void CmdGoogle_Click();
  void DescargarImagen();
  // The search page's address for a description, and the temporary picture's path.
  QString DireccionBusqueda(const QString& Descripcion) const;
  QString ArchivoTemporal() const;
  bool Descargando() const { return descargando_; }
  // The web search page handed to the desktop's browser.
  virtual void AbreDireccion(const QString& Direccion);
  // Time-outs of the picture download and the catalogue request (tests shorten them).
  void setTiemposDescarga(int conexionMs, int transferenciaMs) {
    conexionMs_ = conexionMs;
    transferenciaMs_ = transferenciaMs;
  }

  // ---- The master catalogue (FrmArtAltaMaestra.cpp) ----
  // The catalogue's description of a barcode (not trimmed), filling the category, brand and
  // unit codes and labels; empty when off, not configured, unknown there or failed. pError
  // true for an empty barcode or one the catalogue lacks, Mensaje then saying which.
  virtual QString ObtenerDescMaestra(const QString& Codigo, bool& pError, QString& Mensaje);
  void CmdMaestro_Click();
  // A GET off the user-interface thread with the window held; false when no whole reply came.
  bool PideDireccion(const QString& Direccion, QByteArray& Cuerpo, long& Estado, QString& Error);

  // ---- Lookup codes from descriptions (ElCodigo.cpp) ----
  // The code of the row of `Tipo` ("v_ta_rubros", "V_TA_TipoArticulo", "v_ta_unidad",
  // "v_ta_familias", "Color", "Talle", "Sexo") that carries the description, made and stored
  // when none does. The description loses its apostrophes, double quotes and commas (a family
  // path: it ends as its last level). `Fallo`, when given, tells whether a row could not be
  // stored or a series had no room (an empty code).
  QString ElCodigo(const QString& Tipo, QString& Descripcion, bool* Fallo = nullptr);

  // ---- The save (FrmArtAltaAlta.cpp) and the update of an existing article ----
  // (FrmArtAltaActualiza.cpp). Any failure sets HayError, after its message.
  virtual void AltaArticulos();
  void ActualizarDatos();
  // Candidates tried for a new code before the search gives up.
  static constexpr int kIntentosCodigo = 1000;

  // ---- Field checks (FrmArtAltaValida.cpp) ----
  // The rule of the box's DataField; HayError and its message when it fails.
  void CampoValida(QLineEdit& Texto);
  void EnfocaProveedor();
  // The [F5] lookup of the box that last had the focus (IndiceFoco).
  void Consultar();
  void txtFields_GotFocus(QLineEdit& Caja);
  void txtFields_LostFocus(QLineEdit& Caja, Qt::FocusReason Motivo);
  void txtFields_KeyDown(QLineEdit& Caja, int KeyCode, int Shift);

 protected:
  explicit FrmArtAlta(QWidget* parent = nullptr);
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;  // Esc is the window's key, never QDialog's
  bool eventFilter(QObject* watched, QEvent* event) override;

  friend struct EstadoArtAlta;

 private:
  // ---- Pieces of the field checks ----
  // The box bound to the column; a missing one raises 340, which the checks pass over.
  QLineEdit& CajaRequerida(const QString& DataField) const;
  void ConectaCajas();
  void ReglaCodigo(QLineEdit& Texto, rt::StepRunner& paso);
  bool BuscaPorCodigoBarra(const QString& Codigo, db::Recordset* Rs);
  void ReglaTasa(QLineEdit& Texto, QString& Mensaje);
  void ReglaImporte(QLineEdit& Texto, QString& Mensaje, rt::StepRunner& paso);
  void ReglaTabla(QLineEdit& Texto, rt::StepRunner& paso);
  void ReglaProveedor(QLineEdit& Texto, QString& Mensaje, rt::StepRunner& paso);
  void ReglaCodigoProveedor(QLineEdit& Texto, rt::StepRunner& paso);

  // ---- Pieces of the save ----
  // The price columns of the sale class and (retail mode) of the supplier's; false, after the
  // message, when a class is not 1 to 8 or both are the same column.
  bool ClasesDePrecio(QString& ColumnaVenta, QString& ColumnaProveedor);
  // Category, brand and unit codes and descriptions (the update derives every code from its
  // description); false when a row could not be stored.
  bool CodigosAuxiliares(QString (&Codigos)[3], QString (&Descripciones)[3], bool DesdeDescripcion);
  bool FilasAuxiliares(const QString (&Codigos)[3], const QString (&Descripciones)[3]);
  QString SiguienteCodigoArticulo();
  QStringList SentenciasAlta(const QString& Codigo, const QString& CodigoBarra, const QString& Descripcion,
                             const QString (&Codigos)[3], const QString& ColumnaVenta, const QString& ColumnaProveedor);
  QStringList SentenciasActualiza(const QString& Codigo, const QString& ColumnaVenta, const QString& ColumnaProveedor);
  // The picture stored (or removed) for the committed row, and the row replicated.
  void GuardaImagen(const QString& Codigo);
  void Replica(const QString& Codigo);
  // The code as a scale barcode: DigitosEan digits, zeros on the left.
  QString CodigoBalanza(const QString& Codigo) const;

  void construye();
  void construyeCampos(QWidget* marco);
  void construyeDerecha();
  void conecta();
  QWidget* control(const QString& nombre, int indice) const;

  bool cargado_ = false;
  bool descargando_ = false;
  int conexionMs_ = 10000;
  int transferenciaMs_ = 30000;
};

}  // namespace articles
