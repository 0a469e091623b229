#include "stock/DlgCargaLotesySeries.h"

#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "stock/SeriesLotes.h"

#include <QHash>
#include <QSet>
#include <QToolBar>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace stock {

namespace {

const QChar kMarca(255);
constexpr int kF2 = ui::vbKeyF1 + 1;

// A step that fails is passed over.
rt::StepRunner saltaFallas(const QString& rutina) {
  return rt::StepRunner(rutina, [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
}

// "|a|b|" of the texts; the empty text without any.
QString lista(const QStringList& items) {
  if (items.isEmpty()) return QString();
  return QStringLiteral("|") + items.join(QLatin1Char('|')) + QStringLiteral("|");
}

}  // namespace

DlgCargaLotesySeries::DlgCargaLotesySeries(QWidget* parent)
    : DlgLotes(kColCantidad, kColStock, kColSerie, QStringLiteral("F2 &Aceptar"), parent) {
  setObjectName(QStringLiteral("FrmCargaLotesySeries"));
  setWindowTitle(QStringLiteral("Numeros de Serie"));
  Toolbar1->actions().at(2)->setVisible(false);
  // The form previews F2 anywhere.
  ui::KeyHandlers teclas;
  teclas.KeyDown = [this](QWidget*, int& KeyCode, int) {
    if (KeyCode != kF2) return;
    KeyCode = 0;
    if (CierraEditor(true)) CmdAceptar_Click();
  };
  auto* previa = new ui::KeyEvents(teclas, this);
  for (QWidget* w : findChildren<QWidget*>()) previa->attach(w);
  previa->attach(this);
}

void DlgCargaLotesySeries::leeConfiguracion() {
  if (configuracionLeida_) return;
  configuracionLeida_ = true;
  formatoSerieAsterisco_ =
      data::Cfg(QStringLiteral("ART_FormatoSerieAsterisco")).trimmed().compare(QLatin1String("SI"), Qt::CaseInsensitive) == 0;
}

void DlgCargaLotesySeries::CargaDatos() {
  leeConfiguracion();
  rt::StepRunner paso = saltaFallas(QStringLiteral("CargaDatos"));
  paso.ejecuta([&] {
    paso([&] { EsSerieYLote = EsSerie && EsLote; });
    paso([&] {
      const QString deposito = QStringLiteral(" (Deposito: ") + Deposito + QStringLiteral(")");
      if (EsTalle) {
        setWindowTitle(QStringLiteral("Talles, Colores, Sexo") + deposito);
        if (EsSerieYLote) EsSerieYLote = EsLote = false;
      } else if (EsSerie && EsLote) {
        setWindowTitle(QString::fromUtf8("Números de Lote y Serie") + deposito);
      } else if (EsSerie) {
        setWindowTitle(QString::fromUtf8("Números de Serie") + deposito);
      } else if (EsLote) {
        setWindowTitle(QString::fromUtf8("Números de Lote") + deposito);
      }
    });
    paso([&] { MuestraArticulo(ArticuloDescripcion); });
    paso([&] { InicializaGrid(); });
    paso([&] { VerificaAnteriores(); });
    paso([&] { VerificaExistenciasEnGrilla(); });
    paso([&] { AjustaAnchoColumnas(VistaMSFlexGrid1->fontMetrics()); });
  });
}

void DlgCargaLotesySeries::InicializaGrid() {
  ui::FlexGrid& g = MSFlexGrid1;
  if (EsConsultaDeSerieLote) {
    g.Clear();
    g.setFixedCols(0);
    g.setRows(1);
    g.setCols(4);
    g.setFixedCols(2);
    g.setTextMatrix(0, kColLote, EsTalle ? QStringLiteral("TALLE-COLOR-SEXO") : QStringLiteral("LOTE"));
    g.setTextMatrix(0, kColSerie, QStringLiteral("SERIE"));
    g.setTextMatrix(0, kColStock, QStringLiteral("CANT. STOCK"));
    g.setTextMatrix(0, kColCantidad, QStringLiteral("CANT. "));
    g.setColAlignment(kColLote, ui::FlexGrid::flexAlignCenterTop);
    g.setColAlignment(kColSerie, ui::FlexGrid::flexAlignCenterTop);
    return;
  }
  // One row per unit; a negative request counts its units too.
  g.setRows(static_cast<int>(std::nearbyint(std::fabs(Cantidad))) + 1);
  if (EsSerie) g.setTextMatrix(0, 1, QString::fromUtf8("Número de Serie"));
  g.setColWidth(0, 0);
}

void DlgCargaLotesySeries::VerificaAnteriores() {
  if (EsConsultaDeSerieLote) anterioresPicking();
  else anterioresEntrada();
}

void DlgCargaLotesySeries::anterioresEntrada() {
  if (!EsSerie || EsLote) return;
  QString resto = SeriesAnteriores + LotesAnteriores;
  if (QString(resto).remove(QLatin1Char('|')).trimmed().isEmpty()) return;
  resto = resto.trimmed();
  for (int i = 0; i < 2 && resto.startsWith(QLatin1Char('|')); ++i) resto.remove(0, 1);
  for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
    const qsizetype corte = resto.indexOf(QLatin1Char('|'));
    if (corte < 0) return;
    MSFlexGrid1.setTextMatrix(r, 1, resto.left(corte));
    resto = resto.mid(corte + 1);
    if (resto.trimmed().isEmpty()) return;
  }
}

QString DlgCargaLotesySeries::claveFila(int Fila) const {
  return MSFlexGrid1.TextMatrix(Fila, kColLote).trimmed() + kMarca + MSFlexGrid1.TextMatrix(Fila, kColSerie).trimmed();
}

void DlgCargaLotesySeries::anterioresPicking() {
  ui::FlexGrid& g = MSFlexGrid1;
  auto& u = helper::utiles();
  // 1. The lots and serials with stock in the deposit.
  QString sql = QStringLiteral("SELECT NROLOTE, NROSERIE, CANTIDAD FROM STK_SERIES_Y_LOTES with(nolock) WHERE IdArticulo = ") +
                Literal(u.AjustaCodigo(Articulo, 25)) + QStringLiteral(" AND CANTIDAD > 0 AND IDDEPOSITO = ") +
                Literal(Deposito) + QStringLiteral(" ORDER BY NROLOTE, NROSERIE");
  data::DB_Dll& base = data::gDB();
  db::Recordset rs;
  base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
  bool alguna = false;
  const auto campo = [&](const char* n) { return rt::toText(u.ValorCampo(rs.value(QLatin1String(n)))); };
  for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
    alguna = true;
    const int r = g.Rows();
    g.setRows(r + 1);
    if (EsSerie) {
      g.setTextMatrix(r, kColSerie, campo("NROSERIE").trimmed());
      continue;
    }
    g.setTextMatrix(r, kColLote, campo("NROLOTE").trimmed());
    g.setTextMatrix(r, kColSerie, campo("NROSERIE").trimmed());
    g.setTextMatrix(r, kColStock, campo("CANTIDAD"));
  }
  base.CierraRecordset(rs);
  // 2. Earlier lots no longer in stock, with a stock of 0.
  // (Keys compared without regard to case, through a set: thousands of lots stay linear.)
  QSet<QString> claves;
  for (int r = 1; r < g.Rows(); ++r) claves.insert((g.TextMatrix(r, kColLote).trimmed() + kMarca).toCaseFolded());
  const QStringList anteriores = DescomponeSerieLote(Lotes);
  for (const QString& item : anteriores) {
    if (item.isEmpty() || item == QString(kMarca) || claves.contains(item.toCaseFolded())) continue;
    const int r = g.Rows();
    g.setRows(r + 1);
    g.setTextMatrix(r, kColLote, QString(item).remove(kMarca));
    g.setTextMatrix(r, kColStock, QStringLiteral("0"));
    g.setTextMatrix(r, kColCantidad, QStringLiteral("0"));
    claves.insert(item.toCaseFolded());
  }
  // 3. The row for a quantity without lot, and the earlier quantities.
  if (alguna) g.setRows(g.Rows() + 1);
  if (Lotes.isEmpty() || !Lotes.contains(QLatin1Char('|'))) return;
  // Each row's quantity from the earlier item of its key (the first one that matches).
  const int items = Cantidad_Series_Lotes(Lotes);
  QHash<QString, int> posicion;
  for (int i = 0; i < items && i < anteriores.size(); ++i) {
    const QString clave = anteriores[i].toCaseFolded();
    if (!posicion.contains(clave)) posicion.insert(clave, i + 1);
  }
  const QStringList cantidades = DescomponeSerieLote(Series);
  for (int r = 1; r < g.Rows(); ++r) {
    const auto p = posicion.constFind(claveFila(r).toCaseFolded());
    if (p == posicion.constEnd()) continue;
    PonNumero(r, kColCantidad, CantidadDeLista(p.value() <= cantidades.size() ? cantidades[p.value() - 1] : QString()));
  }
}

void DlgCargaLotesySeries::VerificaExistenciasEnGrilla() {
  if (!EsConsultaDeSerieLote) return;
  ui::FlexGrid& g = MSFlexGrid1;
  rt::StepRunner paso = saltaFallas(QStringLiteral("VerificaExistenciasEnGrilla"));
  paso.ejecuta([&] {
    if (!LotesExistentes.isEmpty()) {
      const QStringList lotes = DescomponeSerieLote(LotesExistentes);
      const QStringList cantidades = DescomponeSerieLote(SeriesExistentes);
      for (int i = 0; i < lotes.size(); ++i) {
        paso([&] {
          for (int r = 1; r < g.Rows(); ++r) {
            if ((g.TextMatrix(r, kColLote).trimmed() + kMarca).compare(lotes[i], Qt::CaseInsensitive) != 0) continue;
            PonNumero(r, kColStock, Numero(r, kColStock) - CantidadDeLista(i < cantidades.size() ? cantidades[i] : QString()));
            return;
          }
        });
      }
    }
    if (!Lotes.isEmpty()) return;
    paso([&] {
      for (int r = 1; r < g.Rows(); ++r) g.setTextMatrix(r, kColCantidad, QStringLiteral("0"));
      ProponeCantidades();
    });
  });
}

bool DlgCargaLotesySeries::ColumnaEditable(int Columna) const {
  return !(EsConsultaDeSerieLote && Columna == kColStock);
}

bool DlgCargaLotesySeries::ColumnaCantidad(int Columna) const {
  return EsConsultaDeSerieLote && (Columna == kColStock || Columna == kColCantidad);
}

QString DlgCargaLotesySeries::ReglaCantidad(const QString& Texto) const {
  auto& u = helper::utiles();
  const double valor = u.TextoADouble(Texto);
  if (valor < 0) return QStringLiteral("La Cantidad no puede ser Menor a Cero");
  // A value beyond the whole-number range raises (overflow), which the validation reports.
  if (valor - rt::CInt(rt::Value(valor)) != 0) return QStringLiteral("No Puede Informase Cantidades que no Sean Enteras");
  const int r = MSFlexGrid1.Row();
  const bool compara = (EsLote && !EsSerie && !MSFlexGrid1.TextMatrix(r, kColLote).isEmpty()) ||
                       (EsLote && EsSerie &&
                        MSFlexGrid1.TextMatrix(r, kColSerie).trimmed().compare(QLatin1String("ignorar"), Qt::CaseInsensitive) == 0);
  if (compara && valor > u.TextoACurrency(MSFlexGrid1.TextMatrix(r, kColStock)).toDouble())
    return QStringLiteral("La Cantidad supera a la cantidad disponible en Stock");
  return QString();
}

void DlgCargaLotesySeries::MueveEnter() {
  ui::FlexGrid& g = MSFlexGrid1;
  int ultima = 2;
  if (EsSerieYLote) ultima = 3;
  if (EsConsultaDeSerieLote) ultima = 3;
  if (EsSerie) ultima = 2;
  if (g.Cols() == 2) ultima = 1;
  if (g.Col() == ultima) {
    if (g.Row() < UltimaFila()) g.setRow(g.Row() + 1);
    else g.setCol(1);
    if (EsSerieYLote) g.setCol(2);
    if (EsConsultaDeSerieLote) g.setCol(3);
    return;
  }
  if (EsSerieYLote && g.Col() < g.Cols() - 1) g.setCol(g.Col() + 1);
  if (EsConsultaDeSerieLote) g.setCol(3);
}

void DlgCargaLotesySeries::CmdAceptar_Click() {
  rt::StepRunner paso(QString(), [](rt::RuntimeError& e) { return data::gDB().TratamientoErrores(e, 18, QString()); });
  bool listo = false;
  paso.ejecuta([&] { paso([&] { listo = EsConsultaDeSerieLote ? aceptaPicking() : aceptaEntrada(); }); });
  if (listo) accept();
}

bool DlgCargaLotesySeries::aceptaPicking() {
  if (!VerificaCantidadPedida()) return false;
  QStringList claves, cantidades;
  for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
    claves << claveFila(r);
    const QString celda = MSFlexGrid1.TextMatrix(r, kColCantidad).trimmed();
    cantidades << (celda.isEmpty() ? QStringLiteral("-") : NumeroParaLista(Numero(r, kColCantidad)));
  }
  Lotes = lista(claves);
  Series = lista(cantidades);
  return true;
}

bool DlgCargaLotesySeries::aceptaEntrada() {
  CompletaTodoIgual();
  QStringList codigos;
  for (int r = 1; r < MSFlexGrid1.Rows(); ++r) {
    const QString celda = MSFlexGrid1.TextMatrix(r, 1);
    if (EsSerie && formatoSerieAsterisco_ && !celda.trimmed().isEmpty() && !celda.contains(QLatin1Char('*'))) {
      ui::MsgBox(QStringLiteral("Segun configuracion del sistema, debe informar NRODESERIE * CANTIDAD ") +
                     QStringLiteral("\r\n") + QStringLiteral("Verifique la configuracion del sistema - Stock / Otros"),
                 ui::vbOKOnly);
      return false;
    }
    codigos << (celda.trimmed().isEmpty() ? QStringLiteral("-") : celda.trimmed());
  }
  const QString l = lista(codigos);
  if (EsLote && !EsSerie) {
    Lotes = l;
    Series.clear();
  } else {
    Series = l;
    Lotes.clear();
  }
  return true;
}

void DlgCargaLotesySeries::MuestraModal() {
  if (!lblArticulo.isEmpty()) LblArticulo->setText(lblArticulo);
  ui::dialogs().showModal(*this);
}

}  // namespace stock
