#pragma once
// The article search's tests: a fresh session whose main data-access object is open on a test
// database holding a few articles over two categories, brands and families (one without
// category, one without family, one suspended for sales), the general list with VAT, two
// deposits with stock, a sale condition with a surcharge of 10; scripted dialogs; a fake layout
// of the selection grid (the line record's 117 columns, a caption row and one empty line).

#include "articles/DisposicionBorrador.h"
#include "articles/FrmConsArticulos.h"
#include "data/DB_Dll.h"
#include "data/DbDllTestEngine.h"
#include "data/Session.h"
#include "platform/runtime/Units.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <memory>

#include <tuple>

namespace arttest {

inline QString art(const char* codigo) { return QStringLiteral("%1").arg(QLatin1String(codigo), 25); }

inline QString articulo(const char* codigo, const char* descripcion, const char* rubro, const char* tipo,
                        const char* familia, int precio1, int suspendidoV = 0) {
  const auto q = [](const char* v) { return v ? QStringLiteral("'%1'").arg(QLatin1String(v)) : QStringLiteral("NULL"); };
  return QStringLiteral(
             "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, Presentacion, IDUNIDAD, UD_STOCK, idTipo, idRubro, "
             "IdFamilia, SUSPENDIDO, SUSPENDIDOV, COSTO, PRECIO1, PRECIO2, CodigoArtProveedor, codigobarra, fhultimocosto) "
             "VALUES ('%1', '%2', 'UN', 'UN  ', 'UN  ', %3, %4, %5, 0, %6, 50, %7, %8, 'P-%9', 'B%9', '2026-03-05T00:00:00')\n")
      .arg(art(codigo), QLatin1String(descripcion), q(tipo), q(rubro), q(familia), QString::number(suspendidoV),
           QString::number(precio1), QString::number(precio1 - 10), QLatin1String(codigo));
}

inline QString filas() {
  QString s;
  s += QStringLiteral(
      "INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('  12', 'BEBIDAS')\n"
      "INSERT INTO V_ta_Rubros (IdRubro, Descripcion) VALUES ('   7', 'ALMACEN')\n"
      "INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   1', 'SUR')\n"
      "INSERT INTO V_TA_TIPOARTICULO (IdTipo, Descripcion) VALUES ('   2', 'NORTE')\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('01', 'ALIMENTOS')\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('0101', 'SECOS')\n"
      "INSERT INTO V_TA_FAMILIAS (IDFAMILIA, DESCRIPCION) VALUES ('02', 'BEBIDAS')\n"
      "INSERT INTO V_MA_PRECIOSCAB (IDLISTA, DESCRIPCION, Nombre) VALUES ('   1', 'GENERAL', 'LISTA GENERAL')\n"
      "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, porcrecargo) VALUES ('   1', 'CONTADO', 0)\n"
      "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, porcrecargo) VALUES ('   3', 'TARJETA', 10)\n"
      "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'CENTRAL')\n"
      "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   2', 'NORTE')\n"
      "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('VENTAS', 'DepositoDefault', '   1')\n"
      "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'NOM_PCLASE1', 'Minorista')\n");
  s += articulo("1201", "GASEOSA COLA", "  12", "   1", "02", 100);
  s += articulo("1202", "AGUA MINERAL", "  12", "   2", "02", 80);
  s += articulo("701", "MOTOR DE LICUADORA", "   7", "   1", "0101", 300);
  s += articulo("702", "HARINA O''NEIL", "   7", "   2", "0101", 120);
  s += articulo("703", "SIN RUBRO", nullptr, "   1", "01", 60);
  s += articulo("704", "SIN FAMILIA TORNILLO", "   7", "   1", nullptr, 40);
  s += articulo("705", "SUSPENDIDO PARA VENTAS", "   7", "   1", "01", 70, 1);
  for (const char* c : {"1201", "1202", "701", "702", "703", "704", "705"})
    s += QStringLiteral(
             "INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, CONIVA, PRECIO1, PRECIO2) VALUES ('   1', '%1', 'V', 1, 100, 90)\n")
             .arg(art(c));
  s += QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, Stock) VALUES ('%1', '   1', 5)\n").arg(art("1201"));
  s += QStringLiteral("INSERT INTO STK_MA_ARTICULOS (IDARTICULO, Deposito, Stock) VALUES ('%1', '   2', 2.5)\n").arg(art("1201"));
  // The balances by unit: the cola's in its own unit in both warehouses, and cases of it and of
  // the water that are no count of their units.
  for (const auto& [codigo, unidad, deposito, stock] :
       {std::tuple{"1201", "UN  ", "   1", "5"}, {"1201", "UN", "   2", "1.5"}, {"1201", "CJ", "   1", "2"}, {"1202", "CJ", "   1", "3"}})
    s += QStringLiteral("INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('%1', '%2', '%3', %4)\n")
             .arg(art(codigo), QLatin1String(unidad), QLatin1String(deposito), QLatin1String(stock));
  return s;
}

// The line record's shape without the voucher's layout: 117 columns, the caption row, one line.
struct DisposicionFalsa : articles::DisposicionBorrador {
  int veces = 0;
  void InicializaGrids(ui::FlexGrid& g, QWidget* editor, const QWidget&) override {
    ++veces;
    g.Clear();
    g.setCols(117);
    g.setRows(2);
    g.setTextMatrix(0, 0, QStringLiteral("Código"));
    g.setTextMatrix(0, 8, QStringLiteral("Cant."));
    if (editor) editor->hide();
  }
  // The columns the window validates, as the voucher binds them.
  void TextPropiedades(QLineEdit& e, int col) override {
    const struct {
      int col;
      const char* campo;
      const char* tag;
      int largo;
    } cols[] = {{0, "IdArticulo", "v_ma_articulos", 35}, {5, "IdUnidad", "V_TA_UNIDAD", 4},
                {6, "IdDepositoArt", "V_TA_DEPOSITO", 4}, {8, "Cantidad", "", 0}};
    ui::setDataField(&e, QString());
    ui::setTag(&e, QString());
    for (const auto& c : cols) {
      if (c.col != col) continue;
      ui::setDataField(&e, QLatin1String(c.campo));
      ui::setTag(&e, QLatin1String(c.tag));
      ui::setMaxLength(e, c.largo);
    }
  }
};

struct Base {
  explicit Base(const QString& mas = QString(), const QString& esquema = QString()) : db(filas() + mas, esquema) {
    rt::setLogicalDpi(96);
    data::Session::reset();
    data::DB_Dll& base = data::gDB();
    script = dbtest::instala(base.gCnn(), true);
    base.gServidor = QStringLiteral("SQLITE");
    base.gDbName = db.path();
    base.OpenServerADODB(false, 3, QString(), true, false);
    base.gUsuario = QStringLiteral("DEMO");
    script->sent.clear();
    disposicion = std::make_shared<DisposicionFalsa>();
    anterior = articles::setDisposicionBorrador(disposicion);
  }
  ~Base() {
    ventana.reset();
    articles::setDisposicionBorrador(anterior);
    data::Session::reset();
    rt::setLogicalDpi(0);
  }
  // The window opened as the voucher opens it, loaded.
  articles::FrmConsArticulos& abre(bool cargar = true) {
    ventana = std::make_unique<articles::FrmConsArticulos>();
    ventana->DesdeForm = true;
    ventana->EsVentas = true;
    ventana->EsCompras = false;
    if (cargar) ventana->Form_Load();
    return *ventana;
  }
  // The texts sent since the last clear that name `objeto`.
  QStringList enviadas(const QString& objeto) const {
    QStringList l;
    for (const QString& t : script->sent)
      if (t.contains(objeto, Qt::CaseInsensitive)) l << t;
    return l;
  }
  QTreeWidgetItem* fila(const QString& codigo) const {
    for (int i = 0; i < ventana->ListView1->topLevelItemCount(); ++i)
      if (ventana->ListView1->topLevelItem(i)->text(0) == codigo) return ventana->ListView1->topLevelItem(i);
    return nullptr;
  }
  QStringList codigos() const {
    QStringList l;
    for (int i = 0; i < ventana->ListView1->topLevelItemCount(); ++i) l << ventana->ListView1->topLevelItem(i)->text(0);
    l.sort();
    return l;
  }

  testsupport::TestDatabase db;
  testsupport::ScriptedDialogs dialogs;
  std::shared_ptr<dbtest::EngineScript> script;
  std::shared_ptr<DisposicionFalsa> disposicion;
  std::shared_ptr<articles::DisposicionBorrador> anterior;
  std::unique_ptr<articles::FrmConsArticulos> ventana;
};

}  // namespace arttest
