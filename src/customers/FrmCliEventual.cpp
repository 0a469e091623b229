/*
 * Builds and runs the customer dialog: one text box per entry of a field table, checked against
 * lookup tables, then handed to the account-creating routine. The event filter on the boxes drives
 * it, keeping in `actual_` the last box entered and in `revisado_` whether its value has been
 * checked since. Function keys, buttons and the code-search popup lead to the same handlers, and a
 * value picked in a search is checked as if Enter had been pressed. The AFIP lookup fills several
 * boxes at once and then checks the coded ones again. Callers read the outcome from `Aceptar` and
 * `gCodigo`.
 */
#include "customers/FrmCliEventual.h"

#include "common/BuscaCodigo.h"
#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/StepRunner.h"
#include "customers/AgregarCliente.h"
#include "customers/ModCuitAFIP.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Cuit.h"
#include "lookup/Def_QConsulta.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>

#include <array>
#include <optional>

namespace customers {

namespace {

// One box of the form. The constructor turns the entries into widgets in array order, so an
// entry's position also becomes its index in the "txtFields" group.
struct CampoEventual {
  const char* dataField;
  const char* etiqueta;
  // The most characters the box accepts; 13 is just enough for a document written 2 + "-" + 8 +
  // "-" + 1.
  int largo;
  // Kept as the box's tag. A box without one gets no F5 lookup and no selection of its text on
  // entry.
  const char* tabla;  // the lookup table (tag), "" for none
  // Must agree with the label numbers written out in CampoValida and fallaPadron: 0 document type,
  // 1 province, 3 VAT condition.
  int detalle;        // the description label's index, -1 for none
  const char* ayuda;  // the tooltip, "" for none
};

// In the order they stand, with their captions.
const std::array<CampoEventual, 11> kCampos = {{
    {"NUMERO_DOCUMENTO", "CUIT / DNI", 13, "", -1, "Número de Documento"},
    {"CONTACTO", "Nombre", 150, "", -1, ""},
    {"FANTASIA", "Fantasia", 150, "", -1, ""},
    {"CALLE", "Domicilio", 150, "", -1, "Calle"},
    {"LOCALIDAD", "Localidad", 150, "", -1, "Localidad"},
    {"CPOSTAL", "CP", 4, "ta_codigospostales", -1, ""},
    {"PROVINCIA", "Codigo Prov.", 4, "TA_ESTADOS", 1, ""},
    {"IVA", "Cond. de IVA:", 4, "TA_CONDIVA", 3, "Condición de I.V.A."},
    {"DOCUMENTOTIPO", "Tipo Doc.", 4, "TA_TIPODOCUMENTO", 0, ""},
    {"MAIL", "E - MAIL.........:", 150, "", -1, "EMAIL"},
    {"FAX", "Tel / Celular..:", 150, "", -1, "Celular"},
}};

using common::es;

// Stands for "nothing to show" in both the description labels and the status line.
const QString kNada = QStringLiteral("...");

// The Descripcion of the row of `tabla` whose code, fitted as the table keeps it, is `codigo`;
// nullopt when there is none.
std::optional<QString> descripcion(const QString& tabla, const QString& columna, const QString& codigo) {
  // Only the value is quoted as a literal; table and column go into the statement as they come, so
  // callers pass fixed names.
  QString sql = QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" with(nolock) WHERE LTRIM(RTRIM(") + columna +
                      QStringLiteral(")) = ") + db::textLiteral(codigo.trimmed());
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  std::optional<QString> r;
  // A row whose description is empty still yields a value, so the code counts as existing; only a
  // missing row or a closed recordset leaves nullopt.
  if (rs.State() != db::adStateClosed && !rs.EOF()) r = db::fieldText(rs, "Descripcion", db::Blanks::Kept, db::Absent::Empty);
  data::gDB().CierraRecordset(rs);
  return r;
}

// `hallado` tells a known postal code with empty columns from an unknown one.
struct CodigoPostal {
  bool hallado = false;
  QString localidad, provincia;
};

CodigoPostal codigoPostal(const QString& cp) {
  CodigoPostal r;
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM ta_codigospostales with(nolock) WHERE LTRIM(RTRIM(cp)) = ") +
                db::textLiteral(cp.trimmed());
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  if (rs.State() != db::adStateClosed && !rs.EOF()) {
    r.hallado = true;
    r.localidad = db::fieldText(rs, "Localidad", db::Blanks::Trimmed, db::Absent::Empty);
    // The province keeps its blanks here, unlike the locality; callers that need it bare trim it
    // themselves.
    r.provincia = db::fieldText(rs, "idProvincia", db::Blanks::Kept, db::Absent::Empty);
  }
  data::gDB().CierraRecordset(rs);
  return r;
}

}  // namespace

// ---- The code-search box's source ----

namespace {
// Table and column names that go unquoted into the search statement; they are taken from here and
// not from the text the caller passes.
struct TablaBusqueda {
  const char* tabla;
  const char* codigo;
  const char* descripcion;
};
// Postal codes are not listed, so typing in that box offers no popup rows; they are looked up with
// F5 instead.
const TablaBusqueda kBusquedas[] = {
    {"TA_ESTADOS", "Codigo", "Descripcion"},
    {"TA_CONDIVA", "Codigo", "Descripcion"},
    {"TA_TIPODOCUMENTO", "Codigo", "Descripcion"},
};
// Returns a pointer into the static array, valid for the whole run, or nullptr for a table that
// cannot be searched.
const TablaBusqueda* tablaBusqueda(const QString& t) {
  for (const TablaBusqueda& b : kBusquedas)
    if (es(t.trimmed(), b.tabla)) return &b;
  return nullptr;
}
}  // namespace

bool FuenteBusquedaCliente::puedeBuscar(const QString& tabla) const { return tablaBusqueda(tabla) != nullptr; }

// Gives at most 50 code and description pairs, ordered by code. An unlisted table gives an empty
// list without touching the database.
std::vector<ui::FuenteBusquedaCodigo::Fila> FuenteBusquedaCliente::busca(const QString& tabla, const QString& texto,
                                                                         const QString&) {
  std::vector<Fila> filas;
  const TablaBusqueda* t = tablaBusqueda(tabla);
  if (!t) return filas;
  const QString codigo = QLatin1String(t->codigo), desc = QLatin1String(t->descripcion);
  QString sql = QStringLiteral("SELECT TOP 50 ") + codigo + QStringLiteral(", ") + desc + QStringLiteral(" FROM ") +
                QLatin1String(t->tabla) + QStringLiteral(" with(nolock)");
  // The typed text is matched as a prefix of either column: "Bu" gives the pattern Bu%, which
  // finds a description "Buenos Aires" as well as any code starting that way. Without text there
  // is no WHERE and the first 50 codes come back.
  if (!texto.isEmpty()) {
    const QString patron = db::textLiteral(texto + QLatin1Char('%'));
    sql += QStringLiteral(" WHERE LTRIM(") + codigo + QStringLiteral(") LIKE ") + patron + QStringLiteral(" OR ") + desc +
           QStringLiteral(" LIKE ") + patron;
  }
  sql += QStringLiteral(" ORDER BY ") + codigo;
  db::Recordset rs;
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  // Columns are read by position, so the SELECT must keep the code first and the description
  // second.
  for (; rs.State() != db::adStateClosed && !rs.EOF(); rs.MoveNext())
    filas.push_back({rt::toText(helper::utiles().ValorCampo(rs.value(0))).trimmed(),
                     rt::toText(helper::utiles().ValorCampo(rs.value(1))).trimmed()});
  data::gDB().CierraRecordset(rs);
  return filas;
}

// ---- The window ----

FrmCliEventual::FrmCliEventual(QWidget* parent) : QDialog(parent), fuente_(std::make_unique<FuenteBusquedaCliente>()) {
  setObjectName(QStringLiteral("FrmCliEventual"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* grilla = new QGridLayout(this);
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  // `fila` is the next free grid row. It runs behind `indice`, because the postal code takes a box
  // index but no row of its own.
  int fila = 0;
  int indice = 0;
  for (const CampoEventual& c : kCampos) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QLatin1String(c.dataField));
    ui::setDataField(caja, QLatin1String(c.dataField));
    ui::setTag(caja, QLatin1String(c.tabla));
    caja->setMaxLength(c.largo);
    if (*c.ayuda) caja->setToolTip(QString::fromUtf8(c.ayuda));
    registro.add(caja, QStringLiteral("txtFields"), indice++);
    caja->installEventFilter(this);
    const bool cp = QLatin1String(c.dataField) == QLatin1String("CPOSTAL");
    const bool localidad = QLatin1String(c.dataField) == QLatin1String("LOCALIDAD");
    if (!cp) grilla->addWidget(new QLabel(QString::fromUtf8(c.etiqueta), this), fila, 0);
    // The postal code shares the locality's row, hence `fila - 1` and the jump past `++fila`. This
    // holds only while CPOSTAL comes straight after LOCALIDAD in kCampos, whose box spans one
    // column instead of three to leave room.
    if (cp) {
      grilla->addWidget(new QLabel(QString::fromUtf8(c.etiqueta), this), fila - 1, 2);
      grilla->addWidget(caja, fila - 1, 3);
      continue;
    }
    grilla->addWidget(caja, fila, 1, 1, localidad ? 1 : 3);
    if (c.detalle >= 0) {
      auto* l = new QLabel(kNada, this);
      l->setObjectName(QStringLiteral("lblDetalle%1").arg(c.detalle));
      detalles_[c.detalle] = l;
      grilla->addWidget(l, fila, 4);
    }
    if (QLatin1String(c.dataField) == QLatin1String("NUMERO_DOCUMENTO")) {
      CmdValidaCuit = new QPushButton(QStringLiteral("[F7] &Obtener Datos AFIP"), this);
      CmdValidaCuit->setObjectName(QStringLiteral("CmdValidaCuit"));
      grilla->addWidget(CmdValidaCuit, fila, 4);
    }
    if (QLatin1String(c.dataField) == QLatin1String("MAIL")) {
      CmdConstancia = new QPushButton(QStringLiteral("Descargar constancia inscripcion"), this);
      CmdConstancia->setObjectName(QStringLiteral("CmdConstancia"));
      grilla->addWidget(CmdConstancia, fila, 4);
    }
    ++fila;
  }
  auto* botones = new QGridLayout;
  const auto boton = [&](const char* nombre, const QString& texto, int col) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    // Keeps Enter, which the boxes use to move on, from pressing one of these buttons.
    b->setAutoDefault(false);
    botones->addWidget(b, 0, col);
    return b;
  };
  CmdEventual = boton("CmdEventual", QStringLiteral("[F3] Cliente Eventual"), 0);
  CmdAceptar = boton("CmdAceptar", QStringLiteral("[F2] Cliente Habitual"), 1);
  cmdConsultar = boton("cmdConsultar", QStringLiteral("[F5]  Consultar"), 2);
  CmdCancelar = boton("CmdCancelar", QStringLiteral("[ESC] &Cancelar"), 3);
  grilla->addLayout(botones, fila++, 0, 1, 5);
  LblProceso = new QLabel(kNada, this);
  LblProceso->setObjectName(QStringLiteral("LblProceso"));
  LblProceso->setAlignment(Qt::AlignCenter);
  QFont f = LblProceso->font();
  f.setBold(true);
  f.setPointSizeF(f.pointSizeF() * 1.25);
  LblProceso->setFont(f);
  grilla->addWidget(LblProceso, fila, 0, 1, 5);
  BusquedaCodigo1 = new ui::CodeSearchPopup(this);
  BusquedaCodigo1->setObjectName(QStringLiteral("BusquedaCodigo1"));
  // The window owns the source through `fuente_`; the popup is handed a bare pointer.
  BusquedaCodigo1->setFuente(fuente_.get());
  BusquedaCodigo1->hide();
  connect(BusquedaCodigo1, &ui::CodeSearchPopup::Elegido, this, [this] {
    QLineEdit* caja = actual_;
    if (!caja) return;
    caja->setText(BusquedaCodigo1->CodigoElegido().trimmed());
    // Focus comes first: entering the box clears `revisado_`, and comoEnter then sets it. The
    // other way round the value would be checked a second time on leaving.
    caja->setFocus();
    comoEnter(*caja);
    BusquedaCodigo1->hide();
  });
  connect(BusquedaCodigo1, &ui::CodeSearchPopup::LostFocus, this, [this] { BusquedaCodigo1->hide(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdEventual, &QPushButton::clicked, this, [this] { CmdEventual_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { Consultar(); });
  connect(CmdValidaCuit, &QPushButton::clicked, this, [this] { CmdValidaCuit_Click(); });
  connect(CmdConstancia, &QPushButton::clicked, this, [this] { CmdConstancia_Click(); });
  connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

  // Opening: centred, the VAT condition "1" checked, the buttons' texts and the settings' rule.
  helper::utiles().CentraFormulario(*this);
  // Checking the VAT condition also fills in the document type, so a new form starts with both.
  QLineEdit* iva = Campo(QStringLiteral("IVA"));
  iva->setText(QStringLiteral("1"));
  CampoValida(*iva);
  setWindowTitle(QStringLiteral("Cliente | Cliente Eventual"));
  CmdEventual->setVisible(true);
  CmdEventual->setEnabled(true);
  // Runs after the VAT check so that its message is the one left in the status line.
  aplicaAltaSoloEventuales();
}

FrmCliEventual::~FrmCliEventual() = default;

// Finds a box by its data field, ignoring case. Most callers use the result without testing it, so
// the names they pass must be ones in kCampos.
QLineEdit* FrmCliEventual::Campo(const QString& DataField) const {
  for (QLineEdit* c : findChildren<QLineEdit*>())
    if (ui::DataField(c).compare(DataField, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

QLabel* FrmCliEventual::lblDetalle(int indice) const { return indice >= 0 && indice < 4 ? detalles_[indice] : nullptr; }

DatosCliente FrmCliEventual::Datos() const {
  // The values below are matched to DatosCliente by position. All its members are texts, so a
  // swapped pair would still compile and put data in the wrong column.
  const auto v = [this](const char* c) { return Campo(QLatin1String(c))->text(); };
  return DatosCliente{v("CONTACTO"), v("FANTASIA"), v("CALLE"),     v("LOCALIDAD"),        v("CPOSTAL"), v("PROVINCIA"),
                      v("IVA"),      v("DOCUMENTOTIPO"), v("NUMERO_DOCUMENTO"), v("MAIL"), v("FAX")};
}

// Only ever disables the button. It is called again at each activation of the window, so a setting
// turned on meanwhile takes effect, while one turned off needs a new dialog.
void FrmCliEventual::aplicaAltaSoloEventuales() {
  if (es(data::Cfg(QStringLiteral("AltaClientesSoloEventuales")).trimmed(), "SI")) {
    CmdAceptar->setEnabled(false);
    estado(QStringLiteral("segun configuracion NO PERMITIDO ALTA DE CLIENTE HABITUAL"));
  }
}

void FrmCliEventual::estado(const QString& texto) {
  LblProceso->setText(texto);
  // Draws the text at once; the slow calls that often follow keep the event loop from painting it.
  LblProceso->repaint();
}

// Checks one box and refreshes what depends on it. Empty values pass, as do fields without a
// branch here; false means a code was not found in its table, and the reason is then in the status
// line.
bool FrmCliEventual::CampoValida(QLineEdit& Caja) {
  invalido_ = false;
  const QString columna = ui::DataField(&Caja);
  const QString valor = Caja.text().trimmed();
  // Shared ending of the table checks: a description goes to its label, while nullopt resets the
  // label, marks the box invalid and shows the message.
  const auto marca = [this](int detalle, const std::optional<QString>& d, const QString& mensaje) {
    if (d) {
      detalles_[detalle]->setText(*d);
      return;
    }
    detalles_[detalle]->setText(kNada);
    invalido_ = true;
    estado(mensaje);
  };
  if (es(columna, "PROVINCIA")) {
    if (!valor.isEmpty())
      marca(1, descripcion(QStringLiteral("TA_ESTADOS"), QStringLiteral("Codigo"), valor),
            QStringLiteral("La Provincia ingresada no existe"));
  } else if (es(columna, "IVA")) {
    if (valor.isEmpty()) {
      detalles_[3]->setText(kNada);
    } else {
      const std::optional<QString> d = descripcion(QStringLiteral("TA_CONDIVA"), QStringLiteral("Codigo"), valor);
      marca(3, d, QStringLiteral("La condicion de Iva ingresada no existe"));
      // A valid VAT condition overwrites the document type, even one typed by hand: "3" gives type
      // "3", any other code gives the CUIT type.
      if (d)
        Campo(QStringLiteral("DOCUMENTOTIPO"))
            ->setText(valor == u"3" ? QStringLiteral("3") : lookup::ObtieneTipoDocumentoCuit().trimmed());
    }
  } else if (es(columna, "CPOSTAL")) {
    if (!valor.isEmpty()) {
      const CodigoPostal cp = codigoPostal(valor);
      // Fills in only what the user left blank, and an unknown postal code is not an error.
      if (cp.hallado) {
        QLineEdit* localidad = Campo(QStringLiteral("LOCALIDAD"));
        if (localidad->text().trimmed().isEmpty() && !cp.localidad.isEmpty()) localidad->setText(cp.localidad);
        QLineEdit* provincia = Campo(QStringLiteral("PROVINCIA"));
        if (provincia->text().trimmed().isEmpty()) provincia->setText(cp.provincia);
      }
    }
  } else if (es(columna, "DOCUMENTOTIPO")) {
    if (valor.isEmpty()) detalles_[0]->setText(kNada);
    else
      marca(0, descripcion(QStringLiteral("TA_TIPODOCUMENTO"), QStringLiteral("Codigo"), valor),
            QStringLiteral("El tipo de documento ingresado no existe"));
  }
  return !invalido_;
}

void FrmCliEventual::comoEnter(QLineEdit& caja) {
  // Set before the check, because a valid value may move the focus on and the focus-out handler
  // would otherwise check it again.
  revisado_ = true;
  if (CampoValida(caja)) common::gTexto().ClsKeyDown(ui::vbKeyReturn);
}

bool FrmCliEventual::ConsultaPadron(const QString& Cuit, Contribuyente& Datos, QString& Error) {
  bool fallo = false;
  Datos.Cuit = Cuit;
  consultaPadronContribuyentesAFIP(Cuit, Datos.Nombre, Datos.Calle, Datos.Localidad, Datos.CodigoPostal, Datos.Provincia,
                                   Datos.Iva, fallo, Error);
  return !fallo;
}

void FrmCliEventual::fallaPadron(const QString& texto) {
  // A label paints its palette's window colour only when it fills its own background.
  LblProceso->setAutoFillBackground(true);
  QPalette p = LblProceso->palette();
  p.setColor(QPalette::Window, Qt::white);
  LblProceso->setPalette(p);
  estado(texto);
  detalles_[3]->setText(kNada);
  detalles_[0]->setText(kNada);
  // Without an error text the labels are still reset, but no box is shown.
  if (!texto.isEmpty()) ui::MsgBox(texto, ui::vbInformation + ui::vbOKOnly, QStringLiteral("Atencion"));
}

void FrmCliEventual::CmdValidaCuit_Click() {
  common::StepRunner paso(QStringLiteral("CMDVALIDACUIT"));
  paso.ejecuta([&] {
    paso([&] { estado(QStringLiteral("Procesando...")); });
    QString numero;
    // This and `bien` start false, so a step that ends without assigning them leads to the
    // refusal.
    bool valido = false;
    paso([&] {
      numero = Campo(QStringLiteral("NUMERO_DOCUMENTO"))->text();
      // Eight characters once the dots are gone means type "3", anything else type "1":
      // "12.345.678" gives "3", "20-12345678-3" gives "1". The dots are removed from a copy, so
      // `numero` is validated as typed.
      const QString tipo = QString(numero).remove(QLatin1Char('.')).size() == 8 ? QStringLiteral("3") : QStringLiteral("1");
      valido = lookup::ValidaCuit(numero, tipo);
    });
    if (!valido) {
      estado(QStringLiteral("El Cuit Informado no es válido!"));
      return;
    }
    // The query and the box both get the bare number: "20-12345678-3" becomes "20123456783".
    for (const char* s : {"-", "/", ".", " "}) numero.remove(QLatin1String(s));
    Contribuyente d;
    QString error;
    bool bien = false;
    paso([&] { bien = ConsultaPadron(numero, d, error); });
    if (!bien) {
      fallaPadron(error);
      return;
    }
    paso([&] {
      QLineEdit* contacto = Campo(QStringLiteral("CONTACTO"));
      QLineEdit* fantasia = Campo(QStringLiteral("FANTASIA"));
      // Must come before the name is replaced: the name typed so far moves to an empty trade name
      // instead of being lost.
      if (fantasia->text().trimmed().isEmpty()) fantasia->setText(contacto->text());
      contacto->setText(d.Nombre);
      Campo(QStringLiteral("CALLE"))->setText(d.Calle);
      Campo(QStringLiteral("LOCALIDAD"))->setText(d.Localidad);
      Campo(QStringLiteral("NUMERO_DOCUMENTO"))->setText(numero);
      Campo(QStringLiteral("IVA"))->setText(d.Iva.isEmpty() ? QStringLiteral("3") : d.Iva);
      Campo(QStringLiteral("DOCUMENTOTIPO"))->setText(lookup::ObtieneTipoDocumentoCuit().trimmed());
      Campo(QStringLiteral("PROVINCIA"))->setText(CodProvincia(d.Provincia));
      Campo(QStringLiteral("CPOSTAL"))->setText(d.CodigoPostal.trimmed());
    });
    paso([&] {
      // The document type goes last, because checking the VAT condition rewrites it and its label
      // must describe the final value.
      for (const char* c : {"PROVINCIA", "IVA", "DOCUMENTOTIPO"}) CampoValida(*Campo(QLatin1String(c)));
      // The postal code is checked only to supply a locality the query did not give.
      if (!Campo(QStringLiteral("CPOSTAL"))->text().trimmed().isEmpty() && Campo(QStringLiteral("LOCALIDAD"))->text().isEmpty())
        CampoValida(*Campo(QStringLiteral("CPOSTAL")));
    });
    paso([&] { estado(kNada); });
  });
}

QString FrmCliEventual::DireccionConstancia() const {
  QString host = data::Cfg(QStringLiteral("HostConstanciaAFIP")).trimmed();
  if (host.isEmpty()) host = QStringLiteral("seti.afip.gob.ar");
  const QString numero = Campo(QStringLiteral("NUMERO_DOCUMENTO"))->text().trimmed();
  return QStringLiteral("https://") + host + QStringLiteral("/padron-puc-constancia-internet/ConsultaConstanciaAction.do?") +
         QString::fromLatin1(QUrl::toPercentEncoding(numero));
}

void FrmCliEventual::CmdConstancia_Click() {
  // A failure to open the document is passed over, and the form stays as it was.
  rt::pasaPorAlto<rt::TodaFalla>([&] { helper::sistema().AbreDocumento(DireccionConstancia()); });
}

void FrmCliEventual::AgregarCliente(bool ConsFinal) { customers::AgregarCliente(Datos(), ConsFinal, gCodigo); }

void FrmCliEventual::CmdAceptar_Click() {
  // F2 arrives here through Form_KeyDown without going through the button, so the disabled state
  // has to be tested by hand.
  if (!CmdAceptar->isEnabled()) return;
  Aceptar = true;
  AgregarCliente(false);
  hide();
  done(QDialog::Accepted);
}

// The shared occasional account under the key the voucher form reads it by
// ("CuentaConsunmidorFinal", as the installations have it); an older "CUENTACONSUMIDORFINAL"
// still counts.
QString CuentaConsumidorFinal() {
  const QString cuenta = data::Cfg(QStringLiteral("CuentaConsunmidorFinal")).trimmed();
  return cuenta.isEmpty() ? data::Cfg(QStringLiteral("CUENTACONSUMIDORFINAL")).trimmed() : cuenta;
}

void FrmCliEventual::CmdEventual_Click() {
  // The shared account is created only while no setting names one. Its code is then saved, so
  // later uses skip this block; with an empty code nothing is saved and the next use tries again.
  if (CuentaConsumidorFinal().isEmpty()) {
    AgregarCliente(true);
    if (!gCodigo.isEmpty()) {
      data::GrabaCfg(QStringLiteral("CuentaConsunmidorFinal"), rt::Value(gCodigo), QString(), false, QStringLiteral("DATOS"));
      // The new account is handed over through the setting, so `gCodigo` does not present it as a
      // customer chosen here.
      gCodigo.clear();
    }
  }
  Aceptar = true;
  hide();
  done(QDialog::Accepted);
}

void FrmCliEventual::CmdCancelar_Click() {
  Aceptar = false;
  done(QDialog::Rejected);
}

// Qt sends Escape and the window's close button here, so they clear `Aceptar` too.
// CmdCancelar_Click ends with done() and not reject(), which would call itself without end.
void FrmCliEventual::reject() { CmdCancelar_Click(); }

void FrmCliEventual::Consultar() {
  common::StepRunner paso(QStringLiteral("Consultar"));
  paso.ejecuta([&] {
    paso([&] { BusquedaCodigo1->hide(); });
    // The box last entered. Leaving a box does not clear it, so the lookup still knows its target
    // when the button has taken the focus.
    QLineEdit* caja = actual_;
    if (!caja) return;
    QString tabla = ui::Tag(caja).trimmed();
    if (tabla.isEmpty()) return;
    QString descripcionCampos, clave, adicional, where;
    paso([&] { lookup::DefineQConsulta(tabla, descripcionCampos, clave, adicional, true, where); });
    // No key came back, so the box keeps its text.
    if (clave.trimmed().isEmpty()) return;
    paso([&] { caja->setText(clave.trimmed()); });
    if (es(ui::Tag(caja).trimmed(), "ta_codigospostales")) {
      paso([&] {
        const CodigoPostal cp = codigoPostal(clave);
        if (cp.hallado) {
          // A postal code picked from the list replaces province and locality even when filled,
          // whereas a typed one only completes blanks.
          QLineEdit* provincia = Campo(QStringLiteral("PROVINCIA"));
          provincia->setText(cp.provincia.trimmed());
          CampoValida(*provincia);
        }
        Campo(QStringLiteral("LOCALIDAD"))->setText(adicional);
      });
    }
    paso([&] {
      caja->setFocus();
      comoEnter(*caja);
    });
  });
}

// Returns true when the key was one of the form's, so that the caller stops it there. F2, F3, F5
// and F7 are written as offsets from F1.
bool FrmCliEventual::Form_KeyDown(int KeyCode) {
  const bool busqueda = !BusquedaCodigo1->isHidden();
  switch (KeyCode) {
    case ui::vbKeyF1 + 1:
      CmdAceptar_Click();
      return true;
    case ui::vbKeyF1 + 2:
      CmdEventual_Click();
      return true;
    case ui::vbKeyF1 + 4:
      // With the popup open, its current code goes into the box first, and the lookup starts from
      // there.
      if (busqueda && actual_) actual_->setText(BusquedaCodigo1->CodigoF5());
      Consultar();
      return true;
    case ui::vbKeyF1 + 6:
      CmdValidaCuit_Click();
      return true;
    default:
      return false;
  }
}

bool FrmCliEventual::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) aplicaAltaSoloEventuales();
  // Serves keys pressed while a button has the focus; for the boxes the event filter handles them
  // first and stops them.
  if (e->type() == QEvent::KeyPress && Form_KeyDown(ui::keyCodeOf(*static_cast<QKeyEvent*>(e)))) return true;
  return QDialog::event(e);
}

bool FrmCliEventual::eventFilter(QObject* watched, QEvent* ev) {
  auto* caja = qobject_cast<QLineEdit*>(watched);
  if (!caja || ui::DataField(caja).isEmpty()) return QDialog::eventFilter(watched, ev);
  // Errors in the boxes' events are passed over.
  bool comido = false;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    switch (ev->type()) {
      case QEvent::FocusIn:
        actual_ = caja;
        revisado_ = false;
        // Boxes with a lookup table get their text selected, so typing replaces the old code.
        if (!ui::Tag(caja).trimmed().isEmpty()) caja->setSelection(0, int(caja->text().trimmed().size()));
        break;
      case QEvent::FocusOut:
        caja->setStyleSheet(QStringLiteral("color: black; background: white;"));
        // A popup such as the context menu takes the focus only for a moment and does not count as
        // leaving. The result is not used: a wrong code shows its message but does not hold the
        // user in the box.
        if (!revisado_ && static_cast<QFocusEvent*>(ev)->reason() != Qt::PopupFocusReason) {
          revisado_ = true;
          CampoValida(*caja);
        }
        break;
      case QEvent::KeyPress: {
        auto* k = static_cast<QKeyEvent*>(ev);
        const int codigo = ui::keyCodeOf(*k);
        if (Form_KeyDown(codigo)) {
          comido = true;
          break;
        }
        // Stopped here so that the dialog's own Escape handling does not cancel a second time.
        if (codigo == ui::vbKeyEscape) {
          CmdCancelar_Click();
          comido = true;
          break;
        }
        // The text before the key takes effect; the release handler stores the text after it,
        // giving the popup both.
        BusquedaCodigo1->TextoKeyDown = caja->text();
        // Keys that finish a box are checked first and passed on only if the value is valid, so a
        // wrong code keeps the focus.
        if (common::gTexto().ClsValidar(codigo)) {
          revisado_ = true;
          if (CampoValida(*caja)) common::gTexto().ClsKeyDown(codigo);
          comido = true;
          break;
        }
        if (!k->text().isEmpty()) {
          int ascii = k->text().at(0).unicode();
          common::gTexto().ClsDatosOk(*caja, ascii);
          // A character set to 0 has been refused and must not reach the box.
          if (ascii == 0) comido = true;
        }
        break;
      }
      case QEvent::KeyRelease: {
        if (es(ui::DataField(caja), "CPOSTAL")) break;
        auto* k = static_cast<QKeyEvent*>(ev);
        BusquedaCodigo1->TextoBusqueda = caja->text();
        common::BuscaCodigoTabla(*BusquedaCodigo1, *caja, ui::keyCodeOf(*k), QStringLiteral("0"));
        break;
      }
      default:
        break;
    }
  });
  // Anything not consumed continues to the box, including events whose handling failed before
  // `comido` was set.
  return comido || QDialog::eventFilter(watched, ev);
}

}  // namespace customers
