// The box checks (list, class, condition, saved-list name) and the selection grid's code cell,
// which fills its row from the article's master row.
#include "ArticulosFixture.h"

#include "data/Settings.h"
#include "platform/ui/FlexGridEditor.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace validacion_test {
using arttest::Base;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

}  // namespace

TEST(CampoValida, ListaClaseYCondicion) {
  Base b;
  auto& f = b.abre();
  const struct {
    const char* campo;
    const char* texto;
    bool rechaza;
    const char* etiqueta;
    double recargo;
  } casos[] = {
      {"LISTA", "", false, "", 0},          {"LISTA", "1", false, "LISTA GENERAL", 0},
      {"LISTA", "77", true, "", 0},         {"CLASE", "", false, "", 0},
      {"CLASE", "0", false, "", 0},         {"CLASE", "8", false, "", 0},
      {"CLASE", "1", false, "Minorista", 0}, {"CLASE", "9", true, "", 0},
      {"CLASE", "-1", true, "", 0},         {"CVENTA", "", false, "", 0},
      {"CVENTA", "3", false, "TARJETA (Recargo: 10)", 10}, {"CVENTA", "9", true, "", 0},
  };
  for (const auto& c : casos) {
    f.PorcRecargoCVenta = 5;
    QLineEdit* caja = f.txtField(t(c.campo));
    caja->setText(t(c.texto));
    if (c.rechaza)
      b.dialogs.expectMsgBox().prompt(t("Codigo de Lista inexistente!!!")).title(t("Aviso al operador...")).style(ui::vbInformation);
    f.CampoValida(*caja);
    EXPECT_EQ(f.lHayError, c.rechaza) << c.campo << " " << c.texto;
    QLabel* etiqueta = QString::fromLatin1(c.campo) == QLatin1String("LISTA")   ? f.lblLista
                       : QString::fromLatin1(c.campo) == QLatin1String("CLASE") ? f.lblClase
                                                                                 : f.lblCondicion;
    // An absent class key reads one blank, as the settings read it.
    EXPECT_EQ(etiqueta->text().trimmed(), t(c.etiqueta)) << c.campo << " " << c.texto;
    if (QString::fromLatin1(c.campo) == QLatin1String("CVENTA")) EXPECT_EQ(f.PorcRecargoCVenta, c.recargo) << c.texto;
  }
  // A saved-list name that does not exist is taken silently; a filter box is not checked.
  f.txtField(t("NOMBRE"))->setText(t("Ninguna"));
  f.CampoValida(*f.txtField(t("NOMBRE")));
  EXPECT_FALSE(f.lHayError);
  f.txtField(t("DescripcionArticulo"))->setText(t("xyz"));
  f.CampoValida(*f.txtField(t("DescripcionArticulo")));
  EXPECT_FALSE(f.lHayError);
}

TEST(CampoValida, DesdeElComprobanteConListaMalaElAvisoSaleAntesDeMostrar) {
  Base b;
  auto& f = b.abre(false);
  f.txtField(t("LISTA"))->setText(t("77"));
  b.dialogs.expectMsgBox().prompt(t("Codigo de Lista inexistente!!!"));
  f.Validar();
  EXPECT_FALSE(f.isVisible());
}

struct Celda : Base {
  using Base::Base;
  articles::FrmConsArticulos& f = abre();
  ui::FlexGrid& g = f.MSFlexGrid2;
  // Types `codigo` into the code cell of `fila` and validates it.
  void codigo(int fila, const QString& texto) {
    while (g.Rows() <= fila) g.AddItem(QString());
    g.setRow(fila);
    g.setCol(0);
    f.txtEdit2->setDataField(t("IdArticulo"));
    f.txtEdit2->setText(texto);
    f.CampoValida(*f.txtEdit2);
  }
};

TEST(CampoValida, CodigoDelBorradorLlenaLaFila) {
  Celda c(QStringLiteral("UPDATE V_MA_ARTICULOS SET UsaLote = 1, Exento = 1, Impuestos = 2.5, PuntoPedido = 4, "
                         "PuntoMaximo = 9 WHERE IDARTICULO = '%1'\n"
                         "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES "
                         "('%1', 'UN  ', '   1', 7)\n")
              .arg(arttest::art("701")));
  c.codigo(1, t("701"));
  EXPECT_FALSE(c.f.lHayError);
  const struct {
    int col;
    const char* valor;
  } esperado[] = {{0, "701"},  {1, "MOTOR DE LICUADORA"}, {5, "UN"},  {6, "   1"}, {8, "1"},   {18, "-1"}, {21, "0"},
                  {22, "-1"},  {33, "7,00"},              {40, "50"}, {42, "2,5"}, {43, "UN  "}, {61, "SUR"}, {62, "UN"},
                  {73, "4"},   {74, "9"},                 {75, "   1"}, {76, "1"}, {77, "P-701"}};
  for (const auto& e : esperado) EXPECT_EQ(c.g.TextMatrix(1, e.col), t(e.valor)) << e.col;

  // Entered again with a quantity and a deposit of its own: both kept.
  c.g.setTextMatrix(1, 8, t("4"));
  c.g.setTextMatrix(1, 6, t("   2"));
  c.codigo(1, t("701"));
  EXPECT_EQ(c.g.TextMatrix(1, 8), t("4"));
  EXPECT_EQ(c.g.TextMatrix(1, 6), t("   2"));
  // A quantity carried by the code ("quantity*code") goes into column 8.
  c.codigo(1, t("3*702"));
  EXPECT_EQ(c.g.TextMatrix(1, 0), t("702"));
  EXPECT_EQ(c.g.TextMatrix(1, 8), t("3"));
}

TEST(CampoValida, CodigoInexistenteYDadoDeBaja) {
  Celda c(QStringLiteral("UPDATE V_MA_ARTICULOS SET SUSPENDIDO = 1 WHERE IDARTICULO = '%1'\n").arg(arttest::art("704")));
  c.codigo(1, t("701"));
  c.dialogs.expectMsgBox().prompt(t("El Código Informado no es Correcto")).title(t("Aviso al operador..."));
  c.codigo(1, t("999"));
  EXPECT_TRUE(c.f.lHayError);
  EXPECT_TRUE(c.g.TextMatrix(1, 1).isEmpty());
  EXPECT_EQ(c.g.TextMatrix(1, 0), t("701"));  // column 0 is the editor's to write

  c.codigo(2, t("702"));
  c.dialogs.expectMsgBox().prompt(t("El Artículo fue dado de baja!!!"));
  c.codigo(2, t("704"));
  EXPECT_TRUE(c.f.lHayError);
  EXPECT_EQ(c.g.TextMatrix(2, 0), t("704"));
  EXPECT_EQ(c.g.TextMatrix(2, 1), t("HARINA O'NEIL"));  // the old description stays

  // An empty code empties the row from column 1.
  c.codigo(2, QString());
  EXPECT_FALSE(c.f.lHayError);
  EXPECT_TRUE(c.g.TextMatrix(2, 1).isEmpty());
}

TEST(CampoValida, LoteAutomaticoMarcaTodasLasFilas) {
  Base b;
  auto& f = b.abre();
  data::Session::current().LoteAutomaticoIng = true;  // AsignacionAutomaticaDeLoteING "SI", read at start-up
  f.MSFlexGrid2.setRow(1);
  f.txtEdit2->setDataField(t("IdArticulo"));
  f.txtEdit2->setText(t("702"));
  f.CampoValida(*f.txtEdit2);
  EXPECT_EQ(f.MSFlexGrid2.TextMatrix(1, 22), t("-1"));
  // A lot in front of the code ("lot A code") finds the article; the row keeps no lot.
  f.txtEdit2->setText(t("120A701"));
  f.CampoValida(*f.txtEdit2);
  EXPECT_FALSE(f.lHayError);
  EXPECT_EQ(f.MSFlexGrid2.TextMatrix(1, 0), t("701"));
}
}  // namespace validacion_test
