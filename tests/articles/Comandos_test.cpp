// The lookup command by tag and typed filters, the saved-list pick that puts the earlier
// selection after the list's lines, and the stock card and article master started for the
// article shown.
#include "ArticulosFixture.h"

#include "data/MenuExes.h"
#include "lookup/Lib_ClsCons3.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ui/FlexGridEditor.h"

#include <gtest/gtest.h>

namespace comandos_test {
using arttest::Base;
using articles::AccionConsulta;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

// The operator picks the row whose first column reads `texto` in the lookup list.
void elige(testsupport::ScriptedDialogs& dialogs, const char* texto) {
  // This only queues the answer, so it has to be called before the command that opens the list.
  // The pointer is kept until then, which suits literals but not a temporary string. The cast
  // relies on the form name asked for just before.
  dialogs.expectModal().form(t("Lib_FrmCons3")).drive([texto](QDialog& d) {
    auto& f = static_cast<lookup::Lib_FrmCons3&>(d);
    for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i)
      if (f.ListView1->topLevelItem(i)->text(0).trimmed() == QLatin1String(texto)) {
        f.ListView1->setCurrentItem(f.ListView1->topLevelItem(i));
        f.ListView1->topLevelItem(i)->setSelected(true);
      }
    // Accepts whether or not a row matched; a wrong text shows up later as a selection that did
    // not change.
    f.CmdAceptar_Click();
  });
}

}  // namespace

// The same tag leads to different actions: with filters typed, the article, family, supplier,
// category and brand tags query the articles; without them they open a lookup. The saved lists
// open theirs even with filters, and a blank tag does nothing. Mixed-case tags such as
// V_ta_tipoarticulo check that case does not matter.
TEST(Consulta, QueHaceCadaEtiqueta) {
  const struct {
    const char* tag;
    bool filtros;
    AccionConsulta::Tipo tipo;
    const char* sql;
    const char* campo;
  } casos[] = {
      {"V_MA_ARTICULOS2", true, AccionConsulta::Consultar, "", ""},
      {"v_ma_articulos", true, AccionConsulta::Consultar, "", ""},
      {"V_TA_FAMILIAS", true, AccionConsulta::Consultar, "", ""},
      {"VT_PROVEEDORES", true, AccionConsulta::Consultar, "", ""},
      {"V_TA_RUBROS", true, AccionConsulta::Consultar, "", ""},
      {"V_ta_tipoarticulo", true, AccionConsulta::Consultar, "", ""},
      {"V_MA_ARTICULOS2", false, AccionConsulta::Buscar, "V_MA_ARTICULOS", "Descripcion"},
      {"V_MA_ARTICULOS", false, AccionConsulta::Buscar, "V_MA_ARTICULOS", "IDARTICULO"},
      {"V_TA_FAMILIAS", false, AccionConsulta::Buscar, "SELECT IDFAMILIA,DESCRIPCION FROM V_TA_FAMILIAS ORDER BY IDFAMILIA",
       "IdFAmilia"},
      {"VT_PROVEEDORES", false, AccionConsulta::Buscar, "vt_proveedores", "Razon_Social"},
      {"V_TA_RUBROS", false, AccionConsulta::Buscar, "V_TA_RUBROS", "DESCRIPCION"},
      {"V_CPTES_MODELO_CAB", true, AccionConsulta::Buscar, "select nombre,detalle from v_cptes_modelo_cab order by nombre",
       "nombre"},
      {"V_TA_Cpra_Vta", true, AccionConsulta::Definir, "V_TA_Cpra_Vta", ""},
      {"V_TA_UNIDAD", true, AccionConsulta::Definir, "V_TA_UNIDAD", ""},
      {"  ", true, AccionConsulta::Ninguna, "", ""},
  };
  for (const auto& c : casos) {
    const AccionConsulta a = articles::DecideConsulta(t(c.tag), c.filtros, true, false);
    EXPECT_EQ(a.tipo, c.tipo) << c.tag << " " << c.filtros;
    EXPECT_EQ(a.sql, t(c.sql)) << c.tag;
    // The column to search on is compared only for lookups; the SQL is compared for every action
    // and is empty when the articles are queried.
    if (c.tipo == AccionConsulta::Buscar) EXPECT_EQ(a.campo, t(c.campo)) << c.tag;
  }
  EXPECT_TRUE(articles::DecideConsulta(t("V_TA_FAMILIAS"), false, true, false).arbol);
  // In sales mode the sale conditions are narrowed to those enabled for sales, and a condition
  // with no value there is let through too.
  EXPECT_EQ(articles::DecideConsulta(t("V_TA_Cpra_Vta"), false, true, false).where,
            t(" WHERE (HABILITADOPARA = 'V' OR HABILITADOPARA IS NULL)"));
  // The price lists by mode: sales wins over purchases.
  const struct {
    bool ventas, compras;
    const char* sql;
  } listas[] = {
      {true, true, "SELECT NOMBRE,IDLISTA FROM V_MA_PRECIOSCAB WHERE (TIPOLISTA = 'V') ORDER BY NOMBRE"},
      {false, true, "SELECT NOMBRE,IDLISTA FROM V_MA_PRECIOSCAB WHERE (TIPOLISTA = 'C') ORDER BY NOMBRE"},
      {false, false, "SELECT NOMBRE,IDLISTA FROM V_MA_PRECIOSCAB ORDER BY NOMBRE"},
  };
  for (const auto& l : listas)
    EXPECT_EQ(articles::DecideConsulta(t("V_MA_PRECIOSCAB"), false, l.ventas, l.compras).sql, t(l.sql));
}

TEST(Consulta, UnBlancoEnUnFiltroEsFiltroTipeadoYF5ConsultaLosArticulos) {
  Base b;
  auto& f = b.abre();
  EXPECT_FALSE(f.FiltrosTipeados());
  f.txtField(t("NombreProveedor"))->setText(t(" "));
  EXPECT_TRUE(f.FiltrosTipeados());
  // Cleared so that MOTOR is the only filter left; the active box is the code's, yet the query
  // runs on what was typed in the description.
  f.txtField(t("NombreProveedor"))->clear();
  f.txtField(t("DescripcionArticulo"))->setText(t("MOTOR"));
  f.TxtActivo = f.txtField(t("Codigo"));
  f.CmdConsultar_Click();
  EXPECT_EQ(b.codigos(), QStringList{t("701")});
  // The class box has no tag: nothing happens.
  f.TxtActivo = f.txtField(t("CLASE"));
  f.CmdConsultar_Click();
  EXPECT_TRUE(b.dialogs.asked().empty());
}

TEST(Consulta, ListaElegidaVaAntesDeLosArticulosAnterioresYDosVecesSusLineasDosVeces) {
  Base b(QStringLiteral("INSERT INTO V_CPTES_MODELO_CAB (IdCpteModelo, nombre, DETALLE) VALUES (1, 'Semanal', 'x')\n"
                        "INSERT INTO V_CPTES_MODELO_DET (IdCpteModelo, IdArticulo, Cantidad, IdUnidad) VALUES (1, '%1', 4, 'UN  ')\n")
             .arg(arttest::art("702")));
  auto& f = b.abre();
  f.TxtCantidad->setText(t("2"));
  f.Insertar(t("701"), false);
  f.TxtActivo = f.txtFields[9];
  elige(b.dialogs, "Semanal");
  f.CmdConsultar_Click();
  // Row 0 is the caption. The grid keeps an empty line at its end, which reads as "=" since both
  // its code and its quantity are blank.
  const auto filas = [&] {
    QStringList l;
    for (int r = 1; r < f.MSFlexGrid2.Rows(); ++r) l << f.MSFlexGrid2.TextMatrix(r, 0) + QLatin1Char('=') + f.MSFlexGrid2.TextMatrix(r, 8);
    return l;
  };
  EXPECT_EQ(filas(), (QStringList{t("702=4"), t("701=2"), t("=")}));
  EXPECT_EQ(f.TxtActivo, f.txtEdit2);  // the load leaves the cell editor current
  // Set again because the first load left the cell editor as the active box, and the command goes
  // by the active box.
  f.TxtActivo = f.txtFields[9];
  elige(b.dialogs, "Semanal");
  f.CmdConsultar_Click();
  // The second pick puts the list's line in front of what was there and does not merge it: two
  // lines of 4 for article 702, not one of 8.
  EXPECT_EQ(filas(), (QStringList{t("702=4"), t("702=4"), t("701=2"), t("=")}));
}

TEST(Consulta, FichaStockYMaestroParaElArticuloMostrado) {
  Base b(QStringLiteral("INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'ProgramaFichaStock', 'ficha_stock')\n"
                        "INSERT INTO TA_CONFIGURACION (Grupo, Clave, Valor) VALUES ('DATOS', 'ProgramaMaestroArticulos', 'maestro_articulos')\n"));
  auto& f = b.abre();
  QStringList llamadas;
  // Replaces the launcher with a recorder, so no program is started. What is noted is the program
  // as handed over, with its SHELL: prefix, and the parameters joined into one text.
  f.LanzaPrograma = [&](const QString& programa, const QList<data::ItemParametro>& p) {
    llamadas << programa + QLatin1Char(' ') + data::UneParametro(p);
  };
  // With no articles loaded the command must warn and start nothing; the box is queued first
  // because the call opens it at once.
  b.dialogs.expectMsgBox().prompt(t("Cargue los articulos para continuar")).style(ui::vbCritical).title(t("Aviso al Operador"));
  f.AbreProgramaArticulo(true);
  EXPECT_TRUE(llamadas.isEmpty());
  f.cargarArticulos(t("7"), QString(), QString(), QString(), QString(), false, false);
  f.ListView1->setCurrentItem(b.fila(t("702")));
  f.AbreProgramaArticulo(true);
  // Showing 701 after 702 was the current row makes the next command start for 701: it follows the
  // article shown last.
  f.MuestraDatosArticulo(t("701"));
  f.AbreProgramaArticulo(false);
  EXPECT_EQ(llamadas, (QStringList{t("SHELL:ficha_stock @IDARTICULO=702"), t("SHELL:maestro_articulos @IdArticulo=701")}));
}
}  // namespace comandos_test
