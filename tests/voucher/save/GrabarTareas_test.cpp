// The task lines a save writes, run on SQLite and read back: time in minutes, the default VAT
// rate, the exemption as text, and the origin's tasks marked as billed.
#include "voucher/save/SentenciasComplementarias.h"

#include "GrabacionFixture.h"

#include "common/LineRecord.h"
#include "common/Scripts.h"
#include "platform/runtime/RuntimeError.h"

#include <gtest/gtest.h>

namespace grabartareas_test {
using namespace voucher;
namespace CT = common::ColTarea;

namespace {

// The database changes here and not while the statements are built, so a test can look at the list
// first and at the rows after.
bool corre(const QStringList& lista) {
  bool error = false;
  long nativo = 0;
  common::GActualizarDatoScript(lista, error, nativo);
  return !error;
}

TEST(MinutosTarea, LeeHorasYMinutosOHoras) {
  const struct {
    const char* celda;
    double minutos;
  } casos[] = {{"1:30", 90}, {"2", 120}, {"", 0}, {"   ", 0}, {"0:45", 45}};
  for (const auto& c : casos) EXPECT_DOUBLE_EQ(MinutosTarea(QString::fromUtf8(c.celda)), c.minutos) << c.celda;
}

TEST(MinutosTarea, UnaCeldaQueNoEsHoraVaAlManejadorDeLaGrabacion) {
  for (const char* celda : {"abc", "1:xx", "dos horas"}) {
    // Written out as try and catch because the error number matters too: it must be the type
    // mismatch. The line after the call is reached only if nothing was thrown.
    try {
      MinutosTarea(QLatin1String(celda));
      ADD_FAILURE() << celda;
    } catch (const rt::RuntimeError& e) {
      EXPECT_EQ(e.number(), rt::kErrTypeMismatch) << celda;
    }
  }
}

// Four task lines and an origin work order with three tasks. The lines mix a repeated code, a
// missing code, and rates that are zero, given and empty, so one run covers the choices that
// Actualiza_Tareas makes per line.
struct Tareas : grabaciontest::Form {
  Tareas() {
    form.estado.PIVA = 21;
    ui::FlexGrid& g = form.MSFlexGrid1;
    g.setRows(5);
    const auto linea = [&](int r, QStringList celdas) {
      // The order of this array gives meaning to the text lists below: the first text is the code,
      // the ninth the rate. A list must not be longer than the array, since the loop runs to the
      // list's size.
      const int cols[] = {CT::Codigo,      CT::Descripcion,   CT::Cantidad,      CT::Importe, CT::Total,
                          CT::AuxEsExento, CT::ImporteSinIVA, CT::AuxObservAdic, CT::AuxTasaIVA};
      for (int i = 0; i < celdas.size(); ++i) g.setTextMatrix(r, cols[i], celdas[i]);
    };
    linea(1, {"T1", "Cambio d'aceite ", "1:30", "100", "150", "-1", "82,64", " con filtro", "0"});
    // Without a code the line is not stored, but it keeps its place: the next ones are numbered 3
    // and 4.
    linea(2, {"", "Sin codigo", "1", "10", "10", "0", "10", "", "0"});
    linea(3, {"T1", "Otra vuelta", "2", "100", "200", "1", "90", "", "10,5"});
    linea(4, {"T2", "Revision", "", "0", "0", "", "0", "", ""});
    // Task T1 appears twice in the origin and T9 has no line in the grid, so the marking can be
    // seen to reach both rows of one code and none of another.
    ejecuta(QStringLiteral(
        "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Secuencia) VALUES ('OT  ', '000100000007X', 0, 'T1  ', 1)\n"
        "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Secuencia) VALUES ('OT  ', '000100000007X', 0, 'T1  ', 2)\n"
        "INSERT INTO V_MV_CPTETAREAS (TC, IdComprobante, IdComplemento, IdTarea, Secuencia) VALUES ('OT  ', '000100000007X', 0, 'T9  ', 3)\n"));
  }
  QStringList guarda(QString apTc, QString apNro) {
    QStringList lista{QString()};
    QString tc = QStringLiteral("FC"), clave = QStringLiteral("000100000025A");
    grabacion().Actualiza_Tareas(lista, tc, clave, apTc, apNro);
    return lista;
  }
  long n(const QString& where) { return db.count(QStringLiteral("V_MV_CPTETAREAS WHERE ") + where); }
};

TEST(ActualizaTareas, UnaFilaPorTareaConSuTiempoTasaYExencion) {
  Tareas t;
  ASSERT_TRUE(corre(t.guarda(QString(), QString())));
  EXPECT_EQ(t.n(QStringLiteral("TC = 'FC' AND IdComprobante = '000100000025A'")), 3);
  // Horas holds minutes, 90 for "1:30". The text is cleaned of its apostrophe and outer blanks,
  // "82,64" is stored as 82.64, and the exemption "-1" becomes '1'.
  EXPECT_EQ(t.n(QStringLiteral("IdComprobante = '000100000025A' AND Secuencia = 1 AND IdTarea = 'T1  ' AND Horas = 90 AND "
                               "AlicIVA = 21 AND Exento = '1' AND Descripcion = 'Cambio daceite' AND "
                               "DescripcionAdicional = 'con filtro' AND ValorHora = 100 AND Total = 150 AND "
                               "ValorHora_S_IVA = 82.64 AND IdComplemento = 0")),
            1);
  EXPECT_EQ(t.n(QStringLiteral("Secuencia = 3 AND Horas = 120 AND AlicIVA = 10.5 AND Exento = '1'")), 1);
  // Empty cells become values and not NULL: no time is 0 minutes, no rate is the default 21 and no
  // exemption is '0'.
  EXPECT_EQ(t.n(QStringLiteral("Secuencia = 4 AND IdTarea = 'T2  ' AND Horas = 0 AND AlicIVA = 21 AND Exento = '0'")), 1);
  // Without an origin nothing is marked.
  EXPECT_EQ(t.n(QStringLiteral("NROFACTURA IS NOT NULL")), 0);
}

TEST(ActualizaTareas, ConOrigenCadaLineaMarcaLasTareasDeSuCodigo) {
  Tareas t;
  const QStringList lista = t.guarda(QStringLiteral("OT"), QStringLiteral("000100000007X"));
  // Two lines of T1 give two inserts and two (identical) updates.
  EXPECT_EQ(lista.filter(QStringLiteral("INSERT INTO V_MV_CPTETAREAS")).size(), 3);
  const QStringList marcas = lista.filter(QStringLiteral("UPDATE V_MV_CPTETAREAS"));
  // One update per stored line: two for T1 and one for T2, which the origin does not have and so
  // changes no row.
  ASSERT_EQ(marcas.size(), 3);
  EXPECT_EQ(marcas[0], marcas[1]);
  ASSERT_TRUE(corre(lista));
  // Both origin rows with the code are marked with the new voucher's key. The match is by code and
  // not by sequence, so even a single T1 line would mark the two.
  EXPECT_EQ(t.n(QStringLiteral("TC = 'OT' AND IdTarea = 'T1' AND NROFACTURA = '000100000025A'")), 2);
  EXPECT_EQ(t.n(QStringLiteral("TC = 'OT' AND IdTarea = 'T9' AND NROFACTURA IS NULL")), 1);
}

TEST(ActualizaTareas, UnOrigenSinNumeroNoMarcaNada) {
  Tareas t;
  const QStringList lista = t.guarda(QStringLiteral("OT"), QString());
  // The origin's type alone is enough to produce the updates. With an empty key they match no row,
  // so the result shows in the table and not in the list.
  EXPECT_EQ(lista.filter(QStringLiteral("UPDATE V_MV_CPTETAREAS")).size(), 3);
  ASSERT_TRUE(corre(lista));
  EXPECT_EQ(t.n(QStringLiteral("TC = 'OT' AND NROFACTURA IS NOT NULL")), 0);
}

TEST(ActualizaTareas, SoloElEncabezadoNoAgregaNada) {
  Tareas t;
  // Only the heading is left, and having an origin does not by itself add any update.
  t.form.MSFlexGrid1.setRows(1);
  EXPECT_EQ(t.guarda(QStringLiteral("OT"), QStringLiteral("000100000007X")), QStringList{QString()});
}

TEST(ActualizaTareas, UnTiempoIlegibleLlegaAlManejadorSinEscribir) {
  Tareas t;
  t.form.MSFlexGrid1.setTextMatrix(1, CT::Cantidad, QStringLiteral("hora y media"));
  // The unreadable time is on the first line, and the error comes out while the list is being
  // built, before any statement has been run.
  EXPECT_THROW(t.guarda(QString(), QString()), rt::RuntimeError);
}

}  // namespace
}  // namespace grabartareas_test
