/*
 * Follows the day record of a cash box in V_MV_CIERRECAJA from its opening to its closing: the id
 * it gets, the totals worked out from MV_ASIENTOS and what the closing writes back. The tests seed
 * rows with fila() and diaDeCaja(), call the functions of cash on a SesionCaja and compare the
 * results or read the table again. Box and date are passed as QString variables because the box is
 * padded in place to four characters. One test puts MotorConOtraCaja between the session and the
 * real engine to make two openings collide.
 */
#include "CierreFixture.h"
#include "cash/CierreAperturaCaja.h"
#include "cash/EstadoCaja.h"
#include "platform/db/Engine.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace cierreaperturacaja_test {
namespace {

using cajatest::SesionCaja;
using scriptstest::texto;
using testsupport::ScriptedDialogs;

// Builds the insert of one day record. A non-empty extra must start with a comma and hold two
// values, for TotalEfectivoInformado and CambioInicial: ", 160, 5" gives 160 and 5. When it is
// empty the two column names are left out as well, so names and values stay matched. The arg calls
// must keep following the order %1 to %5, since each fills the lowest number left.
QString fila(int id, const char* caja, const char* fecha = "2024-03-15", const char* extra = "") {
  return QStringLiteral("INSERT INTO V_MV_CIERRECAJA (IdCierre, IdCaja, FechaOperativa%1) VALUES (%2, '%3', '%4'%5)\n")
      .arg(QLatin1String(*extra ? ", TotalEfectivoInformado, CambioInicial" : ""))
      .arg(id)
      .arg(QLatin1String(caja), QLatin1String(fecha), QLatin1String(extra));
}

TEST(CierreAperturaCaja, LaAperturaNumeraYNoRepite) {
  // With no records the numbering starts at 1. With 1, 2 and 7 the next is 8: it follows the
  // highest id, not the number of rows, which would give 4, nor the first gap, which would give 3.
  const struct {
    const char* filas;
    int esperado;
  } casos[] = {{"", 1}, {"1 2 7", 8}};
  for (const auto& c : casos) {
    QString filas;
    // The seeded rows take boxes 2, 3 and 4, so box 1 has no record for the date and has to open
    // one.
    int caja = 2;
    for (const QString& n : QString::fromLatin1(c.filas).split(QLatin1Char(' '), Qt::SkipEmptyParts))
      filas += fila(n.toInt(), QString::number(caja++).rightJustified(4).toLatin1().constData());
    SesionCaja s(filas);
    ScriptedDialogs dialogs;
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    QString caja1 = QStringLiteral("1"), fecha = QStringLiteral("15/03/2024");
    // 0 stands for no record of this box and date; after the opening the same call gives the new
    // id.
    EXPECT_EQ(cash::ObtieneIdCierre(caja1, fecha), 0);
    // Starts at -1, which is no id the numbering gives, so an argument left untouched would show.
    int32_t id = -1;
    cash::VerificaApertura(caja1, fecha, id);
    EXPECT_EQ(id, c.esperado) << c.filas;
    EXPECT_EQ(caja1, QStringLiteral("   1")) << "fitted in place";
    const auto r = s.leer(QStringLiteral("SELECT * FROM V_MV_CIERRECAJA WHERE IdCierre = %1").arg(c.esperado));
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(texto(r[0], "IDCAJA"), QStringLiteral("   1"));
    EXPECT_EQ(texto(r[0], "USUARIO"), QStringLiteral("OPERADOR"));
    EXPECT_EQ(texto(r[0], "UNEGOCIO"), QStringLiteral("   1"));
    EXPECT_TRUE(r[0].value("FECHAAPERTURA").isDate());
    EXPECT_EQ(cash::ObtieneIdCierre(caja1, fecha), c.esperado);
    // A second opening of the same box and date inserts nothing.
    int32_t otra = -1;
    cash::VerificaApertura(caja1, fecha, otra);
    EXPECT_EQ(otra, c.esperado);
    EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CIERRECAJA WHERE IdCaja = '   1'")), 1);
  }
}

// The engine with another workstation beside it: before the first insert of a day record it
// commits one of its own under the id this one is about to use.
class MotorConOtraCaja final : public db::Engine {
 public:
  // Takes ownership of the real engine. Every method but execute() only passes the call on.
  explicit MotorConOtraCaja(std::unique_ptr<db::Engine> real) : real_(std::move(real)) {}
  QString name() const override { return real_->name(); }
  bool open(const db::ConnectOptions& o, db::Errors& e) override { return real_->open(o, e); }
  void close() override { real_->close(); }
  bool isOpen() const override { return real_->isOpen(); }
  bool isAlive() override { return real_->isAlive(); }
  bool execute(const QString& text, db::ExecResult& result, db::Errors& errors) override {
    // Only the first statement that begins with this text sets off the rival row, so the retry
    // goes through undisturbed. The match is on the start of the text: if the opening worded its
    // insert differently, no rival would appear and the id would come out as 8 instead of 9.
    if (!hecho_ && text.startsWith(QLatin1String("INSERT INTO V_MV_CIERRECAJA"))) {
      hecho_ = true;
      db::ExecResult r;
      // Goes straight to the real engine, not back through this method, and uses a result of its
      // own so that the caller's holds only the outcome of its own insert.
      real_->execute(QStringLiteral("INSERT INTO V_MV_CIERRECAJA (IdCierre, IdCaja) VALUES (8, '   6')"), r, errors);
    }
    return real_->execute(text, result, errors);
  }
  void setBatchErrors(db::BatchErrors m) override { real_->setBatchErrors(m); }
  int transactionCount() override { return real_->transactionCount(); }
  bool setDefaultDatabase(const QString& d, db::Errors& e) override { return real_->setDefaultDatabase(d, e); }
  void setCommandTimeout(int s) override { real_->setCommandTimeout(s); }
  void setIsolationLevel(int l) override { real_->setIsolationLevel(l); }
  bool tables(QStringList& n, db::Errors& e) override { return real_->tables(n, e); }
  bool tableList(QList<db::SchemaTable>& o, db::Errors& e) override { return real_->tableList(o, e); }
  bool columns(const QString& t, QList<db::SchemaColumn>& o, db::Errors& e) override { return real_->columns(t, o, e); }
  QStringList primaryKey(const QString& t, db::Errors& e) override { return real_->primaryKey(t, e); }
  QString rowIdColumn() const override { return real_->rowIdColumn(); }
  // Passed on unchanged: an insert sent with bound parameters would not set off the rival row.
  bool executeBound(const QString& t, const QList<rt::Value>& p, db::ExecResult& r, db::Errors& e) override {
    return real_->executeBound(t, p, r, e);
  }
  int64_t lastInsertId() override { return real_->lastInsertId(); }
  QString unchangedCondition(const QString& c, int t, const rt::Value& o, QList<rt::Value>& p) override {
    return real_->unchangedCondition(c, t, o, p);
  }

 private:
  std::unique_ptr<db::Engine> real_;
  bool hecho_ = false;
};

TEST(CierreAperturaCaja, OtraCajaQueAbreALaVezNoLeQuitaElRegistro) {
  // The record 7 makes 8 the next id, the very one that MotorConOtraCaja takes for box "   6". The
  // insert with 8 then fails and the opening must settle on 9.
  SesionCaja s(fila(7, "   5"));
  ScriptedDialogs dialogs;  // nothing shown: the taken id is replaced silently
  data::DB_Dll& b = data::gDB();
  // SesionCaja has already opened the shared connection with the usual engine, so it is closed and
  // opened again for the factory to supply the wrapped one.
  b.gCnn().Close();
  b.gCnn().setEngineFactory(
      [](const QString& text) -> std::unique_ptr<db::Engine> { return std::make_unique<MotorConOtraCaja>(db::createEngine(text)); });
  b.gCnn().Open(s.db.connectionString());
  QString caja = QStringLiteral("   1"), fecha = QStringLiteral("15/03/2024");
  int32_t id = 0;
  cash::VerificaApertura(caja, fecha, id);
  EXPECT_EQ(id, 9);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CIERRECAJA WHERE IdCaja = '   1' AND IdCierre = 9")), 1);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CIERRECAJA WHERE IdCaja = '   6' AND IdCierre = 8")), 1);
  // The shared state must hold the id really written, not the 8 tried first.
  EXPECT_EQ(cash::estadoCaja().IdCierreActual, 9);
}

TEST(CierreAperturaCaja, LosTotalesDelDia) {
  SesionCaja s(cierretest::diaDeCaja() + fila(3, "   1", "2024-03-15", ", 160, 5"));
  ScriptedDialogs dialogs;
  QString caja = QStringLiteral("1"), fecha = QStringLiteral("15/03/2024");
  cash::TotalesCaja t;
  cash::CalculaTotalesCaja(caja, fecha, t);
  EXPECT_EQ(caja, QStringLiteral("   1"));
  // The figures come from the lines of diaDeCaja(). Cash is account C on box "   1": 121 of the
  // sale, 30 and 20 of the two collections, less the expense of 15, which makes 156; the 99 marked
  // TRANSF stays out. The 40 is the card line on TJ1 and the 25 the cheque line on CH1. The 10 was
  // entered on box "   2" and still counts, and the 1000 of the next day counts nowhere.
  const struct {
    const char* nombre;
    rt::Money valor;
    int esperado;
  } casos[] = {{"TotalVenta", t.TotalVenta, 161},
               {"TotalProforma", t.TotalProforma, 50},
               {"TotalCob", t.TotalCob, 30},
               {"TotalCobP", t.TotalCobP, 20},
               {"TotalOtrosIngresos (every box)", t.TotalOtrosIngresos, 10},
               {"TotalGastos", t.TotalGastos, 15},
               {"TotalEfectivo (no transfer)", t.TotalEfectivo, 121 + 30 + 20 - 15},
               {"TotalTarjetas", t.TotalTarjetas, 40},
               {"TotalOtros", t.TotalOtros, 25},
               {"TotalEfectivoInformado", t.TotalEfectivoInformado, 160},
               {"CambioInicial", t.CambioInicial, 5},
               {"CambioFinal", t.CambioFinal, 160},
               {"DifCaja", t.DifCaja, 160 - ((156 - 15) + 5)}};
  for (const auto& c : casos) EXPECT_EQ(c.valor, rt::Money::fromUnits(c.esperado)) << c.nombre;
}

TEST(CierreAperturaCaja, SinEfectivoContadoNiCuentaDeCaja) {
  {
    // This day record has neither counted cash nor opening change, and both count as zero. With
    // expenses of 15 and cash of 156 the difference is 15 - 156 = -141.
    SesionCaja s(cierretest::diaDeCaja() + fila(3, "   1"));
    ScriptedDialogs dialogs;
    QString caja = QStringLiteral("   1"), fecha = QStringLiteral("15/03/2024");
    cash::TotalesCaja t;
    cash::CalculaTotalesCaja(caja, fecha, t);
    EXPECT_EQ(t.DifCaja, t.TotalGastos - t.TotalEfectivo);
    EXPECT_EQ(t.CambioFinal, rt::Money());
  }
  {
    SesionCaja s(cierretest::diaDeCaja());
    ScriptedDialogs dialogs;
    // None of the accounts added by the fixtures has the means of payment XX, so nothing is taken
    // as cash. The 156 of account C then joins the 25 of the cheque in TotalOtros, 181 in all,
    // while the 40 paid by card stays out.
    s.db.execute(QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = 'XX' WHERE Clave = 'MedioDePagoContado'"));
    QString caja = QStringLiteral("   1"), fecha = QStringLiteral("15/03/2024");
    cash::TotalesCaja t;
    cash::CalculaTotalesCaja(caja, fecha, t);
    EXPECT_EQ(t.TotalEfectivo, rt::Money());
    EXPECT_EQ(t.TotalOtrosIngresos, rt::Money());
    EXPECT_EQ(t.TotalOtros, rt::Money::fromUnits(121 + 30 + 20 - 15 + 25)) << "every means of payment but cards";
  }
}

TEST(CierreAperturaCaja, EfectivoContadoYCambioDeLaFecha) {
  SesionCaja s(fila(1, "   1", "2024-03-15", ", 100, 5") + fila(2, "   2", "2024-03-15", ", 50, 7") +
               fila(3, "   3", "2024-03-16", ", 900, 9"));
  ScriptedDialogs dialogs;
  QString fecha = QStringLiteral("15/03/2024");
  // The box is given as "2" while the rows hold "   2", so it must be padded before the lookup.
  // The empty box selects no box in particular.
  QString vacia, dos = QStringLiteral("2");
  // 100 + 50; the 900 belongs to the day after and must stay out.
  EXPECT_EQ(cash::ObtieneEfectivoInformado(vacia, fecha), rt::Money::fromUnits(150)) << "every box of the date";
  EXPECT_EQ(cash::ObtieneEfectivoInformado(dos, fecha), rt::Money::fromUnits(50));
  EXPECT_EQ(cash::ObtieneCambioInicial(dos, fecha), rt::Money::fromUnits(7));
}

TEST(CierreAperturaCaja, ElCierreEscribeYSobrescribe) {
  // The closing fills in an existing day record, so one is seeded here; the 160 counted and the
  // change of 5 are already in it.
  SesionCaja s(cierretest::diaDeCaja() + fila(4, "   1", "2024-03-15", ", 160, 5"));
  ScriptedDialogs dialogs;
  // The closing signs the record with this name, which is changed before the second closing to
  // show that the signature is replaced too.
  data::gDB().gUsuario = QStringLiteral("CAJERO");
  QString caja = QStringLiteral("   1"), fecha = QStringLiteral("15/03/2024");
  int32_t id = 0;
  cash::CierraCaja(caja, fecha, id);
  EXPECT_EQ(id, 4);
  auto r = s.leer(QStringLiteral("SELECT * FROM V_MV_CIERRECAJA WHERE IdCierre = 4"));
  ASSERT_EQ(r.size(), 1);
  EXPECT_TRUE(r[0].value("FECHACIERRE").isDate());
  EXPECT_EQ(texto(r[0], "USUARIO"), QStringLiteral("CAJERO"));
  EXPECT_EQ(r[0].value("TOTALEFECTIVO").moneyValue(), rt::Money::fromUnits(156));
  // 160 - ((156 - 15) + 5) = 14, the same sum as in LosTotalesDelDia.
  EXPECT_EQ(r[0].value("DIFCAJA").moneyValue(), rt::Money::fromUnits(14));
  EXPECT_EQ(r[0].value("TOTALEFECTIVOINFORMADO").moneyValue(), rt::Money::fromUnits(160));

  // A collection of 44 that arrives after the closing. Closing again must work the totals out
  // anew, 156 + 44 = 200, and write them over the same record.
  s.db.execute(cierretest::linea("CB", "00000010", 1, "C", "D", "44"));
  data::gDB().gUsuario = QStringLiteral("OTRO");
  cash::CierraCaja(caja, fecha, id);
  r = s.leer(QStringLiteral("SELECT * FROM V_MV_CIERRECAJA WHERE IdCierre = 4"));
  EXPECT_EQ(texto(r[0], "USUARIO"), QStringLiteral("OTRO"));
  EXPECT_EQ(r[0].value("TOTALEFECTIVO").moneyValue(), rt::Money::fromUnits(200));

  // Without a row nothing is written and the id stays.
  QString otra = QStringLiteral("   9");
  int32_t sin = 77;
  cash::CierraCaja(otra, fecha, sin);
  EXPECT_EQ(sin, 77);
  EXPECT_EQ(s.cuenta(QStringLiteral("V_MV_CIERRECAJA")), 1);
}

}  // namespace
}  // namespace cierreaperturacaja_test
