// Windows whose list columns, grown to their texts, run past the list: the window grows by as
// much as its screen lets it, what lies right of a list placed by geometry moves along, a laid
// out list gets the room from its layout, the window stays on the screen, and rows added later
// grow it again. The texts check reports columns left out of sight in a window that could show
// them.
#include "platform/ui/AjusteTextos.h"

#include "support/TextosQueCaben.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <memory>

#include <gtest/gtest.h>

namespace ajustetextos_test {
namespace {

QRect zona() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// A list of `columnas` captions of `letras` characters each.
void llena(QTreeWidget& lista, int columnas, int letras) {
  QStringList titulos;
  for (int c = 0; c < columnas; ++c) titulos << QString(letras, QLatin1Char('W'));
  lista.setHeaderLabels(titulos);
  for (int c = 0; c < columnas; ++c) lista.header()->resizeSection(c, 40);
  lista.addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("1")}));
}

// A dialog laid out by geometry: the list at the left, "Buscar" right of it, "Aceptar" below.
struct PorGeometria {
  QDialog ventana;
  QTreeWidget* lista = new QTreeWidget(&ventana);
  QPushButton* buscar = new QPushButton(QStringLiteral("Buscar"), &ventana);
  QPushButton* aceptar = new QPushButton(QStringLiteral("Aceptar"), &ventana);
  PorGeometria(int columnas, int letras) {
    ventana.setFixedSize(320, 220);
    lista->setGeometry(10, 10, 200, 150);
    buscar->setGeometry(220, 10, 90, 25);
    aceptar->setGeometry(10, 180, 90, 25);
    llena(*lista, columnas, letras);
  }
  int columnas() const { return lista->header()->length(); }
  int visto() const { return lista->viewport()->width(); }
};

bool muestra(QWidget& w) {
  w.show();
  return QTest::qWaitForWindowExposed(&w);
}

}  // namespace

TEST(AjusteTextos, LaVentanaCreceASusColumnasDentroDeLaPantalla) {
  ui::InstalaAjusteTextos();
  const struct {
    const char* caso;
    int columnas, letras;
    bool cabe;  // all of them fit the screen's width
  } casos[] = {{"a little wider", 3, 6, true}, {"wider than the screen", 12, 12, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    PorGeometria d(c.columnas, c.letras);
    const int anchoLista = d.lista->width(), anchoVentana = d.ventana.width();
    ASSERT_TRUE(muestra(d.ventana));
    const int crecio = d.lista->width() - anchoLista;
    EXPECT_GT(crecio, 0);
    EXPECT_EQ(d.ventana.width(), anchoVentana + crecio);
    EXPECT_EQ(d.buscar->x(), 220 + crecio) << "what lies right of the list moves along";
    EXPECT_EQ(d.aceptar->geometry(), QRect(10, 180, 90, 25)) << "what lies under it stays";
    EXPECT_TRUE(zona().contains(d.ventana.frameGeometry()));
    if (c.cabe) {
      EXPECT_LE(d.columnas(), d.visto());
    } else {
      EXPECT_EQ(d.ventana.frameGeometry().width(), zona().width());
      EXPECT_GT(d.columnas(), d.visto()) << "beyond the screen the columns scroll";
    }
    EXPECT_EQ(testsupport::textosCortados(d.ventana).filter(QStringLiteral("out of sight")), QStringList());
  }
}

TEST(AjusteTextos, UnaListaEnUnaCapaTomaElLugarQueGanaLaVentana) {
  ui::InstalaAjusteTextos();
  QDialog ventana;
  auto* capa = new QVBoxLayout(&ventana);
  auto* lista = new QTreeWidget;
  capa->addWidget(lista);
  capa->addWidget(new QPushButton(QStringLiteral("Aceptar")));
  ventana.resize(250, 200);
  llena(*lista, 4, 6);
  ASSERT_TRUE(muestra(ventana));
  EXPECT_GT(ventana.width(), 250);
  EXPECT_LE(lista->header()->length(), lista->viewport()->width());
}

TEST(AjusteTextos, JuntoAlBordeVuelveALaPantallaYCreceConFilasNuevas) {
  ui::InstalaAjusteTextos();
  PorGeometria d(2, 4);
  d.ventana.move(zona().right() - 330, zona().top() + 20);
  ASSERT_TRUE(muestra(d.ventana));
  EXPECT_TRUE(zona().contains(d.ventana.frameGeometry()));
  const int antes = d.ventana.width();
  // A row with a longer text, once the window is on the screen: its column grows, and the window with it.
  d.lista->addTopLevelItem(new QTreeWidgetItem(QStringList{QString(30, QLatin1Char('W')), QStringLiteral("x")}));
  EXPECT_TRUE(QTest::qWaitFor([&] { return d.ventana.width() > antes; }, 5000));
  EXPECT_LE(d.columnas(), d.visto());
  EXPECT_TRUE(zona().contains(d.ventana.frameGeometry()));
}

TEST(AjusteTextos, ElControlSenalaColumnasFueraDeVistaQueLaVentanaPodriaMostrar) {
  // A splash screen is none of the operator's windows: nothing fits it, the check sees it.
  PorGeometria d(3, 6);
  d.ventana.setWindowFlags(Qt::SplashScreen);
  d.lista->header()->setStretchLastSection(false);
  for (int c = 0; c < 3; ++c) d.lista->header()->resizeSection(c, 150);
  ASSERT_TRUE(muestra(d.ventana));
  ASSERT_GT(d.columnas(), d.visto());
  EXPECT_EQ(testsupport::textosCortados(d.ventana).filter(QStringLiteral("out of sight")).size(), 1);
  // As wide as the screen, the columns that still do not fit are no fault.
  d.ventana.setFixedSize(zona().width() - (d.ventana.frameGeometry().width() - d.ventana.width()), 220);
  EXPECT_EQ(testsupport::textosCortados(d.ventana).filter(QStringLiteral("out of sight")), QStringList());
}

// The widths taken from the rows' texts before they are in the list are those the list's own
// measure gives: bold rows, icons in the first column, rows past the 500 measured, a hidden
// column and a caption wider than its texts.
TEST(AjusteTextos, LosAnchosDeLasFilasPorHacerSonLosDeLaListaHecha) {
  const auto prepara = [](QTreeWidget& l) {
    l.setHeaderLabels({QStringLiteral("Código"), QStringLiteral("Descripción"), QStringLiteral("Una cabecera muy larga"),
                       QStringLiteral("Oculta")});
    for (int c = 0; c < 4; ++c) l.header()->resizeSection(c, 20);
    l.setColumnHidden(3, true);
    l.setIconSize(QSize(16, 16));
  };
  QTreeWidget medida, hecha;
  prepara(medida);
  prepara(hecha);
  QPixmap punto(16, 16);
  punto.fill(Qt::red);
  const QIcon icono(punto);
  QFont negrita = hecha.font();
  negrita.setBold(true);
  ui::AnchosColumnas anchos(medida);
  QList<QTreeWidgetItem*> filas;
  for (int r = 0; r < 600; ++r) {
    // Past row 500 a longer text, which neither measure sees.
    const QStringList t{QString::number(r), r < 500 ? QStringLiteral("ARTÍCULO %1 ÑANDÚ").arg(r) : QString(80, QLatin1Char('W')),
                        QStringLiteral("x"), QString(60, QLatin1Char('M'))};
    const bool marcada = r % 7 == 3;
    auto* item = new QTreeWidgetItem(t);
    if (r % 2 == 0) item->setIcon(0, icono);
    if (marcada)
      for (int c = 0; c < 4; ++c) item->setFont(c, negrita);
    hecha.addTopLevelItem(item);
    anchos.fila(t, marcada ? &negrita : nullptr, r % 2 == 0);
    filas << new QTreeWidgetItem(t);
  }
  medida.addTopLevelItems(filas);
  anchos.aplica();
  ui::ColumnasATextos(hecha);
  for (int c = 0; c < 4; ++c) EXPECT_EQ(medida.header()->sectionSize(c), hecha.header()->sectionSize(c)) << "columna " << c;
  EXPECT_GT(hecha.header()->sectionSize(2), 20);
}
}  // namespace ajustetextos_test
