#include "voucher/scale/frmProps.h"

#include "voucher/scale/ProtocoloBalanza.h"

#include "common/Balanza.h"
#include "common/Codigos.h"
#include "common/ControlesPRM.h"
#include "common/Dll_Texto.h"
#include "data/DB_Dll.h"
#include "data/Frm_LoginV.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "lookup/Lib_ClsCons3.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "common/ManejaError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>

namespace voucher {

namespace {

const QString kTitulo = QStringLiteral("Aviso al operador...");

QString leeIni(const QString& clave, const QString& defecto) {
  return helper::archivoIni().LeeIni(QLatin1String(common::ArchivoConfigBalanza), QLatin1String(common::kSeccionBalanza),
                                     clave, defecto);
}

void grabaIni(const QString& clave, const QString& valor) {
  helper::archivoIni().GrabaIni(QLatin1String(common::ArchivoConfigBalanza), QLatin1String(common::kSeccionBalanza), clave,
                                valor);
}

using common::sinBlancos::es;
QString siNo(bool v) { return v ? QStringLiteral("SI") : QStringLiteral("NO"); }

void eligeTexto(QComboBox* lista, const QString& texto) {
  const int i = lista->findText(texto.trimmed());
  if (i >= 0) lista->setCurrentIndex(i);
}

// Each step stands alone: a failing one is passed over.
int pasa(rt::RuntimeError&) { return rt::kRespuestaIgnorar; }

}  // namespace

frmProps::frmProps(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProps"));
  setWindowTitle(QStringLiteral("Propiedades de CommPort"));
  construye();
}

void frmProps::construye() {
  auto* grilla = new QGridLayout(this);
  int fila = 0;
  grilla->addWidget(new QLabel(QStringLiteral("Para realizar cambios debe tener atributos de Administrador"), this), fila, 0, 1, 2);
  LblCambiaUsuario = new QPushButton(QStringLiteral("Click aqui para cambiar de usuario"), this);
  LblCambiaUsuario->setObjectName(QStringLiteral("LblCambiaUsuario"));
  LblCambiaUsuario->setFlat(true);
  grilla->addWidget(LblCambiaUsuario, fila++, 2, 1, 2);
  connect(LblCambiaUsuario, &QPushButton::clicked, this, [this] {
    data::Frm_LoginV login(this);
    ui::dialogs().showModal(login);
  });

  const auto casilla = [&](const char* nombre, const QString& texto) {
    auto* c = new QCheckBox(texto, this);
    c->setObjectName(QLatin1String(nombre));
    return c;
  };
  const auto caja = [&](const char* nombre, int largo) {
    auto* c = new QLineEdit(this);
    c->setObjectName(QLatin1String(nombre));
    if (largo > 0) c->setMaxLength(largo);
    return c;
  };
  ChkUsaBalanza = casilla("ChkUsaBalanza", QStringLiteral("Usa Balanza"));
  ChkLecturaAutomatica = casilla("ChkLecturaAutomatica", QStringLiteral("Lectura automatica"));
  TxtSegundos = caja("TxtSegundos", 0);
  ChkImprimeEtiqueta = casilla("ChkImprimeEtiqueta", QStringLiteral("Imprimir etiqueta"));
  ChkCanasto = casilla("ChkCanasto", QStringLiteral("Pide canastos o bandejas  -  Ingrese el peso en gramos"));
  TxtPesoCanasto = caja("TxtPesoCanasto", 0);
  TxtPesoCanasto->setToolTip(QStringLiteral("Peso en Gramos para bandeja"));
  grilla->addWidget(ChkUsaBalanza, fila++, 0, 1, 2);
  grilla->addWidget(ChkLecturaAutomatica, fila, 0);
  grilla->addWidget(new QLabel(QStringLiteral("Segundos para lectura automatica"), this), fila, 1);
  grilla->addWidget(TxtSegundos, fila++, 2);
  grilla->addWidget(ChkImprimeEtiqueta, fila++, 0, 1, 2);
  grilla->addWidget(ChkCanasto, fila, 0, 1, 2);
  grilla->addWidget(TxtPesoCanasto, fila++, 2);

  auto* modelo = new QGroupBox(QStringLiteral("MODELO DE BALANZA"), this);
  auto* lm = new QHBoxLayout(modelo);
  auto* grupoModelo = new QButtonGroup(this);
  const char* modelos[] = {"Generico", "KRETZ"};
  for (int i = 0; i < 2; ++i) {
    OptModelo[size_t(i)] = new QRadioButton(QLatin1String(modelos[i]), modelo);
    OptModelo[size_t(i)]->setObjectName(QStringLiteral("OptModelo%1").arg(i));
    grupoModelo->addButton(OptModelo[size_t(i)], i);
    lm->addWidget(OptModelo[size_t(i)]);
  }
  connect(grupoModelo, &QButtonGroup::idClicked, this, [this](int i) { iModelo = i; });
  grilla->addWidget(modelo, fila++, 0, 1, 4);

  auto* pestanias = new QTabWidget(this);
  auto* propiedades = new QWidget(pestanias);
  pestanias->addTab(propiedades, QStringLiteral("Propiedades"));
  auto* lp = new QGridLayout(propiedades);
  const auto lista = [&](const char* nombre, const QString& rotulo, int f) {
    auto* l = new QComboBox(propiedades);
    l->setObjectName(QLatin1String(nombre));
    l->setEditable(false);
    lp->addWidget(new QLabel(rotulo, propiedades), f, 0);
    lp->addWidget(l, f, 1);
    return l;
  };
  CboPuerto = lista("CboPuerto", QStringLiteral("Puerto:"), 0);
  CboVelocidad = lista("CboVelocidad", QStringLiteral("Velocidad máxima"), 1);
  lp->addWidget(new QLabel(QStringLiteral("Preferencias de la conexión"), propiedades), 2, 0, 1, 2);
  CboBitsDatos = lista("CboBitsDatos", QStringLiteral("Bits de datos:"), 3);
  CboParidad = lista("CboParidad", QStringLiteral("Paridad:"), 4);
  CboBitsParada = lista("CboBitsParada", QStringLiteral("Bits de parada:"), 5);
  auto* eco = new QGroupBox(QStringLiteral("&Eco"), propiedades);
  auto* le = new QVBoxLayout(eco);
  auto* grupoEco = new QButtonGroup(this);
  const char* ecos[] = {"Desactivado", "Activado"};
  for (int i = 0; i < 2; ++i) {
    OptEco[size_t(i)] = new QRadioButton(QLatin1String(ecos[i]), eco);
    OptEco[size_t(i)]->setObjectName(QStringLiteral("OptEco%1").arg(i));
    grupoEco->addButton(OptEco[size_t(i)], i);
    le->addWidget(OptEco[size_t(i)]);
  }
  connect(grupoEco, &QButtonGroup::idClicked, this, [this](int i) { iTempEcho = i == 1; });
  lp->addWidget(eco, 6, 0);
  auto* flujo = new QGroupBox(QStringLiteral("Control de &flujo"), propiedades);
  auto* lf = new QVBoxLayout(flujo);
  auto* grupoFlujo = new QButtonGroup(this);
  const char* flujos[] = {"Ninguno", "Xon/Xoff", "RTS", "Xon/RTS"};
  for (int i = 0; i < 4; ++i) {
    OptFlujo[size_t(i)] = new QRadioButton(QLatin1String(flujos[i]), flujo);
    OptFlujo[size_t(i)]->setObjectName(QStringLiteral("OptFlujo%1").arg(i));
    grupoFlujo->addButton(OptFlujo[size_t(i)], i);
    lf->addWidget(OptFlujo[size_t(i)]);
  }
  connect(grupoFlujo, &QButtonGroup::idClicked, this, [this](int i) { iFlow = i; });
  lp->addWidget(flujo, 6, 1);
  grilla->addWidget(pestanias, fila++, 0, 1, 4);

  auto* limites = new QGroupBox(QStringLiteral("Limites de tolerancia en Pesajes"), this);
  auto* ll = new QGridLayout(limites);
  ll->addWidget(new QLabel(QStringLiteral("El peso del producto puede variar hasta el Porcentaje indicado, solo el "
                                          "administrador podrá pesar por debajo de dicho porcentaje !"),
                           limites),
                0, 0, 1, 4);
  TxtTol_DifKG = caja("TxtTol_DifKG", 0);
  ll->addWidget(TxtTol_DifKG, 1, 0);
  ll->addWidget(new QLabel(QStringLiteral("%"), limites), 1, 1);
  ll->addWidget(new QLabel(QStringLiteral("Excepciones por familia"), limites), 2, 0, 1, 4);
  for (int n = 0; n < 6; ++n) {
    QLineEdit* fam = caja("TxtFields", 4);
    ui::setDataField(fam, QStringLiteral("FAM%1").arg(n + 1));
    ui::setTag(fam, QStringLiteral("v_ta_familias"));
    QLineEdit* tol = caja("TxtFields", 4);
    ui::setDataField(tol, QStringLiteral("Tol_DifKG%1").arg(n + 1));
    ui::setTag(tol, QStringLiteral("NUMERO"));
    LblFamilia[size_t(n)] = new QLabel(limites);
    LblFamilia[size_t(n)]->setObjectName(QStringLiteral("LblFamilia%1").arg(n + 1));
    TxtFields[size_t(n)] = fam;
    TxtFields[size_t(n + 6)] = tol;
    ll->addWidget(fam, 3 + n, 0);
    ll->addWidget(LblFamilia[size_t(n)], 3 + n, 1);
    ll->addWidget(tol, 3 + n, 2);
    ll->addWidget(new QLabel(QStringLiteral("%"), limites), 3 + n, 3);
  }
  for (QLineEdit* c : TxtFields) c->installEventFilter(this);
  grilla->addWidget(limites, fila++, 0, 1, 4);

  const auto boton = [&](const char* nombre, const QString& texto, int col) {
    auto* b = new QPushButton(texto, this);
    b->setObjectName(QLatin1String(nombre));
    b->setAutoDefault(false);
    grilla->addWidget(b, fila, col);
    return b;
  };
  cmdAceptar = boton("cmdAceptar", QStringLiteral("&Aceptar"), 0);
  cmdConsultar = boton("cmdConsultar", QStringLiteral("Consultar"), 1);
  cmdCancelar = boton("cmdCancelar", QStringLiteral("&Cancelar"), 2);
  cmdConsultar->setEnabled(false);
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { cmdAceptar_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { cmdConsultar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
}

void frmProps::Form_Load() {
  rt::StepRunner paso(QStringLiteral("Form_Load"), pasa);
  paso.ejecuta([&] {
    paso([&] { helper::utiles().CentraFormulario(*this); });
    paso([&] { LoadPropertySettings(); });
    paso([&] { cargaAdministracion(); });
    paso([&] {
      if (!data::gDB().gEsAdmin)
        ui::MsgBox(QStringLiteral("Estos cambios solo puede ser realizado por un usuario Administrador"), ui::vbInformation,
                   QStringLiteral("Atencion"));
    });
  });
}

void frmProps::LoadPropertySettings() {
  rt::StepRunner paso(QStringLiteral("LoadPropertySettings"), pasa);
  paso.ejecuta([&] {
    paso([&] {
      CboPuerto->clear();
      for (int i = 1; i <= 16; ++i) CboPuerto->addItem(QStringLiteral("COM") + QString::number(i));
      CboVelocidad->clear();
      for (const char* v : {"110", "300", "600", "1200", "2400", "4800", "9600", "14400", "19200", "28800", "38400", "56000",
                            "57600", "115200", "128000", "256000"})
        CboVelocidad->addItem(QLatin1String(v));
      CboBitsDatos->clear();
      for (int i = 4; i <= 8; ++i) CboBitsDatos->addItem(QString::number(i));
      CboParidad->clear();
      for (const char* p : {"Even", "Odd", "None", "Mark", "Space"}) CboParidad->addItem(QLatin1String(p));
      CboBitsParada->clear();
      for (const char* p : {"1", "1.5", "2"}) CboBitsParada->addItem(QLatin1String(p));
    });
    // A port number outside the list leaves the list on its first port.
    paso([&] { eligeTexto(CboPuerto, QStringLiteral("COM") + leeIni(QStringLiteral("CommPort"), QStringLiteral("1")).trimmed()); });
    paso([&] {
      const TramaPuerto t = PartesSettings(leeIni(QStringLiteral("Settings"), QStringLiteral("9600,n,8,1")));
      eligeTexto(CboVelocidad, t.velocidad);
      eligeTexto(CboBitsDatos, t.bitsDatos);
      eligeTexto(CboBitsParada, t.bitsParada);
      for (int i = 0; i < CboParidad->count(); ++i)
        if (!t.paridad.isNull() && CboParidad->itemText(i).at(0).toUpper() == t.paridad.toUpper()) CboParidad->setCurrentIndex(i);
    });
    paso([&] {
      iFlow = std::clamp(int(rt::CLng(rt::Value(leeIni(QStringLiteral("Handshaking"), QStringLiteral("0"))))), 0, 3);
      OptFlujo[size_t(iFlow)]->setChecked(true);
    });
    paso([&] {
      const QString eco = leeIni(QStringLiteral("Echo"), QString()).trimmed();
      iTempEcho = !eco.isEmpty() && rt::CBool(rt::Value(eco));
      OptEco[iTempEcho ? 1 : 0]->setChecked(true);
    });
    paso([&] {
      iModelo = std::clamp(int(rt::CLng(rt::Value(leeIni(QStringLiteral("MODELO"), QStringLiteral("0"))))), 0, 1);
      OptModelo[size_t(iModelo)]->setChecked(true);
    });
  });
}

void frmProps::cargaAdministracion() {
  rt::StepRunner paso(QStringLiteral("Form_Load"), pasa);
  paso.ejecuta([&] {
    paso([&] { ChkUsaBalanza->setChecked(es(leeIni(QStringLiteral("USABALANZA"), QStringLiteral("NO")), "SI")); });
    paso([&] { ChkLecturaAutomatica->setChecked(es(leeIni(QStringLiteral("USABALANZAAUTOMATICA"), QStringLiteral("NO")), "SI")); });
    paso([&] { ChkCanasto->setChecked(es(leeIni(QStringLiteral("PIDECANASTO"), QStringLiteral("NO")), "SI")); });
    paso([&] { ChkImprimeEtiqueta->setChecked(es(leeIni(QStringLiteral("IMPRIMEETIQUETA"), QStringLiteral("NO")), "SI")); });
    paso([&] {
      const QString s = leeIni(QStringLiteral("USABALANZASEGUNDOS"), QStringLiteral("1"));
      const int n = int(helper::utiles().TextoALong(s));
      TxtSegundos->setText(n < 1 || n > 9 ? QStringLiteral("1") : QString::number(n));
    });
    paso([&] { TxtPesoCanasto->setText(QString::number(helper::utiles().TextoALong(leeIni(QStringLiteral("PESOCANASTO"), QStringLiteral("0"))))); });
    paso([&] { TxtTol_DifKG->setText(data::Cfg(QStringLiteral("TxtTol_DifKG")).trimmed()); });
    for (int n = 0; n < 6; ++n) {
      paso([&] {
        TxtFields[size_t(n)]->setText(data::Cfg(QStringLiteral("DifKG_FAM%1").arg(n + 1)).trimmed());
        CampoValida(*TxtFields[size_t(n)]);
      });
      paso([&] { TxtFields[size_t(n + 6)]->setText(data::Cfg(QStringLiteral("DifKG%1").arg(n + 1)).trimmed()); });
    }
  });
}

bool frmProps::CampoValida(QLineEdit& caja) {
  const QString valor = caja.text().trimmed();
  const QString campo = ui::DataField(&caja);
  QString error;
  if (campo.startsWith(QLatin1String("FAM"), Qt::CaseInsensitive)) {
    const int n = campo.mid(3).toInt();
    QLabel* desc = n >= 1 && n <= 6 ? LblFamilia[size_t(n - 1)] : nullptr;
    if (desc) desc->clear();
    if (valor.isEmpty()) return true;
    rt::StepRunner paso(QStringLiteral("CAMPO_VALIDA"), [](rt::RuntimeError& e) { return common::ManejaError(e, 18, QStringLiteral("CAMPO_VALIDA")); });
    bool hallado = false;
    paso.ejecuta([&] {
      db::Recordset rs;
      paso([&] { hallado = data::gDB().ExisteEnTabla(QStringLiteral("V_TA_FAMILIAS"), valor, QStringLiteral("IDFAMILIA"), &rs); });
      paso([&] {
        if (hallado && desc) desc->setText(db::fieldText(rs, "Descripcion", db::Blanks::Trimmed));
      });
    });
    if (!hallado) error = QStringLiteral("Codigo Inexistente!");
  } else if (campo.startsWith(QLatin1String("Tol_DifKG"), Qt::CaseInsensitive)) {
    if (!valor.isEmpty() && !rt::IsNumeric(rt::Value(valor))) error = QStringLiteral("Debe ingresar un valor numérico");
  }
  if (error.isEmpty()) return true;
  ui::MsgBox(error, ui::vbCritical, kTitulo);
  caja.setFocus(Qt::OtherFocusReason);
  return false;
}

void frmProps::cmdAceptar_Click() {
  rt::StepRunner paso(QStringLiteral("cmdAceptar_Click"), pasa);
  paso.ejecuta([&] {
    paso([&] {
      grabaIni(QStringLiteral("Settings"), ArmaSettings(CboVelocidad->currentText(), CboParidad->currentText(),
                                                        CboBitsDatos->currentText(), CboBitsParada->currentText()));
    });
    paso([&] { grabaIni(QStringLiteral("CommPort"), QString::number(CboPuerto->currentIndex() + 1)); });
    paso([&] { grabaIni(QStringLiteral("Handshaking"), QString::number(iFlow)); });
    paso([&] { grabaIni(QStringLiteral("Echo"), rt::CStr(rt::Value(iTempEcho))); });
    paso([&] { grabaIni(QStringLiteral("USABALANZA"), siNo(ChkUsaBalanza->isChecked())); });
    paso([&] { grabaIni(QStringLiteral("USABALANZAAUTOMATICA"), siNo(ChkLecturaAutomatica->isChecked())); });
    paso([&] { grabaIni(QStringLiteral("IMPRIMEETIQUETA"), siNo(ChkImprimeEtiqueta->isChecked())); });
    paso([&] { grabaIni(QStringLiteral("MODELO"), QString::number(iModelo)); });
    paso([&] {
      if (data::gDB().gEsAdmin)
        GrabaBalanza();
      else
        ui::MsgBox(QStringLiteral("Las configuraciones de Peso y limites se graba solo como administrador "), ui::vbOKOnly);
    });
  });
  accept();
}

void frmProps::GrabaBalanza() {
  rt::StepRunner paso(QStringLiteral("GrabaBalanza"), pasa);
  paso.ejecuta([&] {
    paso([&] { grabaIni(QStringLiteral("PIDECANASTO"), siNo(ChkCanasto->isChecked())); });
    paso([&] { grabaIni(QStringLiteral("PESOCANASTO"), TxtPesoCanasto->text()); });
    paso([&] { grabaIni(QStringLiteral("USABALANZASEGUNDOS"), TxtSegundos->text()); });
    paso([&] { data::GrabaCfg(QStringLiteral("TxtTol_DifKG"), rt::Value(TxtTol_DifKG->text().trimmed())); });
    for (int n = 0; n < 6; ++n) {
      paso([&] { data::GrabaCfg(QStringLiteral("DifKG_FAM%1").arg(n + 1), rt::Value(TxtFields[size_t(n)]->text().trimmed())); });
      paso([&] { data::GrabaCfg(QStringLiteral("DifKG%1").arg(n + 1), rt::Value(TxtFields[size_t(n + 6)]->text().trimmed())); });
    }
  });
}

void frmProps::cmdConsultar_Click() {
  if (!cajaActual_) return;
  if (ui::Tag(cajaActual_).compare(QLatin1String("V_TA_FAMILIAS"), Qt::CaseInsensitive) == 0) {
    lookup::Lib_ClsCons3 consulta;
    QString campo = QStringLiteral("IDFAMILIA");
    QString where;
    consulta.ConsultaSearch(QStringLiteral("SELECT IdFamilia, Descripcion FROM V_TA_FAMILIAS ORDER BY IdFamilia"), nullptr,
                            QStringLiteral("IDFAMILIA"), campo, where);
    const QString elegido = rt::CStr(consulta.ValorDevuelto).trimmed();
    if (!elegido.isEmpty()) cajaActual_->setText(elegido);
  }
  if (CampoValida(*cajaActual_)) common::gTexto().ClsKeyDown(ui::vbKeyReturn);
}

void frmProps::cmdCancelar_Click() { reject(); }

void frmProps::Form_Unload() {
  try {
    common::GuardaControlesPRM(*this, QString());
  } catch (const rt::RuntimeError&) {
  }
}

bool frmProps::eventFilter(QObject* objeto, QEvent* evento) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  if (!caja) return QDialog::eventFilter(objeto, evento);
  if (evento->type() == QEvent::FocusIn) {
    cajaActual_ = caja;
    caja->setStyleSheet(QStringLiteral("background: cyan;"));
    caja->selectAll();
    cmdConsultar->setEnabled(true);
  } else if (evento->type() == QEvent::FocusOut) {
    caja->setStyleSheet(QStringLiteral("background: white;"));
  } else if (evento->type() == QEvent::ContextMenu) {
    cajaActual_ = caja;
    cmdConsultar_Click();
    return true;
  } else if (evento->type() == QEvent::KeyPress) {
    const int tecla = ui::keyCodeOf(*static_cast<QKeyEvent*>(evento));
    if (common::gTexto().ClsValidar(tecla)) {
      if (CampoValida(*caja)) common::gTexto().ClsKeyDown(tecla);
      return true;
    }
  }
  return QDialog::eventFilter(objeto, evento);
}

// The window's keys win over the shortcuts of the voucher form behind it.
bool frmProps::event(QEvent* evento) {
  if (evento->type() == QEvent::ShortcutOverride) {
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (tecla->modifiers() == Qt::NoModifier &&
        (tecla->key() == Qt::Key_F2 || tecla->key() == Qt::Key_F5 || tecla->key() == Qt::Key_Escape)) {
      evento->accept();
      return true;
    }
  }
  return QDialog::event(evento);
}

void frmProps::keyPressEvent(QKeyEvent* evento) {
  switch (evento->key()) {
    case Qt::Key_Escape: cmdCancelar_Click(); return;
    case Qt::Key_F2: cmdAceptar_Click(); return;
    case Qt::Key_F5: cmdConsultar_Click(); return;
    default: QDialog::keyPressEvent(evento);
  }
}

}  // namespace voucher
