// Editing boxes bound to their column: the three families by the box's name.
#include "platform/ui/WidgetRegistry.h"
#include "voucher/grids/ClsCmnCptes.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace clscmncptesedicion_test {
namespace {

// One expected row of a family's table: the column asked for and the three properties the box must
// then carry. Empty strings with a limit of 0 stand for a column that is not bound.
struct Vinculo {
  int columna;
  const char* dataField;
  const char* tag;
  int maxLength;
};

// The binding read back from a box as one value, so a single comparison covers the three
// properties and a failure prints them together. QString treats null and empty as equal, so
// QString() here matches an empty literal from the tables.
struct Enlace {
  QString dataField, tag;
  int maxLength;
  bool operator==(const Enlace&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Enlace; elsewhere a failure would print raw bytes.
std::ostream& operator<<(std::ostream& os, const Enlace& e) {
  return os << '"' << e.dataField.toStdString() << "\" \"" << e.tag.toStdString() << "\" " << e.maxLength;
}

Enlace enlace(const QLineEdit& box) { return {ui::DataField(&box), ui::Tag(&box), ui::MaxLength(box)}; }

// A box bound to something else first, so the call has to clear what it does not set.
void ensucia(QLineEdit& box) {
  ui::setDataField(&box, QStringLiteral("Viejo"));
  ui::setTag(&box, QStringLiteral("TABLA_VIEJA"));
  // 7 is a limit that no table below expects, so a limit left over from here cannot pass for a
  // fresh one.
  ui::setMaxLength(box, 7);
}

const std::vector<Vinculo> kTareas = {
    {0, "IdTarea", "v_ta_tareas", 4}, {1, "Descripcion", "", 0}, {2, "HorasEstimadas", "", 0},
    {3, "ValorHora", "", 0},          {4, "Total", "", 0},       {5, "", "", 0},
    {23, "", "", 0},
};
// The columns after 95 are the edges: 99 exists in the grid but has no binding, while -1 and 117
// fall outside its 117 columns (0 to 116). These must clear the box too, not fail.
const std::vector<Vinculo> kArticulos = {
    {0, "IdArticulo", "v_ma_articulos", 35}, {1, "Descripcion", "", 50},   {2, "IdListaPrecioArticulo", "V_MA_PRECIOS", 4},
    {3, "Espesor", "", 0},                   {4, "Ancho", "", 0},          {5, "IdUnidad", "V_TA_UNIDAD", 4},
    {6, "IdDepositoArt", "V_TA_DEPOSITO", 4}, {7, "ImporteLista", "", 0},  {8, "Cantidad", "", 0},
    {9, "Largo", "", 0},                     {10, "IdUnidadEquiv", "V_TA_UNIDAD", 4}, {11, "CantidadEquiv", "", 0},
    {12, "ProcDtoArticuloRenglon", "", 0},   {13, "PorcDtoArticulo", "", 0}, {14, "Ud_Pr", "V_TA_UNIDAD", 4},
    {15, "Importe_Ud", "", 0},               {16, "ArtImporte", "", 0},    {17, "Total", "", 0},
    {18, "", "", 0},                         {19, "", "", 0},              {20, "TotalFinal", "", 0},
    {35, "TasaIVA", "", 0},                  {42, "Impuestos", "", 0},     {95, "ITC", "", 0},
    {99, "", "", 0},                         {-1, "", "", 0},              {117, "", "", 0},
};
const std::vector<Vinculo> kOtros = {
    {0, "OCDescripcion", "MA_CUENTAS/SOLOIMPUTABLES", 200},
    {1, "OCImporteSinIva", "", 0},
    {2, "OCImporte", "", 0},
    {3, "", "", 0},
};

TEST(TextPropiedades, CadaFilaDeLasTresFamilias) {
  struct Familia {
    const char* nombre;
    const std::vector<Vinculo>* tabla;
  };
  // The name is matched without regard to case or outer blanks, as " TXTEDIT " shows. The TxtAux
  // boxes 1 to 3 share the table of txtEdit2.
  const std::vector<Familia> familias = {
      {"TxtEdit", &kTareas},     {"txtedit", &kTareas},    {" TXTEDIT ", &kTareas},  {"txtEdit2", &kArticulos},
      {"TxtAux1", &kArticulos},  {"TXTAUX2", &kArticulos}, {"txtaux3", &kArticulos}, {"TxtEdit3", &kOtros},
  };
  voucher::ClsCmnCptes cmn;
  for (const Familia& f : familias) {
    for (const Vinculo& v : *f.tabla) {
      SCOPED_TRACE(std::string(f.nombre) + " columna " + std::to_string(v.columna));
      QLineEdit box;
      box.setObjectName(QString::fromLatin1(f.nombre));
      // Two characters fit under the smallest real limit, 4, and would be lost if a limit of 0
      // were applied literally.
      box.setText(QStringLiteral("ab"));
      ensucia(box);
      cmn.TextPropiedades(box, v.columna);
      EXPECT_EQ(enlace(box), (Enlace{QString::fromLatin1(v.dataField), QString::fromLatin1(v.tag), v.maxLength}));
      EXPECT_EQ(box.text(), QStringLiteral("ab"));  // nothing else of the box changes
    }
  }
}

TEST(TextPropiedades, OtrosNombresQuedanSinVincular) {
  voucher::ClsCmnCptes cmn;
  // Near misses of the known names: a missing digit, an unknown digit, a blank inside. Column 0 is
  // bound in the three families, so an empty result here comes from the name and not from the
  // column.
  for (const char* nombre : {"TxtEdit4", "TXTFIELDS", "", "TxtAux", "TxtEdit 2"}) {
    SCOPED_TRACE(nombre);
    QLineEdit box;
    box.setObjectName(QString::fromLatin1(nombre));
    ensucia(box);
    cmn.TextPropiedades(box, 0);
    EXPECT_EQ(enlace(box), (Enlace{QString(), QString(), 0}));
  }
}

TEST(TextPropiedades, ElMismoCuadroSeReVincula) {
  voucher::ClsCmnCptes cmn;
  QLineEdit txtEdit2;
  txtEdit2.setObjectName(QStringLiteral("txtEdit2"));
  cmn.TextPropiedades(txtEdit2, 0);
  EXPECT_EQ(enlace(txtEdit2), (Enlace{"IdArticulo", "v_ma_articulos", 35}));
  // Column 18 has no binding, so the limit of 35 from the call before has to be lifted as well as
  // the two names.
  cmn.TextPropiedades(txtEdit2, 18);
  EXPECT_EQ(enlace(txtEdit2), (Enlace{QString(), QString(), 0}));

  // No limit is no limit: a long text goes in whole (Qt's own 0 would take nothing).
  const QString largo(100, QLatin1Char('7'));
  // Key events pass through the box's own input handling, so the limit is tested as a user typing
  // would meet it.
  QTest::keyClicks(&txtEdit2, largo);
  EXPECT_EQ(txtEdit2.text(), largo);

  // Emptied first so that the count starts from zero: of the 100 characters typed, 35 stay.
  txtEdit2.clear();
  cmn.TextPropiedades(txtEdit2, 0);
  QTest::keyClicks(&txtEdit2, largo);
  EXPECT_EQ(txtEdit2.text().size(), 35);
}

// Every cell entered binds the box again: a binding someone else changed since, or a box
// renamed, is bound anew.
TEST(TextPropiedades, LoQueOtroCambioSeVuelveAVincular) {
  voucher::ClsCmnCptes cmn;
  QLineEdit caja;
  caja.setObjectName(QStringLiteral("TxtAux1"));
  cmn.TextPropiedades(caja, 0);
  // A repeat with nothing changed must leave the binding as it was; the calls below then alter one
  // thing at a time between two equal requests.
  cmn.TextPropiedades(caja, 0);
  EXPECT_EQ(enlace(caja), (Enlace{"IdArticulo", "v_ma_articulos", 35}));
  ensucia(caja);
  cmn.TextPropiedades(caja, 0);
  EXPECT_EQ(enlace(caja), (Enlace{"IdArticulo", "v_ma_articulos", 35}));
  // Here the tag alone differs and the data field is still right, so looking at the data field
  // would not be enough to decide that the box is already bound.
  ui::setTag(&caja, QStringLiteral("OTRA"));
  cmn.TextPropiedades(caja, 0);
  EXPECT_EQ(enlace(caja), (Enlace{"IdArticulo", "v_ma_articulos", 35}));
  caja.setObjectName(QStringLiteral("TxtEdit3"));
  cmn.TextPropiedades(caja, 0);
  EXPECT_EQ(enlace(caja), (Enlace{"OCDescripcion", "MA_CUENTAS/SOLOIMPUTABLES", 200}));
  // Another instance binding the same box to another column in between.
  voucher::ClsCmnCptes otro;
  cmn.TextPropiedades(caja, 1);
  otro.TextPropiedades(caja, 0);
  // The last column cmn bound here was also 1, but otro has put column 0 in between. Skipping the
  // work on the strength of what cmn remembers would leave OCDescripcion in the box.
  cmn.TextPropiedades(caja, 1);
  EXPECT_EQ(enlace(caja), (Enlace{"OCImporteSinIva", QString(), 0}));
}

TEST(TextPropiedades, UnTextoMasLargoQueElLimiteNoSeCorta) {
  voucher::ClsCmnCptes cmn;
  QLineEdit txtEdit2;
  txtEdit2.setObjectName(QStringLiteral("txtEdit2"));
  // The cell editor takes the cell's text first and binds the box after.
  const QString descripcion = QStringLiteral("Tornillo autorroscante cabeza fresada 8 x 1 1/2 pulgadas zincado");
  // The text has 64 characters and column 1 allows 50. QLineEdit's own setMaxLength would cut it
  // to 50 on binding, and the stored description would be shortened just by entering the cell.
  txtEdit2.setText(descripcion);
  cmn.TextPropiedades(txtEdit2, 1);
  EXPECT_EQ(txtEdit2.text(), descripcion);
  EXPECT_EQ(ui::DataField(&txtEdit2), QStringLiteral("Descripcion"));
  // Puts the cursor at the end with nothing selected, so the keys that follow would append and not
  // replace text.
  txtEdit2.end(false);
  QTest::keyClicks(&txtEdit2, QStringLiteral("XYZ"));
  EXPECT_EQ(txtEdit2.text(), descripcion);  // and it grows no further
}

}  // namespace
}  // namespace clscmncptesedicion_test
