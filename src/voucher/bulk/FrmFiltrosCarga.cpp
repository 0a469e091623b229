/*
 * Builds a fixed-size filter dialog in code and turns its comma-separated code boxes into SQL
 * conditions. The caller sets the public flags, runs Form_Load before showing, and reads Where,
 * Condiciones and Cancelar afterwards. An event filter on the boxes records the last focused one
 * in TxtActivo, which tells the lookup where to write its picked codes. Accepting goes through
 * ArmaWhere, the one place that builds the conditions, while both ways of cancelling clear them
 * and the mode flags.
 */
#include "voucher/bulk/FrmFiltrosCarga.h"

#include "lookup/Lib_ClsCons3.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace voucher {

namespace {

// Positions and sizes here are in twips, 1440 to the inch, and become pixels only at this point.
QRect twips(int x, int y, int w, int h) { return rt::twipsToPixels(QRect(x, y, w, h)); }

// A typed code list as SQL: one text literal per comma-separated piece.
QString listaLiterales(const QString& texto) {
  // Pieces are handed on untrimmed and empty ones are kept: "10,,20" gives three literals, the
  // middle one made from an empty text.
  QStringList literales;
  for (const QString& pieza : texto.split(QLatin1Char(','))) literales << db::textLiteral(pieza);
  return literales.join(QLatin1Char(','));
}

// The column goes into the SQL as given, so an expression such as ltrim(IdTipo) serves as well as
// a plain name.
QString condicion(const QString& columna, const QString& texto) {
  return columna + QStringLiteral(" in (") + listaLiterales(texto) + QLatin1Char(')');
}

}  // namespace

FrmFiltrosCarga::FrmFiltrosCarga(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmFiltrosCarga"));
  setWindowTitle(QStringLiteral("Filtros de Carga"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(rt::twipsToPixels(QSize(3810, 2910)));
  // Each row holds the address of a member pointer, so the loop can create the box and store it in
  // its member in one pass.
  struct Fila {
    QLineEdit** caja;
    const char* campo;
    const char* titulo;
    int top;
  } filas[] = {{&Familias, "Familias", " Familia:", 135},
               {&Marcas, "Marcas", " Marca:", 540},
               {&Proveedores, "Proveedores", " Proveedor:", 945},
               {&Rubros, "Rubros", " Rubro:", 1320}};
  for (const Fila& f : filas) {
    auto* titulo = new QLabel(QLatin1String(f.titulo), this);
    titulo->setFrameShape(QFrame::Box);
    titulo->setGeometry(twips(45, f.top, 900, 315));
    *f.caja = new QLineEdit(this);
    (*f.caja)->setObjectName(QLatin1String(f.campo));
    (*f.caja)->setGeometry(twips(960, f.top, 2790, 315));
    (*f.caja)->installEventFilter(this);
    titulo->setBuddy(*f.caja);
  }
  FrmEspecial = new QFrame(this);
  FrmEspecial->setObjectName(QStringLiteral("FrmEspecial"));
  FrmEspecial->setFrameShape(QFrame::Box);
  FrmEspecial->setGeometry(twips(15, 30, 3795, 945));
  FrmEspecial->hide();
  lblEspecial = new QLabel(QStringLiteral("IdForm Toma de Stock:"), FrmEspecial);
  lblEspecial->setGeometry(twips(150, 345, 2940, 285));
  Especial = new QLineEdit(FrmEspecial);
  Especial->setObjectName(QStringLiteral("Especial"));
  Especial->setGeometry(twips(150, 585, 3480, 285));
  // Without the filter this box would never become TxtActivo, and the lookup could not write to
  // it.
  Especial->installEventFilter(this);

  const auto boton = [this](const char* texto, const char* nombre, QRect geometria) {
    auto* b = new QPushButton(QString::fromUtf8(texto), this);
    b->setObjectName(QLatin1String(nombre));
    b->setGeometry(geometria);
    // A QDialog makes its push buttons auto-default, which would let Enter click one; Enter is
    // meant only to move between boxes.
    b->setAutoDefault(false);
    return b;
  };
  cmdAceptar = boton("&Aceptar", "cmdAceptar", twips(75, 2025, 1230, 885));
  cmdConsultar = boton("&Consultar", "cmdConsultar", twips(1290, 2025, 1230, 885));
  cmdCancelar = boton("&Cancelar", "cmdCancelar", twips(2505, 2025, 1230, 885));
  cmdFiltrosFlias = boton("&Proponer Familias", "cmdFiltrosFlias", twips(75, 2940, 3660, 285));
  cmdFiltrosFlias->hide();
  connect(cmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  connect(cmdConsultar, &QPushButton::clicked, this, [this] { CmdConsultar_Click(); });
  connect(cmdCancelar, &QPushButton::clicked, this, [this] { cmdCancelar_Click(); });
  connect(cmdFiltrosFlias, &QPushButton::clicked, this, [this] { cmdFiltrosFlias_Click(); });
}

// The constructor leaves the optional controls hidden; the flags decide here which of them appear,
// so they must be set before this call.
void FrmFiltrosCarga::Form_Load() {
  rt::pasaPorAlto<rt::TodaFalla>([&] { helper::utiles().CentraFormulario(*this); });
  // The button's top, 2940, lies below the normal height of 2910, so showing it needs the taller
  // window as well.
  if (FiltrosFamilias) {
    cmdFiltrosFlias->show();
    setFixedSize(rt::twipsToPixels(QSize(3810, 3615)));
  }
  if (FiltroEspecial) {
    FrmEspecial->show();
    // From its top at 30 the frame now reaches 1665, past the end of the last filter row at 1320 +
    // 315 = 1635, so it covers all four ordinary boxes.
    FrmEspecial->resize(FrmEspecial->width(), rt::twipsToPixels(1635));
    FrmEspecial->raise();
    // The special box first in the tab order, so that it holds the focus on opening.
    setTabOrder(Especial, Familias);
    Especial->setFocus(Qt::OtherFocusReason);
  }
}

// Starts from empty results, so it can run again on the same dialog. Each box with text adds one
// condition: brand "5" with category "7" gives " where ltrim(IdTipo) in (...) and ltrim(IdRubro)
// in (...) ". With no box filled and SinComodato off, Where stays empty. The blanks at both ends
// let it be appended straight to other SQL text.
void FrmFiltrosCarga::ArmaWhere() {
  Where.clear();
  Condiciones.clear();
  Cancelar = false;
  if (FiltroEspecial && !Especial->text().trimmed().isEmpty()) Condiciones << condicion(EspecialName, Especial->text());
  if (!Familias->text().trimmed().isEmpty()) {
    // The cleaned text is written back to the box, so "10, 20" shows and filters as "10,20".
    Familias->setText(Familias->text().remove(QLatin1Char(' ')));
    // This assigns the list instead of adding to it, so a family list takes the place of a special
    // condition set just above.
    Condiciones = QStringList{condicion(QStringLiteral("idfamilia"), Familias->text())};
  }
  // Picked codes arrive trimmed, so the column is trimmed on the left to match them.
  if (!Marcas->text().trimmed().isEmpty()) Condiciones << condicion(QStringLiteral("ltrim(IdTipo)"), Marcas->text());
  if (!Proveedores->text().trimmed().isEmpty())
    Condiciones << condicion(QStringLiteral("CUENTAPROVEEDOR"), Proveedores->text());
  if (!Rubros->text().trimmed().isEmpty()) Condiciones << condicion(QStringLiteral("ltrim(IdRubro)"), Rubros->text());
  // In SQL "and" binds tighter than "or": joined without parentheses, the null test would let rows
  // through whatever the other filters say.
  if (SinComodato) {
    Condiciones << (Condiciones.isEmpty() ? QStringLiteral("EnComodato = 0 or EnComodato is null")
                                          : QStringLiteral("(EnComodato = 0 or EnComodato is null)"));
  }
  if (!Condiciones.isEmpty()) Where = QStringLiteral(" where ") + Condiciones.join(QStringLiteral(" and ")) + QLatin1Char(' ');
  // On the way out the flag stays true only when the dialog was closed by the family proposal
  // button.
  if (!ProponerFamilias) FiltrosFamilias = false;
}

void FrmFiltrosCarga::CmdAceptar_Click() {
  ArmaWhere();
  hide();
  accept();
}

// Both flags must be set before accepting, because ArmaWhere reads ProponerFamilias to decide
// whether FiltrosFamilias survives.
void FrmFiltrosCarga::cmdFiltrosFlias_Click() {
  FiltrosFamilias = true;
  ProponerFamilias = true;
  CmdAceptar_Click();
}

void FrmFiltrosCarga::cmdCancelar_Click() {
  Cancelar = true;
  Where.clear();
  Condiciones.clear();
  // The mode flags go too, so a cancelled dialog leaves no family proposal for the caller to act
  // on.
  FiltrosFamilias = FiltroEspecial = ProponerFamilias = false;
  hide();
  reject();
}

// Names the lookup of a box; an empty result, as for an unknown box or an unset TagEspecial, makes
// CmdConsultar_Click do nothing.
QString FrmFiltrosCarga::tagDe(const QLineEdit* caja) const {
  if (caja == Familias) return QStringLiteral("FAMILIAS");
  if (caja == Marcas) return QStringLiteral("MARCAS");
  if (caja == Proveedores) return QStringLiteral("PROVEEDORES");
  if (caja == Rubros) return QStringLiteral("RUBROS");
  if (caja == Especial) return TagEspecial;
  return QString();
}

// Works on TxtActivo and not on the focused widget, since clicking the button may have taken the
// focus from the box.
void FrmFiltrosCarga::CmdConsultar_Click() {
  QLineEdit* caja = TxtActivo;
  const QString tag = caja ? tagDe(caja).trimmed().toUpper() : QString();
  if (tag.isEmpty()) return;
  // The sql field holds either a whole SELECT or a bare view name, and campo the column whose
  // values come back.
  struct Consulta {
    const char* tag;
    const char* sql;
    const char* campo;
    bool arbol;
  } const consultas[] = {
      {"FAMILIAS", "SELECT IDFAMILIA, DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA ", "IDFAMILIA", true},
      {"MARCAS", "V_TA_TIPOARTICULO", "IdTipo", false},
      {"PROVEEDORES", "VT_PROVEEDORES", "CODIGO", false},
      {"RUBROS", "V_TA_RUBROS", "IdRubro", false},
      {"V_MV_FORMPEDIDOS",
       "SELECT IdFormPedido, FechaCarga,DepositoLocal, DepositoCD, Observaciones,TituloPrimerFiltro as [Tipo Filtro],  "
       "PrimerFiltro as Filtro from v_mv_formPedidos group by idformPedido, fechacarga, depositolocal,depositoCD, "
       "observaciones,tituloprimerfiltro, PrimerFiltro order by idformPedido",
       "IDFORMPEDIDO", false},
  };
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    for (const Consulta& c : consultas) {
      // The tags differ, so at most one row runs; a TagEspecial matching none opens no lookup, yet
      // the focus still moves on.
      if (tag != QLatin1String(c.tag)) continue;
      lookup::Lib_ClsCons3& consulta = lookup::gConsulta();
      consulta.Checks = true;
      consulta.CampoDevuelto = QLatin1String(c.campo);
      QString campoBusqueda, where;
      consulta.ConsultaSearch(QLatin1String(c.sql), nullptr, QString(), campoBusqueda, where, QString(), c.arbol,
                              caja->text());
      // Without returned values the box keeps its text. Otherwise " 5" and "12 " become "5,12",
      // the form listaLiterales splits.
      if (consulta.Valores) {
        QStringList valores;
        for (const QString& v : *consulta.Valores) valores << v.trimmed();
        caja->setText(valores.join(QLatin1Char(',')));
      }
      // The lookup object is held by reference and outlives this call, so its check mode is
      // switched off again.
      consulta.Checks = false;
    }
  });
  // The focus returns to the box first, so that the next child is counted from it and not from the
  // button.
  caja->setFocus(Qt::OtherFocusReason);
  focusNextChild();
}

bool FrmFiltrosCarga::eventFilter(QObject* objeto, QEvent* e) {
  auto* caja = qobject_cast<QLineEdit*>(objeto);
  // Only recorded, not consumed: the event goes on to the base class and the box takes the focus
  // as usual.
  if (caja && e->type() == QEvent::FocusIn) TxtActivo = caja;
  if (caja && e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_F5) {
      TxtActivo = caja;
      CmdConsultar_Click();
      // Consuming the key keeps it from travelling on to keyPressEvent, which would open the
      // lookup a second time.
      return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down) {
      focusNextChild();
      return true;
    }
    if (k == Qt::Key_Up) {
      focusPreviousChild();
      return true;
    }
  }
  return QDialog::eventFilter(objeto, e);
}

// Leaves the same state as cmdCancelar_Click, but the closing itself is left to the base class.
void FrmFiltrosCarga::closeEvent(QCloseEvent* e) {
  Cancelar = true;
  Where.clear();
  Condiciones.clear();
  FiltrosFamilias = FiltroEspecial = ProponerFamilias = false;
  QDialog::closeEvent(e);
}

void FrmFiltrosCarga::keyPressEvent(QKeyEvent* e) {
  // Enter never accepts and Escape never cancels the dialog.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) return;
  // Reached when the focus is outside the boxes, for instance on a button; the lookup then serves
  // the last box used.
  if (e->key() == Qt::Key_F5) {
    CmdConsultar_Click();
    return;
  }
  QDialog::keyPressEvent(e);
}

}  // namespace voucher
