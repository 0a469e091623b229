// The article entered on a line checked against the header's price list.
#include "voucher/pricing/PreciosFixture.h"

#include "platform/ui/FlexGridEditor.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace articuloenlista_test {
using namespace preciostest;

namespace {

// Pins down when an article typed on a voucher line is accepted against the price list in the
// header. This helper builds insert statements, with list and article padded by AjustaCodigo to 4
// and 25 places, and FormPrecios receives them as its seed data. The tests fill in the voucher
// type, the two state flags, the header's IDLISTA and the line's text box before calling
// ValidaArticuloEnLista, because the method is handed just the code and a message and takes the
// rest from the form.
QString precio(const char* lista, const char* articulo, const char* tipoLista) {
  return QStringLiteral("INSERT INTO V_MA_PRECIOS (IDLISTA, IDARTICULO, TIPOLISTA, PRECIO) VALUES (") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(lista), 4)) + QStringLiteral(", ") +
         vouchertest::lit(helper::utiles().AjustaCodigo(QString::fromUtf8(articulo), 25)) + QStringLiteral(", '") +
         QLatin1String(tipoLista) + QStringLiteral("', 100)\n");
}

TEST(ValidaArticuloEnLista, TipoDerechoYFilasDeLaLista) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    bool puedeModificar, devolucion;
    const char* lista;
    const char* articulo;
    bool pasa;
  } casos[] = {
      {"factura, en la lista", "Factura    FC", false, false, "1", "1001", true},
      {"factura, fuera de la lista", "Factura    FC", false, false, "1", "2002", false},
      {"factura con el derecho de cambiar la lista", "Factura    FC", true, false, "1", "2002", false},
      {"nota de credito con el derecho", "Nota de Credito    NC", true, false, "1", "2002", false},
      {"nota de debito en devolucion", "Nota de Debito    ND", false, true, "1", "2002", false},
      {"presupuesto sin el derecho", "Presupuesto    PR", false, false, "1", "2002", false},
      {"presupuesto con el derecho", "Presupuesto    PR", true, false, "1", "2002", true},
      {"presupuesto en devolucion a proveedores", "Presupuesto    PR", false, true, "1", "2002", true},
      {"la fila de otra clase de lista no cuenta", "Factura    FC", false, false, "1", "3003", false},
      {"sin lista pasa todo", "Factura    FC", false, false, "  ", "2002", true},
      {"otra lista", "Factura    FC", false, false, "2", "1001", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // 1001 is in list 1 and 2002 in list 2, while 3003 is in list 1 under type C; on an invoice
    // 3003 is therefore refused although list and code both match.
    FormPrecios t(precio("1", "1001", "V") + precio("2", "2002", "V") + precio("1", "3003", "C"));
    t.f.CmbTC->addItem(QString::fromUtf8(k.tipo));
    // Either flag lets 2002 pass on a quotation (PR), but the same flags do not help the FC, NC
    // and ND cases.
    t.f.estado.ModificaListaPrecios = k.puedeModificar;
    t.f.estado.DevolucionProveedores = k.devolucion;
    t.f.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QString::fromUtf8(k.lista));
    t.f.txtEdit2->setText(QString::fromUtf8(k.articulo));
    QString codigo = QString::fromUtf8(k.articulo);
    QString mensaje;
    EXPECT_EQ(t.f.precios().ValidaArticuloEnLista(codigo, mensaje), k.pasa);
    // A refusal has three effects that go together: the error flag is set, the message is filled
    // and the text box is emptied. A pass does none of them.
    EXPECT_EQ(t.f.estado.mErrorValidacion, !k.pasa);
    EXPECT_EQ(mensaje.isEmpty(), k.pasa);
    EXPECT_EQ(t.f.txtEdit2->text().isEmpty(), !k.pasa);
  }
}

TEST(ValidaArticuloEnLista, MensajeConCodigoYListaRecortados) {
  FormPrecios t;
  t.f.CmbTC->addItem(QStringLiteral("Factura    FC"));
  t.f.CampoCabecera(QStringLiteral("IDLISTA"))->setText(QStringLiteral(" 7 "));
  QString codigo = QStringLiteral("   A'1 ");
  QString mensaje;
  EXPECT_FALSE(t.f.precios().ValidaArticuloEnLista(codigo, mensaje));
  EXPECT_EQ(mensaje, QStringLiteral("El Artículo (A'1) informado no existe en la lista de precios (7) especificada"));
  // The message shows the trimmed A'1 and 7, yet the caller's string keeps its blanks, so the
  // trimming must not be done on the argument itself.
  EXPECT_EQ(codigo, QStringLiteral("   A'1 "));
}

}  // namespace
}  // namespace articuloenlista_test
