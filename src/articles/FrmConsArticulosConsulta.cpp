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
#include <QHeaderView>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>

namespace articles {

namespace {

constexpr double kAnchos[11] = {0.10, 0.22, 0, 0.05, 0.07, 0.10, 0.10, 0.10, 0.10, 0.10, 0.04};
const QColor kAzulOscuro(0x00, 0x00, 0x80);  // &H800000

// The value of the last column named `nombre`: with the price list's join the list's prices
// come after the master's columns of the same names.
const rt::Value& ultimoValor(const db::Recordset& rs, const QString& nombre) {
  for (int i = rs.fieldCount() - 1; i >= 0; --i)
    if (rs.column(i).name.compare(nombre, Qt::CaseInsensitive) == 0) return rs.value(i);
  return rs.value(nombre);  // raises 3265 as a missing field does
}

QString texto(const db::Recordset& rs, const char* campo) {
  return rs.hasField(QLatin1String(campo)) ? db::fieldText(rs, campo) : QString();
}

}  // namespace

void FrmConsArticulos::Encolumnar(int16_t Nivel) {
  Q_UNUSED(Nivel);  // every level shows the same headers
  common::StepRunner paso(QStringLiteral("Encolumnar"));
  paso.ejecuta([&] {
    paso([&] {
      ListView1->clear();
      ListView1->setColumnCount(11);
      ListView1->setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QString(),
                                  QStringLiteral("Precio ") + campo(QStringLiteral("CLASE")), QStringLiteral("Marca"),
                                  QStringLiteral("Rubro"), QStringLiteral("Familia"), QStringLiteral("Proveedor"),
                                  QStringLiteral("Cantidad seleccionada "), QStringLiteral("Fh Ultimo Costo"),
                                  QStringLiteral("Stock")});
    });
    paso([&] { AjustaColumnasLista(); });
  });
}

void FrmConsArticulos::AjustaColumnasLista() {
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    const int ancho = SSTab2->width();
    for (int c = 0; c < 11 && c < ListView1->columnCount(); ++c)
      ListView1->setColumnWidth(c, static_cast<int>(ancho * kAnchos[c]));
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
  // Every failure closes the wait window before the common error routine is asked.
  common::StepRunner paso(QStringLiteral("CargarArticulos"), 18, [&](const rt::RuntimeError& e, int b, const QString& n) {
    espera.Cierra();
    return common::ManejaError(e, b, n);
  });
  // The rows go into the list together (at the end, when the operator stops or a step fails):
  // one insertion lays the list out once.
  QList<QTreeWidgetItem*> filas;
  // The wait window takes the focus while it is shown; the operator gets it back where it was.
  QPointer<QWidget> foco = QApplication::focusWidget();
  const auto fin = [&] {
    ListView1->addTopLevelItems(filas);
    filas.clear();
    // The columns grow to the rows just listed.
    ui::ColumnasATextos(*ListView1);
    espera.Cierra();
    if (foco && isVisible()) {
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
    paso([&] { Encolumnar(nivel); });
    paso([&] {
      espera.Muestra(QStringLiteral("Cargando Articulos"), true);
      espera.Actualiza(QStringLiteral("Buscando..Espere por favor..."));
    });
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
    const QString raiz = helper::utiles().AgregaBarra(rt::programFolder()) + carpetaThumbs;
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
    // The stock of the listed articles, read in a few statements before the rows are filled
    // (one per row was most of the listing's time).
    QHash<QString, QString> existencias;
    paso([&] {
      QStringList codigos;
      for (; !rs.EOF(); rs.MoveNext()) codigos << db::fieldText(rs, "IdArticulo").trimmed();
      rs.MoveFirst();
      constexpr qsizetype kPorSentencia = 500;
      for (qsizetype desde = 0; desde < codigos.size(); desde += kPorSentencia) {
        QString sql = SentenciaStock(codigos.mid(desde, kPorSentencia));
        base.AbrirRecordset(sql, stock);
        if (stock.State() != db::adStateClosed)
          for (; !stock.EOF(); stock.MoveNext())
            existencias.insert(db::fieldText(stock, "IDARTICULO").trimmed(), rt::CStr(rt::Value(rt::toMoney(stock.value(1)))));
        base.CierraRecordset(stock);
      }
    });
    // The wait window is repainted and asked for a stop after the first row and then every
    // kCadaFilas rows.
    constexpr int kCadaFilas = 50;
    int leidas = 0;
    while (!rs.EOF()) {
      agregaFila(rs, existencias, nivel, catalogo, conLista, columna, paso, filas);
      bool detener = false;
      paso([&] {
        rs.MoveNext();
        ++leidas;
        if (leidas == 1 || leidas % kCadaFilas == 0 || rs.EOF())
          espera.Actualiza(detener, rs.EOF() ? QString() : db::fieldText(rs, "IdArticulo").trimmed());
      });
      if (detener) break;
      if (leidas == 1 || leidas % kCadaFilas == 0) QApplication::processEvents();
    }
  });
  fin();
}

// One row of the list from the query's current row: code, description, price (list or master,
// with the surcharge), the descriptions the level allows, the selection's marks and quantity,
// the last cost date and the stock.
void FrmConsArticulos::agregaFila(db::Recordset& rs, const QHash<QString, QString>& stock, int16_t nivel, bool catalogo,
                                  bool conLista, const QString& columna, common::StepRunner& paso,
                                  QList<QTreeWidgetItem*>& filas) {
  const QFont normal = ListView1->font();
  QTreeWidgetItem* item = nullptr;
  QString codigo;
  bool elegido = false;
  paso([&] {
    codigo = db::fieldText(rs, "IdArticulo").trimmed();
    elegido = ExisteEnBorrador(codigo);
    item = new QTreeWidgetItem();
    filas << item;
    item->setText(0, codigo);
    if (catalogo) {
      const auto it = ImageArticulos.constFind(QStringLiteral("ART_") + codigo.toUpper());
      if (it != ImageArticulos.constEnd()) item->setIcon(0, *it);
    } else {
      item->setIcon(0, ImageList1.value(elegido ? 3 : 4));
    }
    if (elegido) {
      QFont negrita = normal;
      negrita.setBold(true);
      item->setFont(0, negrita);
    }
  });
  if (!item) return;  // the row's first step was passed over
  paso([&] {
    item->setText(1, db::fieldText(rs, "Descripcion").trimmed() + QStringLiteral(" (") +
                         db::fieldText(rs, "Presentacion").trimmed() + QStringLiteral(")"));
  });
  paso([&] {
    const rt::Value& v = conLista ? ultimoValor(rs, columna) : rs.value(columna);
    const rt::Money precio = AplicaRecargo(v.isNull() ? rt::Money() : rt::toMoney(v), PorcRecargoCVenta);
    QString t = helper::utiles().RellenaIzquierda(common::FmtMoneda(precio, -1, false), 10);
    if (conLista && rt::toBool(ultimoValor(rs, QStringLiteral("ConIva"))))
      t += QStringLiteral(" c/iva");
    item->setText(3, t);
  });
  paso([&] {
    if (nivel > 1) item->setText(4, texto(rs, "idTipo") + QLatin1Char('-') + texto(rs, "DescrTipo"));
    if (nivel > 2) item->setText(5, texto(rs, "idRubro") + QLatin1Char('-') + texto(rs, "DescrRubros"));
    if (nivel > 3) item->setText(6, texto(rs, "IdFamilia") + QLatin1Char('-') + texto(rs, "DescrFamilia"));
    if (nivel > 4) {
      item->setText(7, pListasCompras ? texto(rs, "Proveedor") + QLatin1Char('-') + texto(rs, "razon_social")
                                      : texto(rs, "CuentaProveedor") + QLatin1Char('-') + texto(rs, "NombreProveedor"));
    }
  });
  if (elegido) {
    paso([&] {
      marcaFila(item, true);
      for (int r = 1; r < MSFlexGrid2.Rows(); ++r) {
        if (MSFlexGrid2.TextMatrix(r, 0).trimmed().compare(codigo, Qt::CaseInsensitive) != 0) continue;
        item->setText(8, MSFlexGrid2.TextMatrix(r, 8));
        break;
      }
    });
  }
  paso([&] { item->setText(9, texto(rs, "fhultimocosto")); });
  paso([&] {
    const auto it = stock.constFind(codigo);
    if (it != stock.constEnd()) item->setText(10, *it);
  });
}

// Bold and dark blue over every sub-item of an article already in the selection.
void FrmConsArticulos::marcaFila(QTreeWidgetItem* item, bool seleccionado) {
  if (!seleccionado) return;
  QFont negrita = ListView1->font();
  negrita.setBold(true);
  for (int c = 0; c < ListView1->columnCount(); ++c) {
    item->setFont(c, negrita);
    if (c > 0) item->setForeground(c, kAzulOscuro);
  }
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
