// The code search list opened by a box's first character: what the operator types on narrows the
// search, so Enter picks the code typed, not the first match of its first character.
#include "platform/ui/CodeSearchPopup.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace codesearchpopup_test {
namespace {

class Fuente : public ui::FuenteBusquedaCodigo {
 public:
  bool puedeBuscar(const QString&) const override { return true; }
  std::vector<Fila> busca(const QString&, const QString& texto, const QString&) override {
    std::vector<Fila> filas;
    for (const char* c : {"1001", "1002", "1100", "2001"})
      if (QLatin1String(c).startsWith(texto)) filas.push_back({QLatin1String(c), QStringLiteral("ART ") + QLatin1String(c)});
    return filas;
  }
};

TEST(CodeSearchPopup, LoQueSeSigueTecleandoAfinaLaBusqueda) {
  struct Caso {
    const char* tecleado;  // after the opening "1"; "<" is Backspace
    const char* elegido;
  } casos[] = {{"", "1001"}, {"002", "1002"}, {"1", "1100"}, {"002<<", "1001"}, {"9", ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tecleado);
    Fuente fuente;
    ui::CodeSearchPopup p;
    p.setFuente(&fuente);
    p.setBuscar(QStringLiteral("1"));
    p.Busqueda();
    p.show();
    QTreeWidget* lista = p.findChild<QTreeWidget*>();
    ASSERT_NE(lista, nullptr);
    for (const char* k = c.tecleado; *k; ++k) {
      if (*k == '<')
        QTest::keyClick(lista, Qt::Key_Backspace);
      else
        QTest::keyClick(lista, *k);
    }
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(p.CodigoElegido().toStdString(), c.elegido);
  }
}

// Typed on until nothing matches: the list closes and the field it serves gets the text and the
// focus back. It opens just below the field, or above it at the parent's bottom.
TEST(CodeSearchPopup, SinCoincidenciasDevuelveElTextoYElFocoAlCampo) {
  QWidget padre;
  padre.resize(600, 400);
  QLineEdit campo(&padre);
  campo.setGeometry(100, 50, 120, 20);
  Fuente fuente;
  ui::CodeSearchPopup p(&padre);
  p.setFuente(&fuente);
  p.resize(200, 150);
  ASSERT_TRUE(p.ColocaJuntoA(campo));
  EXPECT_EQ(p.geometry().topLeft(), QPoint(100, 70));
  padre.show();
  p.setBuscar(QStringLiteral("1"));
  p.Busqueda();
  p.show();
  QTreeWidget* lista = p.findChild<QTreeWidget*>();
  lista->setFocus();
  QTest::keyClick(lista, '0');
  EXPECT_TRUE(p.isVisible());
  EXPECT_FALSE(p.SinCandidatos());
  QTest::keyClick(lista, '7');
  EXPECT_FALSE(p.isVisible());
  EXPECT_TRUE(p.SinCandidatos());
  EXPECT_EQ(campo.text().toStdString(), "107");
  padre.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([&] { return campo.hasFocus(); }, 5000));

  campo.setGeometry(500, 380, 120, 20);
  ASSERT_TRUE(p.ColocaJuntoA(campo));
  EXPECT_EQ(p.geometry().topLeft(), QPoint(400, 230));
}

}  // namespace
}  // namespace codesearchpopup_test
