#include "voucher/scale/FrmPesaje.h"

#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/scale/Balanza.h"
#include "voucher/scale/EtiquetaBalanza.h"

#include "common/Balanza.h"
#include "common/Codigos.h"
#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/ExisteArticulo.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/serial/LectorSerie.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/FrmMsgBox.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QTime>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace voucher {

namespace col = common::ColArticulo;

namespace {

int pasa(rt::RuntimeError&) { return rt::kRespuestaIgnorar; }

QString leeIni(const QString& clave, const QString& defecto) {
  return helper::archivoIni().LeeIni(QLatin1String(common::ArchivoConfigBalanza), QLatin1String(common::kSeccionBalanza),
                                     clave, defecto);
}

using common::sinBlancos::es;

QPixmap punto(const QColor& color) {
  QPixmap p(16, 16);
  p.fill(color);
  return p;
}

const QString kSqlPesables = QStringLiteral(
    "SELECT IdArticulo, Descripcion FROM V_MA_ARTICULOS WHERE pesable = 1 AND suspendidov = 0 AND suspendido = 0 "
    "ORDER BY IDARTICULO");

}  // namespace

FrmPesaje::FrmPesaje(FrmMvVentas& form) : QDialog(&form), form_(form), MSComm1(std::make_unique<serie::LectorSerie>()) {
  setObjectName(QStringLiteral("FrmPesaje"));
  setWindowTitle(QStringLiteral("Receptor Balanza"));
  construye();
  connect(MSComm1.get(), &serie::LectorSerie::datos, this, [this](const QByteArray& b) { MSComm1_OnComm(kEvRecibido, b); });
  connect(MSComm1.get(), &serie::LectorSerie::cortado, this, [this] { MSComm1_OnComm(kEvEOF); });
  connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

FrmPesaje::~FrmPesaje() = default;

void FrmPesaje::construye() {
  auto* g = new QGridLayout(this);
  const auto caja = [&](const char* nombre, const char* campo) {
    auto* c = new QLineEdit(this);
    c->setObjectName(QLatin1String(nombre));
    ui::setDataField(c, QLatin1String(campo));
    c->installEventFilter(this);
    return c;
  };
  const auto boton = [&](const char* nombre, const QString& texto) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    return b;
  };
  TxtCodigo = caja("TxtCodigo", "IdArticulo");
  ui::setTag(TxtCodigo, QStringLiteral("V_MA_ARTICULOS"));
  TxtCodigo->setMaxLength(100);
  LblDescripcion = new QLabel(this);
  LblDescripcion->setObjectName(QStringLiteral("LblDescripcion"));
  TxtKilos = caja("TxtKilos", "kilos");
  TxtKilos->setText(QStringLiteral("0"));
  CmdAgregar = boton("CmdAgregar", QStringLiteral("AGREGAR [F2]"));
  CmdPesar = boton("CmdPesar", QStringLiteral("&PESAR [F11]"));
  g->addWidget(TxtCodigo, 0, 0);
  g->addWidget(LblDescripcion, 0, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("KILOS"), this), 1, 0);
  g->addWidget(TxtKilos, 1, 1);
  g->addWidget(CmdAgregar, 2, 0);
  g->addWidget(CmdPesar, 2, 1);
  VistaPesajes = new ui::FlexGridView(GrdPesajes, this);
  VistaPesajes->setObjectName(QStringLiteral("GrdPesajes"));
  g->addWidget(VistaPesajes, 3, 0, 1, 3);
  LblEstado = new QLabel(this);
  LblEstado->setObjectName(QStringLiteral("LblEstado"));
  LblImporte = new QLabel(this);
  LblImporte->setObjectName(QStringLiteral("LblImporte"));
  LblTotalParcial = new QLabel(QStringLiteral("Total:  0.00"), this);
  LblTotalParcial->setObjectName(QStringLiteral("LblTotalParcial"));
  g->addWidget(LblEstado, 4, 0, 1, 3);
  g->addWidget(LblImporte, 5, 0);
  g->addWidget(LblTotalParcial, 5, 1, 1, 2);
  LstArticulos = new QListWidget(this);
  LstArticulos->setObjectName(QStringLiteral("LstArticulos"));
  g->addWidget(LstArticulos, 0, 3, 6, 1);
  connect(LstArticulos, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { LstArticulos_Click(i); });
  ChkLecturaAutomatica = new QCheckBox(QStringLiteral("Lectura automatica"), this);
  ChkLecturaAutomatica->setObjectName(QStringLiteral("ChkLecturaAutomatica"));
  ChkImprimeEtiqueta = new QCheckBox(QStringLiteral("Imprimir etiqueta"), this);
  ChkImprimeEtiqueta->setObjectName(QStringLiteral("ChkImprimeEtiqueta"));
  TxtCopias = new QLineEdit(QStringLiteral("1"), this);
  TxtCopias->setObjectName(QStringLiteral("TxtCopias"));
  TxtCopias->setToolTip(QStringLiteral("Copias"));
  ImgOn = new QLabel(this);
  ImgOn->setObjectName(QStringLiteral("ImgOn"));
  ImgOn->setPixmap(punto(Qt::green));
  ImgOff = new QLabel(this);
  ImgOff->setObjectName(QStringLiteral("ImgOff"));
  ImgOff->setPixmap(punto(Qt::red));
  g->addWidget(ChkLecturaAutomatica, 6, 0);
  g->addWidget(ChkImprimeEtiqueta, 6, 1);
  g->addWidget(TxtCopias, 6, 2);
  g->addWidget(ImgOn, 6, 3);
  g->addWidget(ImgOff, 6, 3);
  CmdAceptar = boton("CmdAceptar", QStringLiteral("[F2] Aceptar"));
  CmdConsultar = boton("CmdConsultar", QStringLiteral("[F5] Consultar"));
  CmdSalir = boton("CmdSalir", QStringLiteral("[Esc] Salir"));
  g->addWidget(CmdAceptar, 7, 0);
  g->addWidget(CmdConsultar, 7, 1);
  g->addWidget(CmdSalir, 7, 2);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  connect(CmdAgregar, &QPushButton::clicked, this, [this] { CmdAgregar_Click(); });
  connect(CmdPesar, &QPushButton::clicked, this, [this] { CmdPesar_Click(); });
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdSalir, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(CmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  connect(ChkLecturaAutomatica, &QCheckBox::clicked, this, [this] { ChkLecturaAutomatica_Click(); });
  for (QLineEdit* c : {TxtCodigo, TxtKilos})
    connect(c, &QLineEdit::textChanged, this, [this](const QString& t) {
      if (!t.trimmed().isEmpty()) CmdAgregar->setEnabled(true);
    });
  EstadoBalanza();
}

bool FrmPesaje::Form_Load() {
  if (!es(leeIni(QStringLiteral("USABALANZA"), QStringLiteral("NO")), "SI")) {
    ui::MsgBox(QStringLiteral("Debe configurar la balanza"), ui::vbInformation, QStringLiteral("Atencion"));
    return false;
  }
  rt::StepRunner paso(QStringLiteral("Form_Load"), pasa);
  paso.ejecuta([&] {
    paso([&] { iModelo = int(helper::utiles().TextoALong(leeIni(QStringLiteral("MODELO"), QStringLiteral("0")))); });
    paso([&] { protocolo_.setModelo(iModelo); });
    paso([&] { ChkImprimeEtiqueta->setChecked(es(leeIni(QStringLiteral("IMPRIMEETIQUETA"), QStringLiteral("NO")), "SI")); });
    paso([&] { Timer1->stop(); });
    paso([&] {
      if (es(leeIni(QStringLiteral("USABALANZAAUTOMATICA"), QStringLiteral("NO")), "SI")) {
        ChkLecturaAutomatica->setChecked(true);
        VerLecturaAutomatica();
      } else {
        ChkLecturaAutomatica->setChecked(false);
      }
    });
    paso([&] { AbrirComm(); });
    paso([&] { SolicitarPeso(); });
    paso([&] { InicializaDatos(); });
    paso([&] { Cargarproductos(); });
    paso([&] { TotalizaParcial(); });
  });
  return true;
}

void FrmPesaje::AbrirComm() {
  rt::pasaPorAlto<rt::RuntimeError>([&] { helper::utiles().CentraFormulario(*this); });
  MSComm1->cierra();
  const auto falla = [&](const rt::RuntimeError& e, bool configura) {
    ui::MsgBox(e.description(), ui::vbExclamation);
    if (configura) form_.balanza().frmProps();
  };
  QChar paridad = QLatin1Char('N');
  int baudios = 9600, bitsDatos = 8, flujo = 0, puerto = 1;
  QString parada = QStringLiteral("1");
  try {
    const QString settings = leeIni(QStringLiteral("Settings"), QStringLiteral("9600,n,8,1")).trimmed();
    if (!settings.isEmpty()) {
      const QStringList partes = settings.split(QLatin1Char(','));
      bool ok1 = false, ok2 = false;
      if (partes.size() == 4) {
        baudios = partes[0].trimmed().toInt(&ok1);
        bitsDatos = partes[2].trimmed().toInt(&ok2);
      }
      const QString p = partes.size() == 4 ? partes[1].trimmed().toUpper() : QString();
      if (!ok1 || !ok2 || p.size() != 1 || !QStringLiteral("NEOMS").contains(p))
        throw rt::RuntimeError(380, QStringLiteral("Valor de propiedad no válido: ") + settings);
      paridad = p.at(0);
      parada = partes[3].trimmed();
    }
  } catch (const rt::RuntimeError& e) {
    falla(e, false);
    return;
  }
  try {
    const QString numero = leeIni(QStringLiteral("CommPort"), QStringLiteral("1")).trimmed();
    if (!numero.isEmpty()) {
      bool ok = false;
      puerto = numero.toInt(&ok);
      if (!ok || puerto < 1 || puerto > 16) throw rt::RuntimeError(8002, QStringLiteral("Número de puerto no válido: ") + numero);
    }
    const QString h = leeIni(QStringLiteral("Handshaking"), QStringLiteral("0")).trimmed();
    if (!h.isEmpty()) {
      bool ok = false;
      flujo = h.toInt(&ok);
      if (!ok || flujo < 0 || flujo > 3) throw rt::RuntimeError(380, QStringLiteral("Valor de propiedad no válido: ") + h);
    }
  } catch (const rt::RuntimeError& e) {
    falla(e, false);
    return;
  }
  try {
    MSComm1->abre(serie::dispositivoDePuerto(puerto), baudios, paridad, bitsDatos, parada, flujo);
  } catch (const rt::RuntimeError& e) {
    EstadoBalanza();
    falla(e, true);
  }
  EstadoBalanza();
}

bool FrmPesaje::PuertoAbierto() const { return MSComm1->abierto(); }

void FrmPesaje::EstadoBalanza() {
  const bool abierto = MSComm1 && MSComm1->abierto();
  ImgOn->setVisible(abierto);
  ImgOff->setVisible(!abierto);
}

void FrmPesaje::SolicitarPeso() {
  const QByteArray pedido = PedidoPeso(iModelo);
  if (!pedido.isEmpty() && MSComm1->abierto()) MSComm1->escribe(pedido);
}

void FrmPesaje::CmdPesar_Click() {
  pendiente_ = true;
  for (;;) {
    try {
      SolicitarPeso();
      return;
    } catch (const rt::RuntimeError& e) {
      if (helper::utiles().MuestraError(e, QStringLiteral("cmdpesar_click")) != rt::kRespuestaReintentar) return;
    }
  }
}

void FrmPesaje::MSComm1_OnComm(int evento, const QByteArray& datos) {
  bool leido = false;
  if (evento == kEvRecibido) {
    const ProtocoloBalanza::Lectura l = protocolo_.recibe(datos);
    if (l.peso) {
      TxtKilos->setText(*l.peso);
      leido = true;
    }
    if (l.completa) MSComm1->descarta();
  } else {
    const QString texto = TextoEstado(evento);
    if (!texto.isEmpty()) estado(texto);
  }
  if (pendiente_ && leido) {
    // Cleared first: whatever the add does, this reading is spent.
    pendiente_ = false;
    CmdAgregar_Click();
  }
}

void FrmPesaje::estado(const QString& texto) {
  LblEstado->setText(QStringLiteral("Estado:") + texto + QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
}

void FrmPesaje::VerLecturaAutomatica() {
  if (!ChkLecturaAutomatica->isChecked()) {
    Timer1->stop();
    return;
  }
  int segundos = int(helper::utiles().TextoALong(leeIni(QStringLiteral("USABALANZASEGUNDOS"), QStringLiteral("1"))));
  if (segundos <= 0 || segundos > 9) segundos = 1;
  Timer1->start(segundos * 1000);
}

void FrmPesaje::ChkLecturaAutomatica_Click() { VerLecturaAutomatica(); }

void FrmPesaje::Timer1_Timer() {
  rt::pasaPorAlto<rt::RuntimeError>([&] { SolicitarPeso(); });
}

void FrmPesaje::Cargarproductos() {
  LstArticulos->clear();
  data::DB_Dll& db = data::gDB();
  db::Recordset rs;
  QString sql = kSqlPesables;
  db.AbrirRecordset(sql, rs);
  const helper::ClsUtiles& u = helper::utiles();
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
    const QString codigo = u.RellenaDerecha(db::fieldText(rs, "IdArticulo", db::Blanks::Trimmed), 15);
    const QString desc = u.RellenaDerecha(db::fieldText(rs, "Descripcion"), 45);
    LstArticulos->addItem(codigo + QLatin1Char(' ') + desc + QString(40, QLatin1Char(' ')) + codigo);
  }
  db.CierraRecordset(rs);
}

void FrmPesaje::LstArticulos_Click(QListWidgetItem* item) {
  if (!item) return;
  const QString codigo = item->text().right(15).trimmed();
  TxtCodigo->setText(codigo);
  if (codigo.isEmpty()) return;
  CampoValida(*TxtCodigo);
  TxtKilos->setFocus(Qt::OtherFocusReason);
  CmdAgregar->setEnabled(!TxtKilos->text().trimmed().isEmpty());
}

void FrmPesaje::CmdConsultar_Click() {
  Timer1->stop();
  enConsulta_ = true;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    lookup::Lib_ClsCons3 consulta;
    QString campo = QStringLiteral("idArticulo");
    QString where;
    consulta.ConsultaSearch(kSqlPesables, nullptr, QStringLiteral("idArticulo"), campo, where);
    const QString elegido = rt::CStr(consulta.ValorDevuelto).trimmed();
    if (!elegido.isEmpty()) {
      TxtCodigo->setText(elegido);
      CampoValida(*TxtCodigo);
    }
  });
  enConsulta_ = false;
  if (ChkLecturaAutomatica->isChecked()) VerLecturaAutomatica();
}

bool FrmPesaje::CampoValida(QLineEdit& caja) {
  // The messages below run an event loop of their own: a validation inside one is not run again.
  if (validando_) return !articuloInvalido_;
  validando_ = true;
  const bool valido = validaCodigo(caja);
  validando_ = false;
  return valido;
}

bool FrmPesaje::validaCodigo(QLineEdit& caja) {
  articuloInvalido_ = false;
  if (ui::DataField(&caja).compare(QLatin1String("IdArticulo"), Qt::CaseInsensitive) != 0) return true;
  QString codigo = caja.text().trimmed();
  if (codigo.isEmpty()) return true;
  bool hallado = false;
  db::Recordset rs;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    bool porBarra = false;
    QString desc, unidad, lote;
    double cantidad = 0;
    rt::Money etiqueta;
    int16_t aviso = 0;
    hallado = lookup::ExisteArticulo(codigo, rs, true, porBarra, desc, QString(), unidad, QString(), cantidad, etiqueta,
                                     lote, QString(), aviso);
  });
  if (!hallado) {
    caja.clear();
    LblDescripcion->setText(QStringLiteral("INEXTISTENTE!!!!"));
    ui::MuestraMensajeTemporal(QStringLiteral("El articulo no existe"), QStringLiteral("ATENCION"), 2);
    articuloInvalido_ = true;
    caja.setFocus(Qt::OtherFocusReason);
    return false;
  }
  LblDescripcion->setText(db::fieldText(rs, "Descripcion", db::Blanks::Trimmed));
  if (rt::CLng(rs.Fields(QStringLiteral("pesable")).Value().isNull() ? rt::Value(0) : rs.Fields(QStringLiteral("pesable")).Value()) == 0) {
    ui::MuestraMensajeTemporal(QStringLiteral("El articulo elegido no es pesable"), QStringLiteral("ATENCION"), 5);
    articuloInvalido_ = true;
    return false;
  }
  return true;
}

void FrmPesaje::InicializaDatos() {
  TxtCodigo->clear();
  TxtKilos->clear();
  GrdPesajes.setCols(3);
  GrdPesajes.setRows(2);
  GrdPesajes.setFixedCols(0);
  GrdPesajes.setTextMatrix(0, 0, QStringLiteral("Sec"));
  GrdPesajes.setTextMatrix(0, 1, QStringLiteral("Articulo"));
  GrdPesajes.setTextMatrix(0, 2, QStringLiteral("kg"));
  GrdPesajes.setColWidth(0, 600);
  GrdPesajes.setColWidth(1, 3500);
  GrdPesajes.setColWidth(2, 1000);
}

void FrmPesaje::CmdAgregar_Click() {
  LblImporte->clear();
  const helper::ClsUtiles& u = helper::utiles();
  const QString codigo = TxtCodigo->text().trimmed();
  const QString peso = TxtKilos->text().trimmed();
  if (codigo.isEmpty() || articuloInvalido_ || u.TextoACurrency(peso) <= rt::Money()) return;
  ui::FlexGrid& g = form_.MSFlexGrid2;
  g.setRow(g.Rows() - 1);
  if (!g.TextMatrix(g.Row(), col::IdArticulo).trimmed().isEmpty()) {
    g.AddItem(QString());
    g.setRow(g.Rows() - 1);
  }
  g.setCol(col::IdArticulo);
  const int fila = g.Row();
  form_.txtEdit2->setDataField(QStringLiteral("IdArticulo"));
  form_.txtEdit2->setText(peso + QLatin1Char('*') + codigo);
  int enter = ui::vbKeyReturn;
  rt::pasaPorAlto<rt::RuntimeError>([&] { form_.grillas().TxtEdit2_KeyDown(enter, 0); });
  estado(g.TextMatrix(fila, col::Descripcion).trimmed());
  LblImporte->setText(common::FmtMoneda(u.TextoACurrency(g.TextMatrix(fila, col::Importe)), 2, true));
  const int r = GrdPesajes.Rows() - 1;
  GrdPesajes.setTextMatrix(r, 0, QString::number(r));
  GrdPesajes.setTextMatrix(r, 1, LblDescripcion->text());
  GrdPesajes.setTextMatrix(r, 2, peso);
  GrdPesajes.AddItem(QString());
  if (ChkImprimeEtiqueta->isChecked()) rt::pasaPorAlto<rt::RuntimeError>([&] { ImprimeEtiquetas(fila); });
  TxtCodigo->clear();
  TxtKilos->clear();
  CmdAgregar->setEnabled(false);
  form_.txtEdit2->clear();
  TotalizaParcial();
  TxtCodigo->setFocus(Qt::OtherFocusReason);
}

void FrmPesaje::ImprimeEtiquetas(int fila) {
  const QString cliente = form_.TextoCaja("cuenta").trimmed() + QStringLiteral(" - ") + form_.TextoCaja("nombre").trimmed();
  const QString pedido = form_.CmbTC->currentText().right(5).trimmed() + form_.TextoCaja("sucursal").trimmed() +
                         form_.TextoCaja("numero").trimmed() + form_.TextoCaja("letra").trimmed();
  const helper::ClsUtiles& u = helper::utiles();
  rt::pasaPorAlto<rt::RuntimeError>([&] { data::GrabaCfg(QStringLiteral("COPIAS_ETIQUETAS_ROMANEO"), rt::Value(TxtCopias->text().trimmed())); });
  int copias = int(std::lround(u.TextoADouble(TxtCopias->text())));
  const double bultos = u.TextoADouble(form_.MSFlexGrid2.TextMatrix(fila, col::CANT_BL));
  if (bultos > 1) copias = int(std::lround(bultos));
  const QString ean = CodigoBarrasEtiqueta(TxtCodigo->text(), TxtKilos->text());
  for (int i = 0; i < copias; ++i) ImprimeEtiquetaBalanza(cliente, pedido, ean);
}

void FrmPesaje::TotalizaParcial() {
  // The voucher's total as the form shows it everywhere (label and status bar): a sum of the
  // lines' "TOTAL" cells would leave out the VAT and perceptions of a voucher of letter A.
  rt::pasaPorAlto<std::exception>([&] { form_.grillas().retotaliza(); });
  const rt::Money total = helper::utiles().TextoACurrency(form_.LblTotal->text());
  LblTotalParcial->setText(QStringLiteral("Total  : ") + common::FmtMoneda(total, 2, true));
}

void FrmPesaje::CmdAceptar_Click() {
  ui::FlexGrid& g = form_.MSFlexGrid2;
  g.AddItem(QString());
  g.setRow(g.Rows() - 1);
  accept();
}

void FrmPesaje::reject() { CmdAceptar_Click(); }

void FrmPesaje::Form_Unload() {
  Timer1->stop();
  if (MSComm1->abierto()) {
    MSComm1->descarta();
    MSComm1->cierra();
  }
}

bool FrmPesaje::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (!caja || (caja != TxtCodigo && caja != TxtKilos)) return QDialog::eventFilter(objeto, evento);
  if (evento->type() == QEvent::FocusIn) {
    // The session's focus colours (cyan when none is set).
    const data::Session& s = data::Session::current();
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, rt::colorFromBgr(s.ColorFondoFoco == 0 ? 0xFFFF00 : s.ColorFondoFoco));
    p.setColor(QPalette::Text, rt::colorFromBgr(s.ColorTextoFoco));
    caja->setPalette(p);
    caja->selectAll();
  } else if (evento->type() == QEvent::FocusOut) {
    QPalette p = caja->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    caja->setPalette(p);
    // Not when a message of the validation itself or another window takes the focus.
    const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
    if (caja == TxtCodigo && !enConsulta_ && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
      CampoValida(*caja);
  } else if (evento->type() == QEvent::KeyPress) {
    const int tecla = ui::keyCodeOf(*static_cast<QKeyEvent*>(evento));
    if (common::gTexto().ClsValidar(tecla)) {
      if (CampoValida(*caja) && !articuloInvalido_) common::gTexto().ClsKeyDown(tecla);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

bool FrmPesaje::Form_KeyDown(int KeyCode) {
  switch (KeyCode) {
    case ui::vbKeyF1 + 1:
      if (helper::utiles().TextoACurrency(TxtKilos->text()) > rt::Money())
        CmdAgregar_Click();
      else
        CmdAceptar_Click();
      return true;
    case ui::vbKeyF1 + 4: CmdConsultar_Click(); return true;
    case ui::vbKeyF1 + 10: CmdPesar_Click(); return true;
    case ui::vbKeyEscape: CmdAceptar_Click(); return true;
    default: return false;
  }
}

// The window's keys win over the shortcuts of the voucher form behind it.
bool FrmPesaje::event(QEvent* evento) {
  if (evento->type() == QEvent::ShortcutOverride) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers() == Qt::NoModifier &&
        (tecla->key() == Qt::Key_F2 || tecla->key() == Qt::Key_F5 || tecla->key() == Qt::Key_F11 || tecla->key() == Qt::Key_Escape)) {
      evento->accept();
      return true;
    }
  }
  return QDialog::event(evento);
}

void FrmPesaje::keyPressEvent(QKeyEvent* evento) {
  if (!Form_KeyDown(ui::keyCodeOf(*evento))) QDialog::keyPressEvent(evento);
}

}  // namespace voucher
