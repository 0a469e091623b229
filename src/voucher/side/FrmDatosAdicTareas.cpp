#include "voucher/side/FrmDatosAdicTareas.h"

#include "common/Codigos.h"
#include "voucher/side/CajasDatos.h"
#include "common/Dll_Texto.h"
#include "common/Rtf.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Def_QConsulta.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsDialogoArchivo.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/spell/Diccionario.h"
#include "platform/spell/FrmCorrector.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>

namespace voucher {

namespace {

const QString kAviso = QStringLiteral("Aviso al operador...");
const QString kRtfMime = QStringLiteral("text/rtf");

using common::es;

bool esFecha(const QString& t) { return !t.trimmed().isEmpty() && rt::IsDate(rt::Value(t.trimmed())); }
QDate fecha(const QString& t) { return rt::toDate(rt::Value(t.trimmed())).date(); }

// Whether every character of the selection (or the caret's format) has the property.
template <typename F>
bool todaLaSeleccion(const QTextCursor& c, F tiene) {
  if (!c.hasSelection()) return tiene(c.charFormat());
  for (int p = c.selectionStart(); p < c.selectionEnd(); ++p) {
    QTextCursor uno(c.document());
    uno.setPosition(p);
    uno.setPosition(p + 1, QTextCursor::KeepAnchor);
    if (!tiene(uno.charFormat())) return false;
  }
  return true;
}

}  // namespace

void PoneRtf(QTextEdit& caja, const QString& rtf) { common::Rtf::Lee(rtf, *caja.document()); }

QString TextoRtf(const QTextEdit& caja) { return QString::fromLatin1(common::Rtf::Escribe(*caja.document())); }

FrmDatosAdicTareas::FrmDatosAdicTareas(QWidget* parent)
    : QDialog(parent), CarpetasDiccionario(spell::carpetasPredeterminadas()) {
  setObjectName(QStringLiteral("FrmDatosAdicTareas"));
  setWindowTitle(QStringLiteral("Datos Adicionales de Tareas"));
  auto* grilla = new QGridLayout(this);
  lblTarea = new QLabel(this);
  lblTarea->setObjectName(QStringLiteral("lblTarea"));
  grilla->addWidget(lblTarea, 0, 0, 1, 3);
  ui::WidgetRegistry& registro = ui::WidgetRegistry::of(this);
  const struct {
    const char* campo;
    const char* tag;
    const char* etiqueta;
    QLineEdit** caja;
  } cajas[] = {{"IdTecnico", "v_ta_tecnicos", "Responsable", &txtTecnico},
               {"FechaEstInicio", "FECHA", "Fecha estimada de Inicio", &txtFechaInicio},
               {"FechaEstFin", "FECHA", "Finalizacion", &txtFechaFin}};
  int fila = 1;
  for (const auto& c : cajas) {
    auto* caja = new QLineEdit(this);
    caja->setObjectName(QLatin1String(c.campo));
    ui::setDataField(caja, QLatin1String(c.campo));
    ui::setTag(caja, QLatin1String(c.tag));
    caja->setMaxLength(10);
    registro.add(caja, QStringLiteral("TxtFields"), fila - 1);
    caja->installEventFilter(this);
    grilla->addWidget(new QLabel(QLatin1String(c.etiqueta), this), fila, 0);
    grilla->addWidget(caja, fila, 1);
    *c.caja = caja;
    ++fila;
  }
  LblResponsable = new QLabel(QStringLiteral("..."), this);
  LblResponsable->setObjectName(QStringLiteral("LblResponsable"));
  grilla->addWidget(LblResponsable, 1, 2);
  tbToolBar = new QToolBar(this);
  tbToolBar->setObjectName(QStringLiteral("tbToolBar"));
  const struct {
    const char* clave;
    const char* ayuda;
  } botones[] = {{"Cut", "Cortar"},           {"Copy", "Copiar"},          {"Paste", "Pegar"},
                 {"Spell Check", "Corrector ortografico"}, {"Bold", "Bold"}, {"Italic", "Italic"},
                 {"Underline", "Underline"},  {"Align Left", "Alinear Izquierda"}, {"Center", "Centrar"},
                 {"Align Right", "Alinear Derecha"}, {"Font", "Fuente"}, {"Font Color", "Color"},
                 {"Bullets", "Insertar Viñetas"}};
  for (const auto& b : botones) {
    QAction* a = tbToolBar->addAction(QString::fromUtf8(b.clave));
    a->setObjectName(QString::fromUtf8(b.clave));
    a->setToolTip(QString::fromUtf8(b.ayuda));
    const QString clave = QString::fromUtf8(b.clave);
    connect(a, &QAction::triggered, this, [this, clave] { tbToolBar_ButtonClick(clave); });
  }
  grilla->addWidget(tbToolBar, 4, 0, 1, 3);
  txtRtf = new QTextEdit(this);
  txtRtf->setObjectName(QStringLiteral("txtRtf"));
  txtRtf->setAcceptRichText(true);
  grilla->addWidget(txtRtf, 5, 0, 1, 3);
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  cmdConsultar = new QPushButton(QStringLiteral("&Consultar"), this);
  cmdConsultar->setObjectName(QStringLiteral("cmdConsultar"));
  cmdConsultar->setFocusPolicy(Qt::NoFocus);
  grilla->addWidget(CmdAceptar, 6, 1);
  grilla->addWidget(cmdConsultar, 6, 2);
  connect(CmdAceptar, &QPushButton::clicked, this, &FrmDatosAdicTareas::CmdAceptar_Click);
  connect(cmdConsultar, &QPushButton::clicked, this, &FrmDatosAdicTareas::Consultar);
}

void FrmDatosAdicTareas::Form_Load() {
  rt::pasaPorAlto<std::exception>([&] { helper::utiles().CentraFormulario(*this); });
  lblTarea->setText(CodigoTarea + QStringLiteral(" - ") + Descripcion);
  // The apostrophes go from the text shown; the RTF's own \'hh escapes are read first.
  PoneRtf(*txtRtf, DatosAdicionales);
  QTextDocument& doc = *txtRtf->document();
  for (QTextCursor c = doc.find(QStringLiteral("'")); !c.isNull(); c = doc.find(QStringLiteral("'"), c)) c.removeSelectedText();
  txtRtf->moveCursor(QTextCursor::End);
  txtFechaInicio->setText(FechaEstInicio);
  txtFechaFin->setText(FechaEstFin);
  txtTecnico->setText(IdTecnico);
}

bool FrmDatosAdicTareas::CampoValida(QLineEdit& Caja) {
  lHayError = false;
  const QString campo = ui::DataField(&Caja);
  const QString valor = Caja.text();
  const QString rutina = QStringLiteral("CAMPO_VALIDA");
  rt::StepRunner paso(rutina, [rutina](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, rutina); });
  auto rechaza = [&](const QString& mensaje) {
    lHayError = true;
    ui::MsgBox(mensaje, ui::vbCritical, kAviso);
  };
  paso.ejecuta([&] {
    paso([&] {
      if (es(campo, "IDTECNICO")) {
        if (valor.trimmed().isEmpty()) {
          LblResponsable->setText(QStringLiteral("..."));
          return;
        }
        db::Recordset rs;
        if (data::gDB().ExisteEnTabla(QStringLiteral("V_TA_TECNICOS"), valor.trimmed(), QStringLiteral("IDTECNICO"), &rs))
          LblResponsable->setText(db::fieldText(rs, "nombre"));
        else
          rechaza(QStringLiteral("El Técnico informado no Existe!!!"));
        data::gDB().CierraRecordset(rs);
      } else if (es(campo, "FECHAESTINICIO")) {
        if (valor.trimmed().isEmpty()) return;
        if (!esFecha(valor)) return rechaza(QStringLiteral("La Fecha Ingresada no es válida!!!"));
        if (esFecha(FechaInicioComprobante) && fecha(valor) < fecha(FechaInicioComprobante))
          rechaza(QStringLiteral("La fecha estimada de Inicio no puede ser menor a la del movimiento"));
      } else if (es(campo, "FECHAESTFIN")) {
        const QString inicio = txtFechaInicio->text();
        if (valor.trimmed().isEmpty()) return;
        if (!esFecha(valor)) return rechaza(QStringLiteral("La Fecha Ingresada no es válida!!!"));
        // Without a valid start there is nothing to order the end after.
        if (esFecha(inicio) && fecha(valor) < fecha(inicio))
          rechaza(QStringLiteral("La fecha estimada de fin no puede ser menor a la del inicio"));
      }
    });
  });
  return !lHayError;
}

void FrmDatosAdicTareas::ValidaYAvanza(QLineEdit& caja, int KeyCode) {
  ValidaYAvanzaCaja(caja, KeyCode, [this](QLineEdit& c) { return CampoValida(c); });
}

void FrmDatosAdicTareas::Consultar() {
  QLineEdit* caja = actual_;
  if (!caja) return;
  const QString tag = ui::Tag(caja).trimmed();
  if (tag.isEmpty()) return;
  QString resultado;
  if (es(tag, "FECHA")) {
    resultado = caja->text();
    helper::utiles().PideFecha(resultado);
  } else {
    QString tabla = tag, descripcion, clave, adicional, where;
    lookup::DefineQConsulta(tabla, descripcion, clave, adicional, true, where);
    resultado = clave;
  }
  if (resultado.trimmed().isEmpty()) return;
  caja->setText(es(tag, "FECHA") ? resultado : resultado.trimmed());
  ValidaYAvanza(*caja, ui::vbKeyReturn);
}

void FrmDatosAdicTareas::CmdAceptar_Click() {
  // The boxes are checked again: an unknown technician or a wrong date never reaches the save.
  for (QLineEdit* caja : {txtTecnico, txtFechaInicio, txtFechaFin}) {
    if (!CampoValida(*caja)) {
      caja->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  if (!txtFechaInicio->text().trimmed().isEmpty()) FechaEstInicio = txtFechaInicio->text();
  if (!txtFechaFin->text().isEmpty()) FechaEstFin = txtFechaFin->text();
  IdTecnico = txtTecnico->text();
  DatosAdicionales = TextoRtf(*txtRtf);
  accept();
}

void FrmDatosAdicTareas::CmdCancelar_Click() { reject(); }

void FrmDatosAdicTareas::tbToolBar_ButtonClick(const QString& Key) {
  QTextCursor c = txtRtf->textCursor();
  auto formato = [&](const QTextCharFormat& f) {
    if (c.hasSelection()) c.mergeCharFormat(f);
    txtRtf->mergeCurrentCharFormat(f);
  };
  auto alinea = [&](Qt::Alignment a) {
    QTextBlockFormat b;
    b.setAlignment(a);
    c.mergeBlockFormat(b);
  };
  // A failing step of a button is passed over.
  rt::pasaPorAlto<std::exception>([&] {
    if (es(Key, "Cut") || es(Key, "Copy")) {
      auto* datos = new QMimeData;
      const QTextDocumentFragment f = c.selection();
      QTextDocument d;
      QTextCursor(&d).insertFragment(f);
      datos->setData(kRtfMime, common::Rtf::Escribe(d));
      datos->setText(f.toPlainText());
      QApplication::clipboard()->clear();
      QApplication::clipboard()->setMimeData(datos);
      if (es(Key, "Cut")) c.removeSelectedText();
    } else if (es(Key, "Paste")) {
      const QMimeData* datos = QApplication::clipboard()->mimeData();
      c.removeSelectedText();
      if (datos && datos->hasFormat(kRtfMime)) common::Rtf::Inserta(datos->data(kRtfMime), c);
    } else if (es(Key, "Spell Check")) {
      const auto diccionario = spell::Diccionario::busca(CarpetasDiccionario);
      if (!diccionario) {
        ui::MsgBox(QStringLiteral("No hay un diccionario instalado para la corrección ortográfica"), ui::vbInformation,
                   QStringLiteral("Corrector ortografico"));
        return;
      }
      // In place: the formatting of the words left and of the words changed stays.
      spell::CorrigeTexto(*txtRtf, *diccionario);
      return;
    } else if (es(Key, "Bold")) {
      QTextCharFormat f;
      f.setFontWeight(todaLaSeleccion(c, [](const QTextCharFormat& x) { return x.fontWeight() >= QFont::Bold; })
                          ? QFont::Normal
                          : QFont::Bold);
      formato(f);
    } else if (es(Key, "Italic")) {
      QTextCharFormat f;
      f.setFontItalic(!todaLaSeleccion(c, [](const QTextCharFormat& x) { return x.fontItalic(); }));
      formato(f);
    } else if (es(Key, "Underline")) {
      QTextCharFormat f;
      f.setFontUnderline(!todaLaSeleccion(c, [](const QTextCharFormat& x) { return x.fontUnderline(); }));
      formato(f);
    } else if (es(Key, "Align Left")) {
      alinea(Qt::AlignLeft);
    } else if (es(Key, "Center")) {
      alinea(Qt::AlignHCenter);
    } else if (es(Key, "Align Right")) {
      alinea(Qt::AlignRight);
    } else if (es(Key, "Font Color")) {
      helper::ClsDialogoArchivo dialogo;
      if (!dialogo.MuestraColor()) return;
      QTextCharFormat f;
      f.setForeground(dialogo.Color);
      formato(f);
    } else if (es(Key, "Bullets")) {
      if (QTextList* l = c.currentList()) {
        QTextBlockFormat b;
        b.setObjectIndex(-1);
        for (QTextBlock blk = c.document()->findBlock(c.selectionStart());
             blk.isValid() && blk.position() <= c.selectionEnd(); blk = blk.next())
          l->remove(blk);
      } else {
        c.createList(QTextListFormat::ListDisc);
      }
    } else {
      // "Font", and any key the bar does not name.
      helper::ClsDialogoArchivo dialogo;
      if (!dialogo.MuestraFuente()) return;
      QTextCharFormat f;
      f.setForeground(dialogo.Color);
      f.setFontFamilies({dialogo.NombreFuente});
      if (dialogo.TamanoFuente > 0) f.setFontPointSize(dialogo.TamanoFuente);
      formato(f);
    }
    txtRtf->setTextCursor(c);
  });
}

bool FrmDatosAdicTareas::Form_KeyDown(int KeyCode) {
  switch (KeyCode) {
    case ui::vbKeyF1 + 4:
      Consultar();
      return true;
    case ui::vbKeyF1 + 1:
      CmdAceptar_Click();
      return true;
    default:
      return false;
  }
}

bool FrmDatosAdicTareas::event(QEvent* e) {
  if (e->type() == QEvent::KeyPress && Form_KeyDown(ui::keyCodeOf(*static_cast<QKeyEvent*>(e)))) return true;
  return QDialog::event(e);
}

bool FrmDatosAdicTareas::eventFilter(QObject* watched, QEvent* ev) {
  return FiltraCajaDatos(
             watched, ev, actual_, [this](int codigo) { return Form_KeyDown(codigo); },
             [this](QLineEdit& caja, int codigo) { ValidaYAvanza(caja, codigo); }) ||
         QDialog::eventFilter(watched, ev);
}

}  // namespace voucher
