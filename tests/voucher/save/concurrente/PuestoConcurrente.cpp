// One station of two saving on one demo file at the same time: in a process of its own, on its
// own connection, it saves `vueltas` vouchers chosen by its seed: an order of 5 of 1003 to C0002,
// an invoice of what is pending of one of the listed orders (all of it or part), or a sale of
// 1 to 3 of the paint kept by lot. In most rounds, once loaded, it waits until the other station
// has reached the same round (each writes its round beside the file), so that both often hold the
// same order or lots when they save. The parent test reads the file after.
//
//   puesto_concurrente <file> <seed> <vueltas>
//
// Writes one line per save: "grabado <TC> <IdComprobante> <TC origen> <IdComprobante origen>
// <cantidad> <IdComprobante shown before saving>" (origin "- -" when none), "rechazado <TC> <IdComprobante> <messages>", "vacio pedidos" (no order
// listed to invoice), "vacio lotes" (the lots hold less than asked) or "otro <TC> <what was asked>";
// exits 2 when the form did not load.
#include "common/LineRecord.h"
#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/FlexGridView.h"
#include "stock/DlgCargaLotesySeries.h"
#include "support/ScriptedDialogs.h"
#include "support/TestEnvironment.h"
#include "voucher/EstacionArchivo.h"
#include "voucher/FormFixture.h"
#include "voucher/TotalesOperador.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/loadfrom/FrmConsComprobantes.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QDate>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <unistd.h>

namespace {

namespace col = common::ColArticulo;

void dice(const QString& linea) {
  const QByteArray b = (linea.simplified() + QLatin1Char('\n')).toUtf8();
  if (::write(1, b.constData(), size_t(b.size())) < 0) std::_Exit(3);
}

[[noreturn]] void falla(const QString& motivo) {
  const QByteArray b = (QStringLiteral("falla ") + motivo + QLatin1Char('\n')).toUtf8();
  if (::write(2, b.constData(), size_t(b.size())) < 0) {}
  std::_Exit(2);
}

class Puesto {
 public:
  Puesto(const QString& archivo_, unsigned semilla_)
      : archivo(archivo_), semilla(semilla_), azar(semilla_), cuentaDeLotes(semilla_ % 2 ? "C9999" : "C0001") {
    data::DB_Dll& base = vouchertest::abreEstacion(archivo);
    if (!data::CargaParametros().completa() || !vouchertest::abreParaEntrada(f)) falla(QStringLiteral("el formulario no cargó"));
    f.estado.pLlamadaInterna = false;
    // The demo's own orders are of other articles: only the stations' orders are invoiced. (One
    // the other station saved before this read is left to that station.)
    db::Recordset rs;
    rs.Open(QStringLiteral("SELECT IDCOMPROBANTE FROM V_MV_CPTE WHERE TC = 'NP'"), &base.gCnn(), db::adOpenForwardOnly, db::adLockReadOnly);
    for (; !rs.EOF(); rs.MoveNext()) deLaDemo.insert(db::fieldText(rs, "IDCOMPROBANTE", db::Blanks::Trimmed));
  }

  void vuelta() {
    const int que = int(azar() % 10);
    if (que < 3) pedido();
    else if (que < 8) facturaDePedido();
    else ventaDeLotes();
  }

 private:
  QLineEdit& caja(const char* c) { return *f.CampoCabecera(QLatin1String(c)); }
  QString clave() { return caja("SUCURSAL").text() + caja("NUMERO").text() + caja("LETRA").text(); }
  bool nuevo(const char* tc, const char* cuenta) {
    f.acciones().UtilKit1_click(QStringLiteral("NUEVO"));
    f.CmbTC->setCurrentIndex(f.tipos().ObtieneIndexTC(QLatin1String(tc)));
    caja("Fecha").setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    caja("CUENTA").setText(QLatin1String(cuenta));
    return f.validacion().CampoValida(caja("CUENTA"));
  }
  // Four rounds in five, the two stations meet between loading and saving: this one waits until
  // every other station has reached its round (or ended), so both save what they loaded together.
  void deja() {
    marca(ronda);
    if (azar() % 5 == 0) return;
    const QDir carpeta = QFileInfo(archivo).absoluteDir();
    const QString propio = QFileInfo(marcaPropia()).fileName();
    const auto alcanzaron = [&] {
      static const QRegularExpression marcaDePuesto(QStringLiteral("\\.puesto-[0-9]+$"));  // not a file half written
      QStringList otros;
      for (const QString& o : carpeta.entryList({QFileInfo(archivo).fileName() + QStringLiteral(".puesto-*")}, QDir::Files))
        if (o != propio && marcaDePuesto.match(o).hasMatch()) otros << o;
      if (otros.isEmpty()) return false;  // the other station has not started yet
      for (const QString& o : otros) {
        QFile m(carpeta.filePath(o));
        if (!m.open(QIODevice::ReadOnly) || m.readAll().trimmed().toLongLong() < ronda) return false;
      }
      return true;
    };
    if (!QTest::qWaitFor(alcanzaron, 120000)) falla(QStringLiteral("el otro puesto no llegó a la vuelta ") + QString::number(ronda));
  }

 public:
  // The round this station has reached, written whole so that the other never reads half of it.
  void marca(qint64 n) {
    QSaveFile m(marcaPropia());
    if (!m.open(QIODevice::WriteOnly) || m.write(QByteArray::number(n)) < 0 || !m.commit()) falla(QStringLiteral("la marca de la vuelta"));
  }
  // A round is marked reached once its voucher is loaded (deja) or, when it saves nothing, at its end.
  void empiezaVuelta() { ++ronda; }
  void terminaVuelta() { marca(ronda); }
  // Ended: the other never waits for it again.
  void termina() { marca(std::numeric_limits<qint64>::max()); }

 private:
  QString marcaPropia() const { return archivo + QStringLiteral(".puesto-") + QString::number(semilla); }
  // GRABAR through the totals window; the outcome said.
  void graba(testsupport::ScriptedDialogs& dialogs, const QString& tc, const QString& origen, const QString& cantidad) {
    dialogs.expectModal().form(QStringLiteral("FrmMvVentasTotales")).drive(vouchertest::aceptaTotales(contado));
    const QString id = clave();
    // The form is used again and again: what the last save stored must not pass for this one's.
    f.estado.mIdCpteGrabado.clear();
    f.acciones().UtilKit1_click(QStringLiteral("GRABAR"));
    QString vistos;
    for (const testsupport::AskedDialog& d : dialogs.asked())
      if (!d.expected) vistos += QStringLiteral(" [") + d.prompt + QStringLiteral("]");
    // The save loop may store it under the next number when the other station took this one.
    if (!f.estado.mDatosConError && !f.estado.mIdCpteGrabado.trimmed().isEmpty())
      dice(QStringLiteral("grabado %1 %2 %3 %4 %5").arg(tc, f.estado.mIdCpteGrabado.trimmed(), origen, cantidad, id));
    // Refused: what the other station took first (a source's pending quantity, a lot, the
    // number's accounting entry), said to the operator.
    else if (f.estado.mDatosConError && !vistos.isEmpty())
      dice(QStringLiteral("rechazado %1 %2%3").arg(tc, id, vistos));
    else
      dice(QStringLiteral("otro %1 %2 %3 error=%4%5").arg(tc, id, f.estado.mIdCpteGrabado).arg(int(f.estado.mDatosConError)).arg(vistos));
  }

  void pedido() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnasked();
    dialogs.expectMsgBox().promptContains(QStringLiteral("más de un domicilio")).answer(ui::vbNo);
    if (!nuevo("NP", "C0002")) return dice(QStringLiteral("otro NP la cuenta"));
    if (!vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("1003")) ||
        !vouchertest::entraEnGrilla(f, 1, col::Cant, QStringLiteral("5")))
      return dice(QStringLiteral("otro NP la línea"));
    dialogs.expectInputBox().title(QStringLiteral("Recomendado Por")).answer("Mostrador");
    contado = false;
    graba(dialogs, QStringLiteral("NP"), QStringLiteral("- -"), QStringLiteral("5"));
  }

  void facturaDePedido() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnasked();
    // Only an order asks which of the customer's addresses; the picker is the first dialog here.
    if (!nuevo("FC", "C0002")) return dice(QStringLiteral("otro FC la cuenta"));
    QString elegido;
    dialogs.expectModal().form(QStringLiteral("FrmConsComprobantes")).drive([&](QDialog& d) {
      auto& w = static_cast<voucher::FrmConsComprobantes&>(d);
      QList<QTreeWidgetItem*> filas;
      QStringList claves;
      for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem* it = w.ListView1->topLevelItem(i);
        for (int c = 0; c < w.ListView1->columnCount(); ++c)
          if (it->text(c).trimmed().size() == 13) {
            if (deLaDemo.contains(it->text(c).trimmed())) break;
            filas << it;
            claves << it->text(c).trimmed();
            break;
          }
      }
      if (!filas.isEmpty()) {
        // The newest orders more often: both stations meet on them.
        const int n = int(filas.size());
        const int i = std::max(0, n - 1 - int(azar() % std::min(n, 3)));
        elegido = claves[i];
        w.ListView1->setCurrentItem(filas[i]);
        w.ListView1->setFocus();
        QTest::keyClick(w.ListView1, Qt::Key_Return);
      }
      if (w.isVisible()) w.CmdCancelar->click();
    });
    f.cargaPendientes().TbrCargaCpte_ButtonClick(4);
    if (elegido.isEmpty()) return dice(QStringLiteral("vacio pedidos"));
    const ui::FlexGrid& g = f.MSFlexGrid2;
    const int traido = g.TextMatrix(1, col::Cant).trimmed().toInt();
    // Listed as pending, invoiced whole by the other station before it was loaded here.
    if (g.TextMatrix(1, col::IdArticulo).trimmed() == QLatin1String("1003") && traido == 0)
      return dice(QStringLiteral("vacio pedidos"));
    if (g.TextMatrix(1, col::IdArticulo).trimmed() != QLatin1String("1003") || traido <= 0)
      return dice(QStringLiteral("otro FC la carga de ") + elegido + QStringLiteral(": ") + g.TextMatrix(1, col::IdArticulo) +
                  QLatin1Char(' ') + g.TextMatrix(1, col::Cant));
    int toma = traido;
    if (traido > 1 && azar() % 2) {
      toma = 1 + int(azar() % unsigned(traido - 1));
      if (!vouchertest::entraEnGrilla(f, 1, col::Cant, QString::number(toma))) return dice(QStringLiteral("otro FC la cantidad"));
      dialogs.expectMsgBox().promptContains(QStringLiteral("¿Desea Finalizar la Nota de Pedido?")).answer(ui::vbNo);
    }
    deja();
    contado = true;
    graba(dialogs, QStringLiteral("FC"), QStringLiteral("NP ") + elegido, QString::number(toma));
  }

  void ventaDeLotes() {
    testsupport::ScriptedDialogs dialogs;
    dialogs.allowUnasked();
    // One station sells the paint to a registered customer, the other to the final consumer:
    // invoices of two letters, numbered apart, so that what the other station took is the lot
    // and not the number.
    if (!nuevo("FC", cuentaDeLotes)) return dice(QStringLiteral("otro FC la cuenta"));
    if (!vouchertest::entraEnGrilla(f, 1, col::IdArticulo, QStringLiteral("6103"))) return dice(QStringLiteral("otro FC el 6103"));
    const int pide = 1 + int(azar() % 3);
    bool alcanza = true;
    dialogs.expectModal().form(QStringLiteral("FrmCargaLotesySeries")).drive([&](QDialog& w) {
      auto& d = dynamic_cast<stock::DlgCargaLotesySeries&>(w);
      double hay = 0;
      for (int r = 1; r < d.MSFlexGrid1.Rows(); ++r)
        hay += helper::utiles().TextoACurrency(d.MSFlexGrid1.TextMatrix(r, stock::DlgCargaLotesySeries::kColStock)).toDouble();
      alcanza = hay >= pide;
      if (alcanza) QTest::keyClick(d.VistaMSFlexGrid1, Qt::Key_F2);
      else QTest::keyClick(d.VistaMSFlexGrid1, Qt::Key_Escape);
      if (w.isVisible()) w.reject();
    });
    const bool entra = vouchertest::entraEnGrilla(f, 1, col::Cant, QString::number(pide));
    if (!alcanza) return dice(QStringLiteral("vacio lotes"));
    if (!entra) return dice(QStringLiteral("otro FC los lotes"));
    deja();
    contado = true;
    graba(dialogs, QStringLiteral("FC"), QStringLiteral("- -"), QString::number(pide));
  }

  QString archivo;
  unsigned semilla;
  qint64 ronda = 0;
  std::mt19937 azar;
  QSet<QString> deLaDemo;
  const char* cuentaDeLotes;
  bool contado = true;

 public:
  voucher::FrmMvVentas f;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc < 4) falla(QStringLiteral("uso: puesto_concurrente <archivo> <semilla> <vueltas>"));
  QApplication app(argc, argv);
  testsupport::installTestEnvironment();
  Puesto puesto(QString::fromLocal8Bit(argv[1]), unsigned(std::strtoul(argv[2], nullptr, 10)));
  const int vueltas = std::atoi(argv[3]);
  puesto.marca(0);
  for (int i = 0; i < vueltas; ++i) {
    puesto.empiezaVuelta();
    puesto.vuelta();
    puesto.terminaVuelta();
  }
  puesto.termina();
  dice(QStringLiteral("fin"));
  std::fflush(nullptr);
  std::_Exit(0);
}
