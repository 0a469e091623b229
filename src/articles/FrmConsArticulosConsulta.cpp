// The result list: its columns (Encolumnar, AjustaColumnasLista), the article query that fills
// it (cargarArticulos) and the filtered search of "Filtros Avanzados" (CmdBuscar_Click).
#include "articles/FrmConsArticulos.h"

#include "common/Archivos.h"
#include "common/Formato.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <array>
#include <optional>
#include <span>
#include <tuple>

namespace articles {

namespace {

constexpr double kAnchos[11] = {0.10, 0.22, 0, 0.05, 0.07, 0.10, 0.10, 0.10, 0.10, 0.10, 0.04};
const QColor kAzulOscuro(0x00, 0x00, 0x80);  // &H800000

// The place of the last column named `nombre` (-1 when none): with the price list's join the
// list's prices come after the master's columns of the same names.
int ultimaColumna(const db::Recordset& rs, const QString& nombre) {
  for (int i = rs.fieldCount() - 1; i >= 0; --i)
    if (rs.column(i).name.compare(nombre, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// A balance as the list's stock column shows it, whether it came with the row or after the rows.
QString textoExistencia(const rt::Value& saldo) { return rt::CStr(rt::Value(rt::toMoney(saldo))); }

QString sinBlancosFinales(const QString& t) {
  qsizetype n = t.size();
  while (n > 0 && t.at(n - 1) == QLatin1Char(' ')) --n;
  return t.left(n);
}

// A row of the result list. Its texts are kept once, as made, one after the other in a single
// text (a listing of a thousand rows made and freed eleven thousand texts less), and its marks
// (an article of the selection: bold, dark blue after the code; its icon) are answered by role
// for every column, not stored cell by cell; a font, colour or icon set on it later takes their
// place.
class FilaArticulo final : public QTreeWidgetItem {
 public:
  static constexpr int kColumnas = 11;
  using Fines = std::array<int, kColumnas>;

  // `fines[c]`: where cell c ends in `textos`; `columnas`: the cells it has (the last with a text).
  FilaArticulo(QString textos, const Fines& fines, int columnas, QIcon icono, const QFont* negrita)
      : QTreeWidgetItem(UserType), textos_(std::move(textos)), fines_(fines), columnas_(columnas), icono_(std::move(icono)) {
    if (negrita) negrita_ = *negrita;
  }

  QStringView texto(int columna) const {
    if (columna < 0 || columna >= columnas_) return {};
    const int desde = columna > 0 ? fines_[columna - 1] : 0;
    return QStringView(textos_).mid(desde, fines_[columna] - desde);
  }
  bool marcada() const { return negrita_.has_value(); }
  // A text set before the row is in a list: nothing to tell a view yet.
  void ponTexto(int columna, const QString& texto) { reemplaza(columna, texto); }

  QVariant data(int columna, int rol) const override {
    switch (rol) {
      case Qt::DisplayRole:
      case Qt::EditRole:
        return columna >= 0 && columna < columnas_ ? QVariant(texto(columna).toString()) : QVariant();
      case Qt::FontRole:
      case Qt::ForegroundRole:
      case Qt::DecorationRole: {
        QVariant propio = QTreeWidgetItem::data(columna, rol);
        if (propio.isValid() || columna < 0) return propio;
        if (rol == Qt::DecorationRole) return columna == 0 && !icono_.isNull() ? QVariant(icono_) : QVariant();
        if (!negrita_) return QVariant();
        if (rol == Qt::FontRole) return *negrita_;
        return columna > 0 ? QVariant(QBrush(kAzulOscuro)) : QVariant();
      }
      default:
        return QTreeWidgetItem::data(columna, rol);
    }
  }

  void setData(int columna, int rol, const QVariant& valor) override {
    if (columna < 0 || columna >= kColumnas || (rol != Qt::DisplayRole && rol != Qt::EditRole)) {
      QTreeWidgetItem::setData(columna, rol, valor);
      return;
    }
    const QString texto = valor.toString();
    if (columna < columnas_ && this->texto(columna) == texto) return;
    reemplaza(columna, texto);
    emitDataChanged();
  }

  // As a list item compares its texts (in the locale's order), without making them again.
  bool operator<(const QTreeWidgetItem& otra) const override {
    if (otra.type() != UserType) return QTreeWidgetItem::operator<(otra);
    const int columna = treeWidget() ? treeWidget()->sortColumn() : 0;
    return QString::localeAwareCompare(texto(columna), static_cast<const FilaArticulo&>(otra).texto(columna)) < 0;
  }

 private:
  void reemplaza(int columna, const QString& texto) {
    if (columna < 0 || columna >= kColumnas) return;
    for (; columnas_ <= columna; ++columnas_) fines_[columnas_] = columnas_ > 0 ? fines_[columnas_ - 1] : 0;
    const int desde = columna > 0 ? fines_[columna - 1] : 0;
    const int largo = fines_[columna] - desde;
    textos_.replace(desde, largo, texto);
    for (int c = columna; c < columnas_; ++c) fines_[c] += int(texto.size()) - largo;
  }

  QString textos_;
  Fines fines_;
  int columnas_;
  QIcon icono_;
  std::optional<QFont> negrita_;  // a row of the selection
};

}  // namespace

// The places of the query's columns a row of the list reads, found once for all its rows (a
// column the query lacks reads empty; the price's raises as a missing field does).
struct FrmConsArticulos::ColumnasLista {
  ColumnasLista(const db::Recordset& rs, bool conLista, const QString& precio, bool compras) : conLista(conLista), precio(precio) {
    const auto en = [&](const char* n) { return rs.fieldIndex(QLatin1String(n)); };
    codigo = en("IdArticulo");
    descripcion = en("Descripcion");
    presentacion = en("Presentacion");
    lugarPrecio = conLista ? ultimaColumna(rs, precio) : rs.fieldIndex(precio);
    conIva = conLista ? ultimaColumna(rs, QStringLiteral("ConIva")) : -1;
    for (auto [destino, id, nombre] : {std::tuple{&tipo, "idTipo", "DescrTipo"}, {&rubro, "idRubro", "DescrRubros"},
                                       {&familia, "IdFamilia", "DescrFamilia"},
                                       {&proveedor, compras ? "Proveedor" : "CuentaProveedor",
                                        compras ? "razon_social" : "NombreProveedor"}})
      *destino = {en(id), en(nombre)};
    ultimoCosto = en("fhultimocosto");
    unidad = en("IdUnidadArticulo");
    existencia = en("StockArticulo");
  }
  const rt::Value& valorPrecio(const db::Recordset& rs) const {
    return lugarPrecio >= 0 ? rs.value(lugarPrecio) : rs.value(precio);  // raises 3265 when missing
  }
  const rt::Value& valorConIva(const db::Recordset& rs) const {
    return conIva >= 0 ? rs.value(conIva) : rs.value(QStringLiteral("ConIva"));
  }

  bool conLista;
  QString precio;
  int codigo, descripcion, presentacion, lugarPrecio, conIva, ultimoCosto, unidad, existencia;
  std::pair<int, int> tipo, rubro, familia, proveedor;
};

// The codes of the rows listed, as they are made, for their stock read once the rows are in (a
// query without the stock: a view not brought up to date); with each row's unit when the query
// carries it. Also the selection's articles (the codes in its grid,
// without regard to case, with the quantity of the first line of each), read once per listing.
struct FrmConsArticulos::CodigosListados {
  QStringList codigos;
  QStringList unidades;             // by row, when porUnidad
  QHash<QString, qsizetype> lugar;  // a code's first row
  QList<qsizetype> siguiente;       // the next row of the same code, -1 after the last
  bool porUnidad = false;
  QHash<QString, QString> elegidos;

  void agrega(const QString& codigo, QString unidad) {
    const qsizetype fila = codigos.size();
    codigos << codigo;
    if (porUnidad) unidades << std::move(unidad);
    siguiente << -1;
    const auto it = lugar.constFind(codigo);
    if (it == lugar.constEnd()) {
      lugar.insert(codigo, fila);
      return;
    }
    qsizetype i = *it;
    while (siguiente.at(i) >= 0) i = siguiente.at(i);
    siguiente[i] = fila;
  }
};

void FrmConsArticulos::Encolumnar(int16_t Nivel) {
  Q_UNUSED(Nivel);  // every level shows the same headers
  common::StepRunner paso(QStringLiteral("Encolumnar"));
  paso.ejecuta([&] {
    paso([&] { VaciaLista(); });
    paso([&] { AjustaColumnasLista(); });
  });
}

// The list emptied under its captions; a caption already shown is not set again (the header
// would be laid out and painted anew for the same texts).
void FrmConsArticulos::VaciaLista() {
  ListView1->clear();
  if (ListView1->columnCount() != 11) ListView1->setColumnCount(11);
  const QStringList titulos{QStringLiteral("Código"), QStringLiteral("Descripción"), QString(),
                            QStringLiteral("Precio ") + campo(QStringLiteral("CLASE")), QStringLiteral("Marca"),
                            QStringLiteral("Rubro"), QStringLiteral("Familia"), QStringLiteral("Proveedor"),
                            QStringLiteral("Cantidad seleccionada "), QStringLiteral("Fh Ultimo Costo"),
                            QStringLiteral("Stock")};
  const QTreeWidgetItem* cabecera = ListView1->headerItem();
  for (int c = 0; c < titulos.size(); ++c) {
    if (cabecera && cabecera->text(c) == titulos.at(c)) continue;
    ListView1->setHeaderLabels(titulos);
    return;
  }
}

int FrmConsArticulos::AnchoDisenado(int columna) const {
  return columna >= 0 && columna < 11 ? static_cast<int>(SSTab2->width() * kAnchos[columna]) : 0;
}

void FrmConsArticulos::AjustaColumnasLista() {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    for (int c = 0; c < 11 && c < ListView1->columnCount(); ++c) ListView1->setColumnWidth(c, AnchoDisenado(c));
    ui::ColumnasATextos(*ListView1);
  });
}

void FrmConsArticulos::cargarArticulos(const QString& Rubro, const QString& Tipo, const QString& Familia,
                                       const QString& Proveedor, const QString& Where, bool Busqueda,
                                       bool RepetirUltimaConsulta) {
  QString r = Rubro, t = Tipo, f = Familia, p = Proveedor, w = Where;
  cargarArticulos(r, t, f, p, w, Busqueda, RepetirUltimaConsulta);
}

void FrmConsArticulos::cargarArticulos(QString& Rubro, QString& Tipo, QString& Familia, QString& Proveedor,
                                       QString& Where, bool& Busqueda, bool& RepetirUltimaConsulta) {
  helper::ClsProgreso& espera = helper::progreso();
  data::DB_Dll& base = data::gDB();
  db::Recordset rs, stock;
  QString carpetaThumbs;
  bool catalogo = false;
  int16_t nivel = 5;
  bool armada = false;
  bool mostrada = false;  // the wait window, once the listing lasts
  // Every failure closes the wait window before the common error routine is asked.
  // The list paints once, when its rows are in: the wait window's show and legend would paint it
  // emptied (the previous listing stays on the screen till then).
  // Only its rows: its frame, header and scroll bars paint only when they change.
  QWidget* filasVistas = ListView1->viewport();
  filasVistas->setUpdatesEnabled(false);
  common::StepRunner paso(QStringLiteral("CargarArticulos"), 18, [&](const rt::RuntimeError& e, int b, const QString& n) {
    filasVistas->setUpdatesEnabled(true);
    espera.Cierra();
    return common::ManejaError(e, b, n);
  });
  // The rows go into the list together (at the end, when the operator stops or a step fails):
  // one insertion lays the list out once.
  QList<QTreeWidgetItem*> filas;
  // The wait window takes the focus while it is shown; the operator gets it back where it was.
  QPointer<QWidget> foco = QApplication::focusWidget();
  // The columns' widths taken from the rows' texts as they are made, once the list is emptied.
  std::optional<ui::AnchosColumnas> anchos;
  // The codes of the rows made, for their stock; the font of the rows already in the selection.
  CodigosListados codigos;
  QFont negrita = ListView1->font();
  negrita.setBold(true);
  const auto fin = [&] {
    // The rows made get their stock (unless each brought it) however the listing ended.
    if (!filas.isEmpty() && !codigos.codigos.isEmpty()) {
      QStringList existencias;
      if (paso.intenta([&] { existencias = leeExistencias(codigos, stock); }))
        paso.intenta([&] { ponExistencias(filas, existencias, *anchos, negrita); });
    }
    ListView1->addTopLevelItems(filas);
    filas.clear();
    // The columns from their designed widths to the rows just listed, each resized once.
    if (anchos) {
      for (int c = 0; c < 11; ++c) anchos->desde(c, AnchoDisenado(c));
      anchos->aplica();
    } else {
      ui::ColumnasATextos(*ListView1);
    }
    if (ListView1->property("ajustePendiente").toBool()) ListView1->setProperty("ajusteMedido", true);  // no refit
    filasVistas->setUpdatesEnabled(true);
    // Laid out now, shown: left to its paint, the layout moves its header and scroll bars, and the
    // list painted once with its rows paints whole again at the next pass.
    if (ListView1->isVisible()) ListView1->doItemsLayout();
    espera.Cierra();
    if (mostrada && foco && isVisible()) {
      activateWindow();
      foco->setFocus(Qt::OtherFocusReason);
    }
    rt::pasaPorAlto<rt::TodaFalla>([&] { base.CierraRecordset(stock); });
    if (armada) UltimaConsulta = ConsultaActual;
  };
  paso.ejecuta([&] {
    paso([&] {
      carpetaThumbs = data::Cfg(QStringLiteral("RUTAIMAGENES")).trimmed();
      catalogo = chkImagenes->isChecked();
    });
    paso([&] { SSTab2->setCurrentIndex(0); });
    if (RepetirUltimaConsulta && UltimaConsulta.isEmpty()) return;
    PedidoConsulta pedido;
    pedido.Rubro = Rubro;
    pedido.Tipo = Tipo;
    pedido.Familia = Familia;
    pedido.Proveedor = Proveedor;
    pedido.Where = Where;
    pedido.Busqueda = Busqueda;
    pedido.Lista = campo(QStringLiteral("LISTA"));
    pedido.Limite = QString::number(qMax(0, rt::CLng(rt::Value(data::Session::current().LimiteFilasArticulos.trimmed()))));
    pedido.Modo = modo();
    ConsultaArmada consulta;
    paso([&] { consulta = ArmaConsulta(pedido); });
    Where = consulta.Where;
    nivel = static_cast<int16_t>(consulta.Nivel);
    paso([&] { VaciaLista(); });
    anchos.emplace(*ListView1);
    QElapsedTimer reloj;
    reloj.start();
    ConsultaActual = consulta.Sentencia;
    if (RepetirUltimaConsulta) ConsultaActual = UltimaConsulta;
    armada = true;
    paso([&] {
      QString sql = ConsultaActual;
      base.AbrirRecordset(sql, rs, nullptr, 0, 1, -1, true);
    });
    if (rs.State() == db::adStateClosed || rs.EOF()) return;
    const QString columna = ColumnaPrecioConsulta(campo(QStringLiteral("CLASE")));
    jPrecio = columna;
    const bool conLista = !campo(QStringLiteral("LISTA")).trimmed().isEmpty();
    const QString raiz = helper::utiles().AgregaBarra(rt::databaseFolder()) + carpetaThumbs;
    if (catalogo) {
      paso([&] {
        for (; !rs.EOF(); rs.MoveNext()) {
          const QString codigo = db::fieldText(rs, "IdArticulo").trimmed();
          const QString clave = QStringLiteral("ART_") + codigo.toUpper();
          if (ImageArticulos.contains(clave)) continue;
          const QString archivo = common::RutaEnDiscoListada(raiz + QStringLiteral("thumbs3\\") + codigo + QStringLiteral(".bmp"));
          if (!common::VerificaArchivo(archivo)) continue;
          QPixmap p(archivo);
          if (!p.isNull()) ImageArticulos.insert(clave, QIcon(p));
        }
        rs.MoveFirst();
      });
    }
    ListView1->setIconSize(QSize(catalogo ? 48 : 16, catalogo ? 48 : 16));
    const ColumnasLista columnas(rs, conLista, columna, pListasCompras);
    codigos.porUnidad = columnas.unidad >= 0;
    paso([&] { preparaCodigos(codigos, qMax(0, rs.RecordCount())); });
    // The wait window shows once the listing has lasted EsperaVisibleDesdeMs (its show and close
    // made the form inactive and active again, every widget painting anew: a fifth of a listing
    // shown), then is repainted and lets a stop be asked at most every kCadaMs; a stop asked is
    // seen at the next row.
    constexpr qint64 kCadaMs = 100;
    qint64 ultimoPase = 0;
    while (!rs.EOF()) {
      agregaFila(rs, codigos, nivel, catalogo, columnas, paso, filas, *anchos, negrita);
      bool detener = false;
      bool pase = false;
      paso([&] {
        rs.MoveNext();
        if (rs.EOF()) return;
        const qint64 ahora = reloj.elapsed();
        if (!mostrada) {
          if (ahora < EsperaVisibleDesdeMs) return;
          espera.Muestra(QStringLiteral("Cargando Articulos"), true);
          espera.Actualiza(QStringLiteral("Buscando..Espere por favor..."));
          mostrada = true;
        }
        pase = ahora - ultimoPase >= kCadaMs;
        if (pase) espera.Actualiza(detener, db::fieldText(rs, columnas.codigo).trimmed());
        // A stop asked in an earlier pass (the window's own, at its show) ends it at this row.
        else detener = espera.ventana().stopRequested();
      });
      if (detener) break;
      if (pase) {
        QApplication::processEvents();
        ultimoPase = reloj.elapsed();
      }
    }
  });
  fin();
}
// Room for the listing's codes, and the selection's lines read once, not once per listed row (the
// first line of a code gives its quantity).
void FrmConsArticulos::preparaCodigos(CodigosListados& codigos, qsizetype filas) {
  codigos.codigos.reserve(filas);
  codigos.siguiente.reserve(filas);
  codigos.lugar.reserve(filas);
  if (codigos.porUnidad) codigos.unidades.reserve(filas);
  for (int r = 1; r < MSFlexGrid2.Rows(); ++r) {
    const QString clave = MSFlexGrid2.TextMatrix(r, 0).trimmed().toCaseFolded();
    if (!codigos.elegidos.contains(clave)) codigos.elegidos.insert(clave, MSFlexGrid2.TextMatrix(r, 8));
  }
}

// The stock of the listed articles by code, for a query without it, read once the rows are made:
// one statement for a listing of up to a thousand (one per row was most of the listing's time;
// each statement looks its codes up again). With each row's unit in the query the balances come by unit and the row's
// own is kept; a query without it (a database not brought up to date) joins the articles for it.
QStringList FrmConsArticulos::leeExistencias(const CodigosListados& listados, db::Recordset& stock) {
  data::DB_Dll& base = data::gDB();
  const QStringList& codigos = listados.codigos;
  QStringList existencias(codigos.size());  // by row
  constexpr qsizetype kPorSentencia = 1000;
  for (qsizetype desde = 0; desde < codigos.size(); desde += kPorSentencia) {
    const QStringList parte = codigos.mid(desde, kPorSentencia);
    QString sql = listados.porUnidad ? SentenciaStockPorUnidad(parte) : SentenciaStock(parte);
    base.AbrirRecordset(sql, stock);
    if (stock.State() != db::adStateClosed) {
      for (; !stock.EOF(); stock.MoveNext()) {
        const auto lugar = listados.lugar.constFind(db::fieldText(stock, 0).trimmed());
        if (lugar == listados.lugar.constEnd()) continue;
        QString existencia;
        for (qsizetype fila = *lugar; fila >= 0; fila = listados.siguiente.at(fila)) {
          // Units compare as the server's texts do: without regard to case or trailing blanks.
          if (listados.porUnidad &&
              sinBlancosFinales(db::fieldText(stock, 1)).compare(listados.unidades.at(fila), Qt::CaseInsensitive) != 0)
            continue;
          if (existencia.isNull()) existencia = textoExistencia(stock.value(listados.porUnidad ? 2 : 1));
          existencias[fila] = existencia;
        }
      }
    }
    base.CierraRecordset(stock);
  }
  return existencias;
}

// Each row's stock into its last column, before the rows go into the list; its width measured
// with the row's other texts (the first 500 rows, as the rest).
void FrmConsArticulos::ponExistencias(const QList<QTreeWidgetItem*>& filas, const QStringList& existencias,
                                      ui::AnchosColumnas& anchos, const QFont& negrita) {
  for (qsizetype i = 0; i < filas.size() && i < existencias.size(); ++i) {
    const QString& existencia = existencias.at(i);
    if (existencia.isEmpty()) continue;
    auto* fila = static_cast<FilaArticulo*>(filas.at(i));
    if (i < 500) anchos.celda(10, existencia, fila->marcada() ? &negrita : nullptr, false);
    fila->ponTexto(10, existencia);
  }
}

// One row of the list from the query's current row: code, description, price (list or master,
// with the surcharge), the descriptions the level allows, the selection's marks and quantity,
// the last cost date (the stock once the rows are made). Its cells are written one after the
// other into the row's one text (each step writes its cell whole or not at all), and the item
// made with all of them at once.
void FrmConsArticulos::agregaFila(db::Recordset& rs, CodigosListados& codigos, int16_t nivel, bool catalogo,
                                  const ColumnasLista& columnas, common::StepRunner& paso,
                                  QList<QTreeWidgetItem*>& filas, ui::AnchosColumnas& anchos, const QFont& negrita) {
  QString fila;
  fila.reserve(176);
  FilaArticulo::Fines fines{};
  int cerradas = 0;
  const auto cierra = [&](int columna) {
    for (; cerradas <= columna; ++cerradas) fines[cerradas] = int(fila.size());
  };
  QString codigo;
  bool elegido = false;
  QHash<QString, QString>::const_iterator elegida;
  bool leida = false;
  paso([&] {
    // A query without the code raises as a missing field does.
    codigo = (columnas.codigo >= 0 ? db::fieldText(rs, columnas.codigo) : db::fieldText(rs, "IdArticulo")).trimmed();
    elegida = codigos.elegidos.isEmpty() ? codigos.elegidos.constEnd() : codigos.elegidos.constFind(codigo.toCaseFolded());
    elegido = elegida != codigos.elegidos.constEnd();
    if (columnas.existencia < 0)
      codigos.agrega(codigo, codigos.porUnidad ? sinBlancosFinales(db::fieldText(rs, columnas.unidad)) : QString());
    fila += codigo;
    leida = true;
  });
  if (!leida) return;  // the row's first step was passed over
  cierra(0);
  paso([&] {
    const QString descripcion = db::fieldText(rs, columnas.descripcion);
    const QString presentacion = db::fieldText(rs, columnas.presentacion);
    fila += QStringView(descripcion).trimmed();
    // An article without a presentation shows none, not an empty "()".
    if (!QStringView(presentacion).trimmed().isEmpty()) {
      fila += u" (";
      fila += QStringView(presentacion).trimmed();
      fila += u')';
    }
  });
  cierra(2);
  paso([&] {
    const rt::Value& v = columnas.valorPrecio(rs);
    const rt::Money precio = AplicaRecargo(v.isNull() ? rt::Money() : rt::toMoney(v), PorcRecargoCVenta);
    const QString t = helper::utiles().RellenaIzquierda(common::FmtMoneda(precio, -1, false), 10);
    const bool conIva = columnas.conLista && rt::toBool(columnas.valorConIva(rs));
    fila += t;
    if (conIva) fila += u" c/iva";
  });
  cierra(3);
  paso([&] {
    // "code-description" of the pairs the level allows.
    const std::pair<int, int> pares[4] = {columnas.tipo, columnas.rubro, columnas.familia, columnas.proveedor};
    for (int n = 0; n < 4 && nivel > n + 1; ++n) {
      const QString id = db::fieldText(rs, pares[n].first);
      const QString nombre = db::fieldText(rs, pares[n].second);
      fila += id;
      // A code whose table has no name for it shows the code alone ("1", not "1-").
      if (!QStringView(nombre).trimmed().isEmpty() || QStringView(id).trimmed().isEmpty()) {
        fila += u'-';
        fila += nombre;
      }
      cierra(4 + n);
    }
  });
  cierra(7);
  if (elegido) fila += *elegida;
  cierra(8);
  paso([&] { fila += db::fieldText(rs, columnas.ultimoCosto); });
  cierra(9);
  // The stock, when the query brings it (the search view does): read after the rows otherwise.
  if (columnas.existencia >= 0) {
    paso([&] {
      const rt::Value& v = rs.value(columnas.existencia);
      if (!v.isNull()) fila += textoExistencia(v);
    });
  }
  cierra(10);
  // Columns with nothing to show stay without a text, as when each was set by itself.
  int conTexto = FilaArticulo::kColumnas;
  while (conTexto > 0 && fines[conTexto - 1] == (conTexto > 1 ? fines[conTexto - 2] : 0)) --conTexto;
  QIcon icono;
  bool conIcono = true;
  if (catalogo) {
    const auto it = ImageArticulos.constFind(QStringLiteral("ART_") + codigo.toUpper());
    conIcono = it != ImageArticulos.constEnd();
    if (conIcono) icono = *it;
  } else {
    icono = ImageList1.value(elegido ? 3 : 4);
  }
  std::array<QStringView, FilaArticulo::kColumnas> celdas;
  for (int c = 0; c < conTexto; ++c) {
    const int desde = c > 0 ? fines[c - 1] : 0;
    celdas[c] = QStringView(fila).mid(desde, fines[c] - desde);
  }
  anchos.fila(std::span<const QStringView>(celdas.data(), size_t(conTexto)), elegido ? &negrita : nullptr, conIcono);
  filas << new FilaArticulo(std::move(fila), fines, conTexto, std::move(icono), elegido ? &negrita : nullptr);
}

void FrmConsArticulos::CmdBuscar_Click() {
  common::StepRunner paso(QStringLiteral("CmdBuscar_Click"));
  paso.ejecuta([&] {
    QLineEdit* clase = txtField(QStringLiteral("CLASE"));
    paso([&] { clase->setText(NormalizaClase(clase->text())); });
    if (rt::Val(clase->text()) > 5) {
      ui::MsgBox(QStringLiteral("Clase de Precio incorrecta!"), ui::vbOKOnly);
      return;
    }
    FiltrosBusqueda f;
    f.Codigo = campo(QStringLiteral("Codigo"));
    f.DescripcionArticulo = campo(QStringLiteral("DescripcionArticulo"));
    f.DescripcionRubro = campo(QStringLiteral("DescripcionRubro"));
    f.DescripcionTipo = campo(QStringLiteral("DescripcionTipo"));
    f.DescripcionFamilia = campo(QStringLiteral("DescripcionFamilia"));
    f.CodigoArtProveedor = campo(QStringLiteral("CodigoArtProveedor"));
    f.NombreProveedor = campo(QStringLiteral("NombreProveedor"));
    const QString condicion = CondicionFiltros(f, OptSearch[1]->isChecked(), pListasCompras);
    paso([&] { cargarArticulos(QString(), QString(), QString(), QString(), condicion, true, false); });
    paso([&] { ListView1->setFocus(); });
  });
}

}  // namespace articles
