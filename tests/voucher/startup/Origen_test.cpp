// The second half of the voucher form's start-up on a SQLite fixture: the voucher named at start,
// the prepared order, the supplier-debit batch, the work modes that fix the voucher type, the
// trip and applied-voucher items, the settings of the second half and the point-of-sale link.
// The services of other subsystems are recorded; the form opens as another form opens it.
#include "voucher/loading/Carga.h"
#include "voucher/VoucherFixture.h"
#include "common/ConfigFormulario.h"
#include "common/LineRecord.h"
#include "data/Settings.h"
#include "data/Startup.h"
#include "platform/db/SchemaLoader.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGridEditor.h"
#include "stock/Stock.h"
#include "platform/ui/WidgetRegistry.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "voucher/actions/Acciones.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/startup/Arranque.h"
#include "voucher/startup/FrmCpteXLote.h"
#include "voucher/types/CatalogoTC.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace origen_test {
using namespace data;
using testsupport::ScriptedDialogs;
using vouchertest::cfg;
using vouchertest::SesionVentas;
using vouchertest::tipo;
namespace col = common::ColArticulo;

namespace {

// Joins with a bar so that a whole list is compared as one string and a failure prints it in full.
// An empty list gives an empty string, which is what the cases with no recorded calls expect.
std::string texto(const QStringList& l) { return l.join(QLatin1Char('|')).toStdString(); }

// Article codes are stored right-aligned in 25 characters, so "1001" becomes 21 blanks and the
// code. Rows written without this padding would not match the codes used elsewhere in the fixture.
QString articulo(const char* codigo) { return QString::fromLatin1(codigo).rightJustified(25, QLatin1Char(' ')); }

// These rows go in ahead of the ones a test adds, so each session on this fixture knows the types
// FC, NC, RM and NP. A test that needs another type has to bring its own row.
QString tiposPrueba() {
  return tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
         tipo(QStringLiteral("NC"), QStringLiteral("AB"), QStringLiteral("Nota de Credito"), QStringLiteral("H")) +
         tipo(QStringLiteral("RM"), QStringLiteral("R"), QStringLiteral("Remito")) +
         tipo(QStringLiteral("NP"), QStringLiteral("X"), QStringLiteral("Pedido"), QString()) +
         "INSERT INTO V_TA_CAJAS (IdCajas, DESCRIPCION) VALUES ('   1', 'CAJA UNO')\n";
}

// An order NP 0001-00000042-X of three articles (5 of 1001, 0 of 1002, a quantity never recorded
// of 3001), two finished preparations of 1001, one still open of 3001, one of an article the
// order lacks; stock in warehouse 1.
QString pedidoPreparado() {
  // The key is branch, number and letter run together: 0001, 00000042 and X give 000100000042X.
  // The preparations below and the start line in kPedido must name the same three parts, or the
  // order is not found.
  QString s = QStringLiteral(
      "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA, SUCURSAL, NUMERO, LETRA) VALUES ('NP', '000100000042X', 0, 'C0001', '0001', '00000042', 'X')\n"
      "UPDATE V_MV_CPTE SET IDDEPOSITO = '   1' WHERE TC = 'NP'\n"
      // A warehouse of no business unit: the header copy keeps it.
      "INSERT INTO V_TA_DEPOSITO (IDDEPOSITO, DESCRIPCION) VALUES ('   1', 'CENTRAL')\n");
  // The quantity is text because it goes into the statement unquoted: "NULL" becomes a real SQL
  // null, which is a different case from the zero of 1002.
  const struct {
    const char* art;
    const char* cant;
  } lineas[] = {{"1001", "5"}, {"1002", "0"}, {"3001", "NULL"}};
  // CANTIDAD is 5 on all three lines and only CANTIDADAFACTURAR varies. The cases that load the
  // order as it stands expect 5 for 1002 and 3001 too, so neither the zero nor the null may show
  // up as the quantity.
  for (const auto& l : lineas)
    s += QStringLiteral("INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDCOMPLEMENTO, IDARTICULO, IDUNIDAD, IdUnidadBase, CANTIDAD, CANTIDADAFACTURAR) VALUES ('NP', '000100000042X', 0, '%1', 'UN  ', 'UN  ', 5, %2)\n")
             .arg(articulo(l.art), QLatin1String(l.cant));
  // Preparations 1 and 2 have an end date, 3 has none, and 4 is finished but belongs to order 99.
  // Only the first two may therefore contribute lots and series to order 42.
  s += QStringLiteral(
      "INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_FINALIZACION) VALUES (1, 'NP', '000100000042X', '2026-01-02T10:00:00')\n"
      "INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_FINALIZACION) VALUES (2, 'NP', '000100000042X', '2026-01-03T10:00:00')\n"
      "INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_FINALIZACION) VALUES (3, 'NP', '000100000042X', NULL)\n"
      "INSERT INTO MV_PREPARACION (IDPREPARACION, TC, IDCOMPROBANTE, FECHA_FINALIZACION) VALUES (4, 'NP', '000100000099X', '2026-01-03T10:00:00')\n");
  // Article 1001 is spread over preparations 1 and 2, so its values have to be gathered: ;L1 and
  // ;L2 are expected as ;L1L2, and ;S1 and ;S2 as ;S1S2. The values S9 and L9 belong to the same
  // article but come from the other order's preparation, so they reveal a query that forgets to
  // filter by order.
  const struct {
    int prep;
    const char* art;
    const char* serie;
    const char* lote;
  } detalles[] = {{1, "1001", ";S1", ";L1"}, {2, "1001", ";S2", ";L2"}, {3, "3001", ";S3", ";L3"},
                  {1, "7777", ";S7", ";L7"}, {4, "1001", ";S9", ";L9"}};
  // The number is filled in first and takes %1; the three texts then go into %2 to %4 in a single
  // pass. Changing the order of the two calls would shift each value to the wrong column.
  for (const auto& d : detalles)
    s += QStringLiteral("INSERT INTO MV_PREPARACION_DETALLES (IDPREPARACION, IDARTICULO, NROSERIE, NROLOTE) VALUES (%1, '%2', '%3', '%4')\n")
             .arg(d.prep)
             .arg(articulo(d.art), QLatin1String(d.serie), QLatin1String(d.lote));
  // Article 1001 has 12 units in warehouse 1 and 100 in warehouse 2, which tells a reading of one
  // warehouse from a sum of both (112). Article 1002 is negative on purpose, and 3001 has no stock
  // row, so its stock is expected as zero.
  s += QStringLiteral(
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('%1', 'YERBA', 'UN  ')\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('%2', 'AZUCAR', 'UN  ')\n"
      "INSERT INTO V_MA_ARTICULOS (IDARTICULO, DESCRIPCION, IDUNIDAD) VALUES ('%3', 'MARTILLO', 'UN  ')\n"
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('%1', 'UN  ', '   1', 12)\n"
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('%1', 'UN  ', '   2', 100)\n"
      "INSERT INTO STK_SALDOS_UNIDADES (IDARTICULO, EQUIVALENCIA, IDDEPOSITO, STOCK) VALUES ('%2', 'UN  ', '   1', -3)\n")
           .arg(articulo("1001"), articulo("1002"), articulo("3001"));
  return s;
}

// The services of the neighbours recorded: what they were asked, in order, and how they answer.
struct Registro {
  QStringList llamadas;             // every service call, in order
  QStringList cuentasRechazadas;    // CampoValida refuses these accounts
  int cancelaEnGrabacion = 0;       // the n-th save sets CancelNDAuto (0: none)
  std::vector<bool> enCursoAlGrabar;  // NDAutoEnCurso at each save
  // Counts the loads of pending differences. It supplies the number of each voucher in a batch, so
  // it has to live here and not in a single call.
  int cargas = 0;

  // Keeps the order of the calls. The prefix may be cut short to catch several services at once:
  // "Asigna" matches both AsignarDatosComprobante and AsignaDatosEncabezadoCpte, which lets a test
  // check which came first.
  QStringList de(const QString& prefijo) const {
    QStringList r;
    for (const QString& l : llamadas)
      if (l.startsWith(prefijo)) r << l;
    return r;
  }
};

// Decides only by the list in the registry and does not call the base check, so a test controls
// exactly which accounts pass. The list is read at each call and must be filled before the load.
class ValidacionPrueba : public voucher::Validacion {
 public:
  ValidacionPrueba(voucher::FrmMvVentas& f, Registro& r) : Validacion(f), r_(r) {}
  bool CampoValida(QLineEdit& Control) override {
    r_.llamadas << QStringLiteral("CampoValida:%1=%2").arg(ui::DataField(&Control), Control.text());
    // The flag is written on acceptance as well as on refusal. If it were only set on refusal, one
    // rejected account in a batch would make the next, valid one look rejected too.
    estado.mErrorValidacion = r_.cuentasRechazadas.contains(Control.text());
    return !estado.mErrorValidacion;
  }

 private:
  // Only a reference is held, as in the sibling classes, so the registry must outlive the form
  // that owns these services.
  Registro& r_;
};

// Records the call and then runs the real loader, because the tests also look at the header and
// the lines that it fills.
class CargaPrueba : public voucher::Carga {
 public:
  CargaPrueba(voucher::FrmMvVentas& f, Registro& r) : Carga(f), r_(r) {}
  void AsignarDatosComprobante(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                               bool Inicializar, db::Recordset& LrcsCpte, bool Compras, const QString& Proveedor,
                               int32_t IdRepartoRM, bool ConvertirMoneda, const QString& WhrTareas,
                               const QString& CpteDestino, const QString& LetraDestino, bool esModificacion,
                               const QString& WhrInsumos) override {
    // Only seven of the arguments are kept, with the booleans written as 0 or 1. The entry is made
    // before the real load starts, so a load that fails halfway still leaves its trace.
    r_.llamadas << QStringLiteral("AsignarDatosComprobante:%1|%2|%3|%4|%5|%6|%7")
                       .arg(TC, SucNroLetra, IdComplemento, QString::number(Inicializar), QString::number(ConvertirMoneda),
                            CpteDestino, QString::number(esModificacion));
    Carga::AsignarDatosComprobante(TC, SucNroLetra, IdComplemento, Inicializar, LrcsCpte, Compras, Proveedor,
                                       IdRepartoRM, ConvertirMoneda, WhrTareas, CpteDestino, LetraDestino, esModificacion,
                                       WhrInsumos);
  }
 private:
  Registro& r_;
};

// Overrides nothing, so the behaviour of the base class stays in force; it takes the registry only
// to be installed in the same way as its neighbours.
class ServiciosPrueba : public voucher::Servicios {
 public:
  ServiciosPrueba(voucher::FrmMvVentas& f, Registro& r) : Servicios(f), r_(r) {}

 private:
  Registro& r_;
};

// Replaces the loading of pending differences by a header filled with known values, so the batch
// can be followed without any pending rows in the database.
class CargaPendientesPrueba : public voucher::CargaPendientes {
 public:
  CargaPendientesPrueba(voucher::FrmMvVentas& f, Registro& r) : CargaPendientes(f), r_(r) {}
  void TbrCargaCpte_ButtonClick(int Boton) override {
    // The origin's type and number are read at the time of the call, which proves that the batch
    // had already set them for the current item.
    r_.llamadas << QStringLiteral("TbrCargaCpte:%1:%2%3").arg(Boton).arg(estado.TCOrigenNDAuto, estado.CpteOrigenNDAuto);
    // The pending differences loaded: the voucher's own number in the header.
    ++r_.cargas;
    form.CampoCabecera(QStringLiteral("SUCURSAL"))->setText(QStringLiteral("0005"));
    // The counter is padded to eight digits, so the first load gives 00000001. With branch 0005
    // and letter A the first voucher of a batch is 000500000001A, the text expected in the
    // right-hand grid.
    form.CampoCabecera(QStringLiteral("NUMERO"))->setText(QStringLiteral("%1").arg(r_.cargas, 8, 10, QLatin1Char('0')));
    form.CampoCabecera(QStringLiteral("LETRA"))->setText(QStringLiteral("A"));
  }

 private:
  Registro& r_;
};

// The two overrides differ: the loading of the bonus notes is only recorded, while the header copy
// is recorded and then carried out, since the tests read the copied fields.
class PendientesPrueba : public voucher::AplicacionPendientes {
 public:
  PendientesPrueba(voucher::FrmMvVentas& f, Registro& r) : AplicacionPendientes(f), r_(r) {}
  void CargarNCBonos() override { r_.llamadas << QStringLiteral("CargarNCBonos"); }
  void AsignaDatosEncabezadoCpte(db::Recordset& LrcsCpte) override {
    // The state is asked first so that the end of data is not asked of a closed recordset. The
    // entry ends in 1 only when the recordset is open and stands on a row.
    r_.llamadas << QStringLiteral("AsignaDatosEncabezadoCpte:%1").arg(LrcsCpte.State() != 0 && !LrcsCpte.EOF());
    AplicacionPendientes::AsignaDatosEncabezadoCpte(LrcsCpte);
  }

 private:
  Registro& r_;
};

// Records which type the numbering check was asked for and goes no further, so the tests need no
// electronic invoicing service.
class FacturaElectronicaPrueba : public voucher::FacturaElectronica {
 public:
  FacturaElectronicaPrueba(voucher::FrmMvVentas& f, Registro& r) : FacturaElectronica(f), r_(r) {}
  void VerificaNumeracionFE(const QString& TC) override { r_.llamadas << QStringLiteral("VerificaNumeracionFE:") + TC; }

 private:
  Registro& r_;
};

// Stands in for the toolbar: no voucher is saved, but the click leaves behind what the batch tests
// need to know about the moment of the save.
class AccionesPrueba : public voucher::Acciones {
 public:
  AccionesPrueba(voucher::FrmMvVentas& f, Registro& r) : Acciones(f), r_(r) {}
  void UtilKit1_click(const QString& Accion) override {
    r_.llamadas << QStringLiteral("UtilKit1:") + Accion;
    // The flag is copied at the moment of the save because the batch switches it off again;
    // reading it after the load would only show the final value.
    r_.enCursoAlGrabar.push_back(voucher::estadoVentas().NDAutoEnCurso);
    // The click has just been added, so the size of the list is its position, counted from 1. With
    // cancelaEnGrabacion at 1 the first save cancels the batch; 0 matches no save, since the list
    // holds at least one entry here.
    if (r_.cancelaEnGrabacion == static_cast<int>(r_.enCursoAlGrabar.size())) estado.CancelNDAuto = true;
  }

 private:
  Registro& r_;
};

// The unloading is noted but not carried out, so a test can still inspect the form after a batch
// was cancelled.
class ReinicioPrueba : public voucher::Reinicio {
 public:
  ReinicioPrueba(voucher::FrmMvVentas& f, Registro& r) : Reinicio(f), r_(r) {}
  void Form_Unload(int Cancel) override { r_.llamadas << QStringLiteral("Form_Unload:%1").arg(Cancel); }

 private:
  Registro& r_;
};

class CabeceraPrueba : public voucher::Cabecera {
 public:
  CabeceraPrueba(voucher::FrmMvVentas& f, Registro& r) : Cabecera(f), r_(r) {}
  // The type code in force is recorded along with the key, which shows that the type had been
  // chosen before the key was sent. The key itself is left unchanged.
  void CmbTC_KeyDown(int& KeyCode, int Shift) override {
    r_.llamadas << QStringLiteral("CmbTC_KeyDown:%1:%2:%3").arg(KeyCode).arg(Shift).arg(form.tipos().FNTC());
  }

 private:
  Registro& r_;
};

class GrillasPrueba : public voucher::Grillas {
 public:
  GrillasPrueba(voucher::FrmMvVentas& f, Registro& r) : Grillas(f), r_(r) {}
  // Notes the field being edited and its text at the moment of the key, so the entry tells what
  // would have been typed into which column. Nothing is written to the grid.
  void TxtEdit2_KeyDown(int& KeyCode, int Shift) override {
    r_.llamadas << QStringLiteral("TxtEdit2_KeyDown:%1=%2:%3:%4")
                       .arg(form.txtEdit2->DataField(), form.txtEdit2->text())
                       .arg(KeyCode)
                       .arg(Shift);
  }

 private:
  Registro& r_;
};

// This is the start-up under test, so all of it runs for real except the handling of the
// additional parameter, which is cut off after recording.
class ArranquePrueba : public voucher::Arranque {
 public:
  ArranquePrueba(voucher::FrmMvVentas& f, Registro& r) : Arranque(f), r_(r) {}
  void ProcesaParametroAdicional() override {
    // The flag is recorded with its value at this point, so the expected entry ending in 1 proves
    // that it was raised before the call.
    r_.llamadas << QStringLiteral("ProcesaParametroAdicional:%1").arg(estado.ProcesaParametro);
  }

 private:
  Registro& r_;
};

// The form's neighbours replaced by the recording ones.
void instalaRegistro(voucher::FrmMvVentas& f, Registro& r) {
  f.instala<ValidacionPrueba>(r);
  f.instala<ServiciosPrueba>(r);
  f.instala<PendientesPrueba>(r);
  f.instala<CargaPendientesPrueba>(r);
  f.instala<FacturaElectronicaPrueba>(r);
  f.instala<CargaPrueba>(r);
  f.instala<AccionesPrueba>(r);
  f.instala<ReinicioPrueba>(r);
  f.instala<CabeceraPrueba>(r);
  f.instala<GrillasPrueba>(r);
  f.instala<ArranquePrueba>(r);
}

struct Carga : SesionVentas {
  explicit Carga(const QString& filas = QString()) : SesionVentas(tiposPrueba() + filas) {
    instalaRegistro(form, registro);
    form.estado.pLlamadaInterna = true;
  }
  // The process command line is global and would outlast this object. Clearing it keeps a trip or
  // an applied voucher named in one test out of the next one, also where a form is loaded without
  // carga().
  ~Carga() { setLineaComandosProceso(QString()); }
  // `linea` is what the calling form hands over; `propia` the program's own command line.
  voucher::ResultadoCarga carga(const QString& linea = QString(), const QString& propia = QString()) {
    // Both lines are set at each call, so leaving an argument out means an empty line and not the
    // one of an earlier load. They have to be in place before Form_Load reads them.
    setLineaComandosProceso(propia);
    form.estado.gLineaDeComando = linea;
    return form.arranque().Form_Load();
  }
  QString campo(const char* dataField) const { return form.CampoCabecera(QLatin1String(dataField))->text(); }
  // Article lines: column 0 trimmed, and the columns asked for.
  QStringList lineas(std::initializer_list<int> columnas) const {
    QStringList r;
    const ui::FlexGrid& g = form.MSFlexGrid2;
    // Row 0 holds the headings. Rows without an article code are skipped because the grid can keep
    // an empty line, which is not an article.
    for (int f = 1; f < g.Rows(); ++f) {
      if (g.TextMatrix(f, col::IdArticulo).trimmed().isEmpty()) continue;
      QString l = g.TextMatrix(f, col::IdArticulo).trimmed();
      // The cells are added as they stand, without trimming. That is why a stock of 12 is expected
      // as " 12", with a blank in the place of the sign, while -3 has none.
      for (int c : columnas) l += QLatin1Char('/') + g.TextMatrix(f, c);
      r << l;
    }
    return r;
  }
  // The order of these three members matters: they are destroyed from last to first, so the form
  // goes while the registry its services refer to, and the scripted dialogs, still exist.
  ScriptedDialogs dialogs;
  Registro registro;
  voucher::FrmMvVentas form;
};

// Each item begins with @ and ends with a bar. The values repeat the order written by
// pedidoPreparado(), customer included.
const QString kPedido = QStringLiteral("@TC=NP|@Sucursal=0001|@Numero=00000042|@Letra=X|@Cliente=C0001|");

}  // namespace

// Checks how the two settings decide what an order named at start brings in. With
// FacturaNPPreparadas on, only finished preparations count: 1001 remains, while 3001 (still open),
// 1002 (not prepared) and 7777 (not in the order) stay out. With it off, all three lines come in,
// and NoFacturaSinStock only decides whether the stock column is filled.
TEST(CpteLineaComando, PedidoNombradoAlInicio) {
  struct Caso {
    const char* nombre;
    const char* linea;
    const char* preparadas;
    const char* sinStock;
    const char* rechazada;
    // The three dots stand for a form with no origin voucher; they are expected when the customer
    // is refused and when the line names an FC, a type under which the fixture has no voucher with
    // that key.
    const char* lblTC;
    const char* ap;  // AP_SUCURSAL/AP_NUMERO/AP_LETRA
    const char* lineas;  // code/quantity/lots/series/stock
  } casos[] = {
      // Invoiced by what was prepared, only the prepared lines come in.
      {"preparado", "", "SI", "SI", "", "NP", "0001/00000042/X", "1001/5/;L1L2/;S1S2/"},
      {"sin stock", "", "NO", "SI", "", "NP", "0001/00000042/X", "1001/5/// 12|1002/5///-3|3001/5/// 0"},
      {"como se cargo", "", "NO", "NO", "", "NP", "0001/00000042/X", "1001/5///|1002/5///|3001/5///"},
      {"cliente rechazado", "", "SI", "NO", "C0001", "...", "//", ""},
      {"factura", "@TC=FC|@Sucursal=0001|@Numero=00000042|@Letra=X|@Cliente=C0001|", "SI", "NO", "", "...", "//", ""},
  };
  // Each case builds its own session, so neither settings nor grid contents pass from one to the
  // next. The trace puts the case's name into any failure message.
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Carga c(pedidoPreparado() + cfg(QStringLiteral("FacturaNPPreparadas"), QString::fromLatin1(k.preparadas)) +
            cfg(QStringLiteral("NoFacturaSinStock"), QString::fromLatin1(k.sinStock)));
    // The refusal has to be known before the load, since the customer is checked during it.
    if (*k.rechazada) c.registro.cuentasRechazadas << QString::fromLatin1(k.rechazada);
    const QString linea = *k.linea ? QString::fromLatin1(k.linea) : kPedido;
    c.carga(linea);
    if (QByteArray(k.nombre) != "factura") {
      // Only the first call for the account is compared. If there was none, value(0) yields an
      // empty string and the comparison fails without reading past the end of the list.
      EXPECT_EQ(c.registro.de(QStringLiteral("CampoValida:CUENTA")).value(0), QStringLiteral("CampoValida:CUENTA=C0001"));
    }
    EXPECT_EQ(c.form.lblTC->text().toStdString(), k.lblTC);
    EXPECT_EQ(c.campo("AP_SUCURSAL") + QLatin1Char('/') + c.campo("AP_NUMERO") + QLatin1Char('/') + c.campo("AP_LETRA"),
              QString::fromLatin1(k.ap));
    // Each line is the code and four columns, empty ones included: "1001/5/;L1L2/;S1S2/" ends in a
    // slash because the stock is not filled in that case.
    EXPECT_EQ(texto(c.lineas({col::Cant, col::AuxNroLote, col::AuxNroSerie, col::AuxStockDisponible})), k.lineas);
    // An empty list of expected lines also means that the loader must not have been called at all,
    // not just that it left no lines.
    const bool cargado = *k.lineas != 0;
    EXPECT_EQ(c.registro.de(QStringLiteral("AsignarDatosComprobante")).size(), cargado ? 1 : 0);
    EXPECT_EQ(c.form.estado.DesdeNPPreparada, QByteArray(k.nombre) == "preparado");
  }
}

// With the mode ModificacionPedidos the order is loaded as a change of the stored voucher, which
// the last recorded argument shows as 1. The configuration turns the stock rule off so that it
// plays no part.
TEST(CpteLineaComando, ArgumentosDeLaCargaYDelEncabezado) {
  Carga c(pedidoPreparado() + cfg(QStringLiteral("NoFacturaSinStock"), QStringLiteral("NO")));
  c.carga(kPedido + QStringLiteral("@ParametroAdicional=ModificacionPedidos;"));
  // TC, key, complement, Inicializar, ConvertirMoneda, the form's base type, esModificacion.
  const QStringList esperado{QStringLiteral("AsignarDatosComprobante:NP|000100000042X|0|1|0|") + c.form.tipos().FNTC() + QStringLiteral("|1"),
                             QStringLiteral("AsignaDatosEncabezadoCpte:1")};
  // The shortened prefix catches the load and the header copy together, so this also fixes their
  // order: first the lines, then the header. The final 1 says that the copy received an open
  // recordset with a row.
  EXPECT_EQ(texto(c.registro.de(QStringLiteral("Asigna"))), texto(esperado));
  // Stored as "   1" but expected without the leading blanks in the header.
  EXPECT_EQ(c.campo("IDDEPOSITO"), QStringLiteral("1"));  // from the order's header
  EXPECT_NE(c.campo("NUMERO"), QStringLiteral("00000042"));  // the new voucher keeps its own
}

// Covers an order whose one line has nothing to invoice and no preparation. After the load no
// article may remain; the second half then calls the step directly, to see what happens when the
// line to remove is the last one in the grid.
TEST(CpteLineaComando, LaCantidadCeroDeLaUnicaLineaLaVacia) {
  Carga c(QStringLiteral(
              "INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO) VALUES ('NP', '000100000042X', 0)\n"
              "INSERT INTO V_MV_CPTEINSUMOS (TC, IDCOMPROBANTE, IDARTICULO, CANTIDADAFACTURAR) VALUES ('NP', '000100000042X', '%1', 0)\n")
              .arg(articulo("1001")) +
          cfg(QStringLiteral("FacturaNPPreparadas"), QStringLiteral("SI")));
  c.carga(kPedido);
  EXPECT_TRUE(c.lineas({}).isEmpty());
  // Two rows are the headings and one line. It is written by hand because the load has just left
  // no article, and the description is filled so that its disappearance can be checked.
  c.form.MSFlexGrid2.setRows(2);
  c.form.MSFlexGrid2.setTextMatrix(1, col::IdArticulo, articulo("1001"));
  c.form.MSFlexGrid2.setTextMatrix(1, col::Descripcion, QStringLiteral("YERBA"));
  c.form.arranque().CargaDatosNPPreparada(QStringLiteral("NP"), QStringLiteral("000100000042X"));
  EXPECT_EQ(c.form.MSFlexGrid2.Rows(), 2);  // the grid keeps its one line, emptied
  EXPECT_TRUE(c.form.MSFlexGrid2.TextMatrix(1, col::Descripcion).isEmpty());
}

// The session is only needed for its database; the form is not loaded. Warehouse and unit are
// accepted with or without their padding, an empty warehouse adds up all of them (12 + 100 = 112),
// and a unit or article without rows gives 0.
TEST(CpteLineaComando, StockDelArticuloPorDepositoYUnidad) {
  Carga c(pedidoPreparado());
  struct Caso {
    const char* deposito;
    const char* articulo;
    const char* unidad;
    double esperado;
  } casos[] = {{"1", "1001", "UN", 12}, {"   2", "1001", "UN  ", 100}, {"", "1001", "UN", 112},
               {"1", "1001", "KG", 0},  {"1", "9999", "UN", 0},         {"1", "", "UN", -1}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.deposito) + "/" + k.articulo + "/" + k.unidad);
    // Starting at -1 separates "no stock found", which writes 0, from "nothing asked", which does
    // not touch the variable.
    double stock = -1;  // a blank article leaves it as it was
    stock::ControlStock(QLatin1String(k.deposito), QLatin1String(k.articulo), QLatin1String(k.unidad), stock);
    EXPECT_EQ(stock, k.esperado);
  }
}

// Checks the batch item by item: customer, load of the origin, save. The calls expected for two
// items show that a refused account does not stop the batch, as P0001 is still loaded and saved. A
// cancelled save does stop it: the form is unloaded, the second item is not started and the load
// ends at the batch step.
TEST(LoteDebitos, ItemsDelModo) {
  // An item has fixed positions: four characters of type, thirteen of voucher key, then the
  // account. The blanks after P0001 fill the account's width so that a second item can follow
  // directly; without them its type would be read from the wrong place.
  const QString item1 = QStringLiteral("FC  000100000123AP0001          ");
  // The last item ends right after the account, without padding, and is still expected to be read
  // as P0002.
  const QString item2 = QStringLiteral("NC  000200000007BP0002");
  struct Caso {
    const char* nombre;
    QString modo;
    QStringList rechazadas;
    int cancela;
    const char* llamadas;
    // A null pointer means that no batch window may exist, while "/" is a row that is there but
    // empty: the voucher of an item that was not processed.
    const char* filas;  // the batch window's right-hand grid
    const char* ultimoPaso;
  } casos[] = {
      {"sin items", QStringLiteral("DebitosProveedores"), {}, 0, "", nullptr, "BarraLista"},
      {"uno", QStringLiteral("DebitosProveedores") + item1, {}, 0,
       "CampoValida:CUENTA=P0001|TbrCargaCpte:5:FC000100000123A|UtilKit1:GRABAR", "TC/000500000001A", "BarraLista"},
      {"dos, uno rechazado", QStringLiteral("DebitosProveedores") + item1 + item2, {QStringLiteral("P0001")}, 0,
       "CampoValida:CUENTA=P0001|TbrCargaCpte:5:FC000100000123A|UtilKit1:GRABAR|"
       "CampoValida:CUENTA=P0002|TbrCargaCpte:5:NC000200000007B|UtilKit1:GRABAR",
       "TC/000500000001A|TC/000500000002A", "BarraLista"},
      {"cancelado", QStringLiteral("DebitosProveedores") + item1 + item2, {}, 1,
       "CampoValida:CUENTA=P0001|TbrCargaCpte:5:FC000100000123A|UtilKit1:GRABAR|Form_Unload:0", "TC/000500000001A|/",
       "LoteDebitosProveedores"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    Carga c;
    // Refusals and the cancelling save are set after the session is built but before the load,
    // since the whole batch runs inside it.
    c.registro.cuentasRechazadas = k.rechazadas;
    c.registro.cancelaEnGrabacion = k.cancela;
    c.carga(QStringLiteral("@ParametroAdicional=") + k.modo + QStringLiteral(";"));
    // The load also uses services that have nothing to do with the batch, so only the four kinds
    // of call that make it up are kept, in their original order.
    QStringList vistas;
    for (const QString& l : c.registro.llamadas)
      if (l.startsWith(QLatin1String("CampoValida")) || l.startsWith(QLatin1String("TbrCargaCpte")) ||
          l.startsWith(QLatin1String("UtilKit1")) || l.startsWith(QLatin1String("Form_Unload")))
        vistas << l;
    EXPECT_EQ(texto(vistas), k.llamadas);
    EXPECT_EQ(c.form.arranque().PasosEjecutados().last().toStdString(), k.ultimoPaso);
    // An assertion that ends the test, because the window is dereferenced just below.
    ASSERT_EQ(c.form.FrmCpteXLote != nullptr, k.filas != nullptr);
    if (k.filas) {
      const voucher::FrmCpteXLote& v = *c.form.FrmCpteXLote;
      EXPECT_TRUE(v.isVisible());
      EXPECT_EQ(v.windowTitle(), QStringLiteral("Procesando . . ."));
      QStringList izquierda, derecha;
      // Both grids are read with the row count of the right-hand one. The left side lists the
      // origin vouchers and the right side the ones made from them, so row 1 pairs FC
      // 000100000123A with 000500000001A.
      for (int f = 1; f < v.MSFlexGrid2.Rows(); ++f) {
        izquierda << v.MSFlexGrid1.TextMatrix(f, 0) + QLatin1Char('/') + v.MSFlexGrid1.TextMatrix(f, 1);
        derecha << v.MSFlexGrid2.TextMatrix(f, 0) + QLatin1Char('/') + v.MSFlexGrid2.TextMatrix(f, 1);
      }
      // The table of cases writes TC where the form's current type belongs, and the real code is
      // put in here. An empty row is only "/", so the replacement leaves it alone.
      EXPECT_EQ(texto(derecha), QString::fromLatin1(k.filas).replace(QLatin1String("TC/"), c.form.tipos().FNTC() + QLatin1Char('/')).toStdString());
      EXPECT_EQ(izquierda.first(), QStringLiteral("FC/000100000123A"));
      EXPECT_EQ(v.MSFlexGrid1.TextMatrix(0, 1), QStringLiteral("Nro. Cpte."));
    }
    // Each save ran with the batch flag on; afterwards the operator's saves are their own.
    for (bool enCurso : c.registro.enCursoAlGrabar) EXPECT_TRUE(enCurso);
    // The flag belongs to the module and not to the form, so it would carry over to later
    // vouchers. It has to be off after a cancelled batch as well.
    EXPECT_FALSE(c.modulo().NDAutoEnCurso);
  }
}

// Goes through the modes that fix the type: NP is chosen as if by keyboard, the two loan modes add
// an entry to the list, and the last group reduces the list to a single one. Where the combo is
// checked, it must end up locked.
TEST(ModosSegundaMitad, TipoDeComprobanteDelModo) {
  {
    Carga c;
    c.carga(QStringLiteral("@ParametroAdicional=NP;"));
    EXPECT_EQ(c.form.tipos().FNTC(), QStringLiteral("NP"));
    // The code at the end is the type in force when the key arrived, so NP must have been selected
    // before the key was sent.
    EXPECT_EQ(texto(c.registro.de(QStringLiteral("CmbTC_KeyDown"))), "CmbTC_KeyDown:13:0:NP");
  }
  for (const char* modo : {"EnComodato", "DevolucionEnComodato"}) {
    SCOPED_TRACE(modo);
    // A load without a mode gives the list to compare with. That way the test asks for one more
    // entry at the end, whatever the ordinary list contains.
    Carga base;
    base.carga();
    const QStringList antes = base.form.tipos().EntradasTC();
    Carga c;
    c.carga(QStringLiteral("@ParametroAdicional=%1;").arg(QLatin1String(modo)));
    const bool devolucion = QByteArray(modo) == "DevolucionEnComodato";
    QStringList esperado = antes;
    esperado << voucher::EntradaTC(devolucion ? QStringLiteral("Remito Dev. Comodato") : QStringLiteral("Remito Comodato"),
                                   QStringLiteral("RM"));
    EXPECT_EQ(c.form.tipos().EntradasTC(), esperado);
    // The added entry is the last one, and it must also be the selected one. Since it shares the
    // code RM with the ordinary delivery note, its position is what tells them apart.
    EXPECT_EQ(c.form.CmbTC->currentIndex(), c.form.CmbTC->count() - 1);
    EXPECT_FALSE(c.form.CmbTC->isEnabled());
    EXPECT_TRUE(c.form.estado.ModoComodato);
    EXPECT_EQ(c.form.estado.DevolucionComodato, devolucion);
  }
  {
    Carga c;
    // Written in lower case to show that the mode is recognised regardless of case.
    c.carga(QStringLiteral("@ParametroAdicional=ncbonos;"));
    EXPECT_EQ(texto(c.registro.de(QStringLiteral("CargarNCBonos"))), "CargarNCBonos");
    EXPECT_EQ(texto(c.registro.de(QStringLiteral("ProcesaParametroAdicional"))), "ProcesaParametroAdicional:1");
  }
  // Only the texts for FC and NC match descriptions in tiposPrueba(); the others, such as
  // "Remitos" for RM, are not in the fixture rows. The type combo must hold just this one entry.
  const struct {
    const char* modo;
    const char* descripcion;
    const char* codigo;
  } unicos[] = {{"NCFP", "Nota de Crédito Proforma", "NCFP"}, {"FP", "Factura Proforma", "FP"},
                {"FC", "Factura", "FC"},                    {"NC", "Nota de Credito", "NC"},
                {"REC", "Recepción de Equipo", "REC"},       {"PR", "Presupuestos", "PR"},
                {"EnvioRepuesto", "Remitos", "RM"}};
  for (const auto& u : unicos) {
    SCOPED_TRACE(u.modo);
    Carga c;
    c.carga(QStringLiteral("@ParametroAdicional=%1;").arg(QLatin1String(u.modo)));
    // The description is decoded as UTF-8 because some of them carry accents; the codes are plain
    // ASCII.
    EXPECT_EQ(c.form.tipos().EntradasTC(),
              QStringList{voucher::EntradaTC(QString::fromUtf8(u.descripcion), QString::fromLatin1(u.codigo))});
    EXPECT_EQ(c.form.CmbTC->currentIndex(), 0);
    EXPECT_FALSE(c.form.CmbTC->isEnabled());
  }
}

// A trip counts only when the program's own command line names it. With the item on both lines it
// is taken, with the item only on the line handed over it is not.
TEST(ModosSegundaMitad, ViajeSoloDeLaLineaPropia) {
  const QString viaje = QStringLiteral("@VIAJE=000100000005X|");
  struct Caso {
    QString entregada, propia;
    const char* esperado;
  } casos[] = {{viaje, viaje, "000100000005X"}, {viaje, QString(), ""}, {QString(), QStringLiteral("@Server=x;"), ""}};
  for (const Caso& k : casos) {
    Carga c;
    // An old value is planted so that an empty result proves that the load cleared the field, and
    // not merely that nobody wrote to it.
    c.form.estado.CpteViaje = QStringLiteral("viejo");
    c.carga(k.entregada, k.propia);
    EXPECT_EQ(c.form.estado.CpteViaje.toStdString(), k.esperado);
  }
}

// Each line breaks one delimiter: the first lacks the equals sign and the third the colon, while
// the second and fourth lack the closing bar.
TEST(ModosSegundaMitad, ItemsMalEscritosVanAlErrorDeLaCarga) {
  const char* lineas[] = {"@VIAJE000100000005X|", "@VIAJE=000100000005X", "@CPTE_AP000100000123AFC|",
                          "@CPTE_AP:000100000123AFC"};
  for (const char* l : lineas) {
    SCOPED_TRACE(l);
    Carga c;
    // The dialog has to be scripted before the load, as it appears during it. The title and the
    // number in the text identify the load's own error handling, and the answer lets the load
    // continue.
    c.dialogs.expectMsgBox()
        .promptContains(QStringLiteral("(5)"))
        .title(QStringLiteral("V_MV_VENTAS - Form_Load Aviso al operador!!! - 2 "))
        .answer(ui::vbIgnore);
    // The malformed item goes into the program's own line, and the line handed over stays empty.
    c.carga(QString(), QString::fromLatin1(l));
    EXPECT_EQ(c.form.arranque().PasosEjecutados().last(), QStringLiteral("BarraLista"));  // Ignore goes on
    EXPECT_EQ(c.form.lblTC->text(), QStringLiteral("..."));  // as the new voucher's reset left it
  }
}

// The applied voucher can come from the own command line or from the mode, and both must end in
// the same state. The item is written with the key first and the type after it: 000100000123AFC is
// key 000100000123A of type FC, the reverse of the batch items.
TEST(ModosSegundaMitad, ComprobanteAplicado) {
  struct Caso {
    const char* nombre;
    QString entregada, propia;
    const char* cuenta;
  } casos[] = {
      {"linea propia", QStringLiteral("@Cliente=C0002|"), QStringLiteral("@CPTE_AP:000100000123AFC|@Cliente=C0002|"), "C0002"},
      {"modo", QStringLiteral("@ParametroAdicional=CPTE_AP:000100000123AFC;@Cliente=C0002|"), QString(), ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    // The stored voucher the item names.
    Carga c(QStringLiteral("INSERT INTO V_MV_CPTE (TC, IDCOMPROBANTE, IDCOMPLEMENTO, CUENTA) VALUES ('FC', '000100000123A', 0, 'C0002')\n"));
    c.carga(k.entregada, k.propia);
    EXPECT_EQ(c.form.lblTC->text(), QStringLiteral("FC"));
    EXPECT_EQ(c.campo("AP_SUCURSAL"), QStringLiteral("0001"));
    EXPECT_EQ(c.campo("AP_NUMERO"), QStringLiteral("00000123"));
    EXPECT_EQ(c.campo("AP_LETRA"), QStringLiteral("A"));
    EXPECT_EQ(c.campo("CUENTA").toStdString(), k.cuenta);
    const QStringList carga = c.registro.de(QStringLiteral("AsignarDatosComprobante"));
    // Stops the test when there is no load, since its first entry is read next.
    ASSERT_EQ(carga.size(), 1);
    // Not laid out again, amounts converted, not a change of the stored voucher.
    EXPECT_TRUE(carga[0].startsWith(QLatin1String("AsignarDatosComprobante:FC|000100000123A|0|0|1|")));
    EXPECT_TRUE(carga[0].endsWith(QLatin1String("|0")));
    EXPECT_TRUE(c.registro.de(QStringLiteral("CampoValida")).isEmpty());  // the customer is not validated here
  }
}

// Covers the credit note for a financial discount, whose single line is typed in by the load
// itself. The type is fixed whether or not the customer is accepted, but the line is only entered
// after acceptance.
TEST(ModosSegundaMitad, NotaDeCreditoDelDescuentoFinanciero) {
  const QString linea = QStringLiteral("@EsDescuentoFinanciero=1|@TC=NC|@Cliente=C0001|@ImporteAplicarNCDF=150|");
  for (bool rechazado : {false, true}) {
    SCOPED_TRACE(rechazado);
    Carga c;
    if (rechazado) c.registro.cuentasRechazadas << QStringLiteral("C0001");
    c.carga(linea);
    EXPECT_EQ(c.form.tipos().EntradasTC(), QStringList{voucher::EntradaTC(QStringLiteral("Nota de Credito"), QStringLiteral("NC"))});
    EXPECT_EQ(c.registro.de(QStringLiteral("CampoValida")).value(0), QStringLiteral("CampoValida:CUENTA=C0001"));
    // Two edits are expected in this order: the article "*" first, then the amount 150 taken from
    // the start line. A refused customer leaves no edit at all.
    EXPECT_EQ(texto(c.registro.de(QStringLiteral("TxtEdit2_KeyDown"))),
              rechazado ? "" : "TxtEdit2_KeyDown:IdArticulo=*:13:0|TxtEdit2_KeyDown:ArtImporte=150:13:0");
  }
}

// Reads each setting with the values that are easy to get wrong: absent, blank, in another case,
// with stray blanks or not numeric. The second half looks at the yes/no settings and the business
// unit label.
TEST(ConfigSegundaMitad, ValoresLeidos) {
  struct Caso {
    const char* nombre;
    std::vector<std::pair<const char*, const char*>> filas;
    // The lot box is hidden by NO in either case, but "NO " with a trailing blank leaves it
    // visible, and so does asking for series. With automatic assignment on, the tick remains only
    // in the case that asks for series.
    bool loteVisible, loteMarcado;
    // The limit is rounded to a whole number and not cut: 2.6 gives 3 and 2.4 gives 2. Text that
    // is no number gives 0, as does a missing key.
    int limite;
    // Trimmed when read, so " B12 " becomes B12; a missing or blank value falls back to A.
    const char* codPidePrecio;
  } casos[] = {
      // The new voucher's reset ticks ChkLote unless lots are assigned automatically.
      {"sin claves", {}, true, true, 0, "A"},
      {"lote NO y serie SI",
       {{"AsignacionAutomaticaDeLote", "SI"}, {"UsaNroLote", "NO"}, {"PideSerie", "SI"}, {"LimiteMemFac", "2.6"}, {"CodPidePrecio", " "}},
       true, true, 3, "A"},
      {"lote no", {{"AsignacionAutomaticaDeLote", "SI"}, {"UsaNroLote", "no"}, {"LimiteMemFac", "abc"}, {"CodPidePrecio", " B12 "}},
       false, false, 0, "B12"},
      {"lote NO con blanco", {{"AsignacionAutomaticaDeLote", "SI"}, {"UsaNroLote", "NO "}, {"LimiteMemFac", "2.4"}}, true, false, 2, "A"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    QString filas;
    for (const auto& f : k.filas) filas += cfg(QLatin1String(f.first), QLatin1String(f.second));
    Carga c(filas);
    c.carga();
    // isHidden tells whether the box itself was hidden. isVisible would also be false merely
    // because its window is not on screen.
    EXPECT_EQ(!c.form.ChkLote->isHidden(), k.loteVisible);
    EXPECT_EQ(c.form.ChkLote->isChecked(), k.loteMarcado);
    EXPECT_EQ(c.form.estado.LimiteMemFac, k.limite);
    EXPECT_EQ(c.form.estado.CodPidePrecio.toStdString(), k.codPidePrecio);
  }
  // The accepted values differ in case (si, SI, Si), while " SI" with a leading blank must count
  // as no. FacRMConsOpcional is left out and must therefore be false.
  Carga c(cfg(QStringLiteral("MarkUpBase"), QStringLiteral("si")) + cfg(QStringLiteral("FacRMConsDefault"), QStringLiteral("SI")) +
          cfg(QStringLiteral("FacOTConsOpcional"), QStringLiteral("Si")) + cfg(QStringLiteral("FacPRConsOpcional"), QStringLiteral(" SI")) +
          cfg(QStringLiteral("ConfirmaPrecio"), QStringLiteral("SI")));
  // Set after the session is built and before the load, which copies it to the label with its
  // blanks.
  Session::current().UnegocioSesion = QStringLiteral("   2");
  c.carga();
  const voucher::FormState& s = c.form.estado;
  EXPECT_TRUE(s.MarkUpBase);
  EXPECT_TRUE(s.FacRMConsDefault);
  EXPECT_FALSE(s.FacRMConsOpcional);
  EXPECT_TRUE(s.FacOTConsOpcional);
  EXPECT_FALSE(s.FacPRConsOpcional);  // "SI" as it stands, not trimmed
  EXPECT_TRUE(s.ConfirmaPrecio);
  EXPECT_EQ(c.form.LblUneg->text(), QStringLiteral("   2"));
}

// Saves an unticked lot box for one operator and opens a second form to see whether it comes back.
// While the box shows, the stored value wins over the reset; once UsaNroLote hides it, the stored
// value is not applied and the tick of the reset stays.
TEST(ConfigSegundaMitad, LoteGuardadoPorElOperador) {
  Carga c;
  // The operator is named before the first load and remains so for the save and for the later
  // forms.
  Session::current().UsuarioLogeado = QStringLiteral("ANA");
  c.carga();
  c.form.ChkLote->setChecked(false);  // against the reset, which ticks it
  common::GrabaConfigFormulario(c.form, QString(), QStringLiteral("ChkLote"));
  // The cast gives both elements the same type; a bare nullptr next to a string literal would not
  // let the loop deduce its list. The first pass leaves the key absent and the second sets it to
  // NO.
  for (const char* usa : {static_cast<const char*>(nullptr), "NO"}) {
    SCOPED_TRACE(usa ? usa : "ausente");
    if (usa) c.setCfg(QStringLiteral("UsaNroLote"), QLatin1String(usa));
    // Declared before the form so that it is destroyed after it, as the installed services keep a
    // reference to it.
    Registro registroOtro;
    // A bare form inside the session of c, and not a new Carga, because the value just saved
    // belongs to this session.
    voucher::FrmMvVentas otro;
    instalaRegistro(otro, registroOtro);
    otro.estado.pLlamadaInterna = true;
    otro.arranque().Form_Load();
    EXPECT_EQ(otro.ChkLote->isChecked(), usa != nullptr);  // restored only while it shows
    EXPECT_EQ(otro.ChkLote->isHidden(), usa != nullptr);
  }
}

// The numbering is checked only when electronic invoicing is on and the mode gives an invoice
// type: FC triggers it, while SoloRemitos and PR do not even with the setting at SI.
TEST(ConfigSegundaMitad, ControlDeNumeracionElectronica) {
  struct Caso {
    const char* usa;
    const char* modo;
    const char* esperado;
  } casos[] = {{"SI", "FC", "VerificaNumeracionFE:FC"}, {"SI", "SoloRemitos", ""}, {"NO", "FC", ""}, {"SI", "PR", ""}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.modo);
    Carga c(cfg(QStringLiteral("USAFCELECTRONICA"), QLatin1String(k.usa)));
    c.carga(QStringLiteral("@ParametroAdicional=%1;").arg(QLatin1String(k.modo)));
    EXPECT_EQ(texto(c.registro.de(QStringLiteral("VerificaNumeracionFE"))), k.esperado);
  }
}

// The program's own start leaves the check for its window's show: the load passes the step,
// the show runs it once, a later show not again; nothing left, the show runs nothing.
TEST(ConfigSegundaMitad, ControlDeNumeracionTrasMostrar) {
  for (const char* usa : {"SI", "NO"}) {
    SCOPED_TRACE(usa);
    Carga c(cfg(QStringLiteral("USAFCELECTRONICA"), QLatin1String(usa)));
    // Must be asked for before the load, because the load decides at that step whether to run the
    // check or leave it for later.
    c.form.arranque().DifiereNumeracionFE(true);
    c.carga(QStringLiteral("@ParametroAdicional=FC;"));
    // The step is listed as passed although the check itself has not run, so the list of steps
    // alone does not prove that the service was called.
    EXPECT_TRUE(c.form.arranque().PasosEjecutados().contains(QStringLiteral("VerificaNumeracionFE")));
    EXPECT_EQ(texto(c.registro.de(QStringLiteral("VerificaNumeracionFE"))), "");
    // Called twice in a row: the second call must add nothing, which the single expected entry
    // confirms.
    c.form.arranque().TrasMostrar();
    c.form.arranque().TrasMostrar();
    EXPECT_EQ(texto(c.registro.de(QStringLiteral("VerificaNumeracionFE"))),
              std::string(usa) == "SI" ? "VerificaNumeracionFE:FC" : "");
  }
}

// The two settings are independent, so each is also tried with the other one absent. Both search
// boxes of the form must receive the same pair of values.
TEST(ConfigSegundaMitad, BusquedaDeCodigosEnAmbasCajas) {
  struct Caso {
    const char* art;
    const char* cod;
    bool articulos, codigos;
  } casos[] = {{"SI", "SI", true, true}, {"si", nullptr, true, false}, {nullptr, "SI", false, true}};
  for (const Caso& k : casos) {
    QString filas;
    if (k.art) filas += cfg(QStringLiteral("DeshabilitaBusquedaCodigoArt"), QLatin1String(k.art));
    if (k.cod) filas += cfg(QStringLiteral("DeshabilitaBusquedaCodigo"), QLatin1String(k.cod));
    Carga c(filas);
    c.carga();
    for (const ui::CodeSearchPopup* caja : {c.form.BusquedaCodigo1, c.form.BusquedaCodigo2}) {
      EXPECT_EQ(caja->DeshabilitaArticulos, k.articulos);
      EXPECT_EQ(caja->DeshabilitaBusqueda, k.codigos);
    }
  }
}

namespace {

// A point-of-sale server: a second SQLite file with two terminals.
struct ServidorTPV {
  // Terminal 0001 carries the server name that the tests configure and 0002 another one. Both
  // start as not connected, so a change in 0002 would show that the update reached too many rows.
  testsupport::TestDatabase db{QStringLiteral(
      "INSERT INTO V_TA_TPV (Codigo, Server, Dbname, CONECTADO) VALUES ('0001', 'SQLITE', 'tpv', 0)\n"
      "INSERT INTO V_TA_TPV (Codigo, Server, Dbname, CONECTADO) VALUES ('0002', 'OTRO', 'tpv', 0)\n")};
  long conectado(const char* codigo) {
    return rt::toLong(db.firstValue(QStringLiteral("SELECT CONECTADO FROM V_TA_TPV WHERE Codigo = '%1'").arg(QLatin1String(codigo)),
                                    QStringLiteral("CONECTADO")));
  }
};

}  // namespace

// Three sessions follow: one that connects, one whose database file does not exist and one without
// any server configured. The server's file is created outside them so that it can still be read at
// the end.
TEST(EnlaceServidorTPV, EstadoDelEnlace) {
  ServidorTPV tpv;
  {
    // The value " no " must be understood as NO despite its case and blanks, since only then is a
    // direct connection opened. The branch 3 is expected as 0003 in the header.
    Carga c(cfg(QStringLiteral("TPV_SERVER"), QStringLiteral("SQLITE")) + cfg(QStringLiteral("TPV_DBNAME"), tpv.db.path()) +
            cfg(QStringLiteral("TPV_PORINTERNET"), QStringLiteral(" no ")) + cfg(QStringLiteral("TPV_SUCURSAL"), QStringLiteral("3")));
    c.carga();
    EXPECT_EQ(c.form.LblMsj->text(), QStringLiteral("Servidor: SQLITE Db: ") + tpv.db.path());
    EXPECT_TRUE(gDBRemoto().gOpenFlag);
    EXPECT_TRUE(c.modulo().HayServidorTPV);
    EXPECT_EQ(c.campo("SUCURSAL"), QStringLiteral("0003"));
    EXPECT_EQ(tpv.conectado("0001"), 1);
    EXPECT_EQ(tpv.conectado("0002"), 0);
  }
  {
    const QString falta = tpv.db.folder() + QStringLiteral("/no-existe.db");
    // The message keeps the server's trailing blank, hence the two blanks before "db:", while the
    // file path is shown trimmed.
    Carga c(cfg(QStringLiteral("TPV_SERVER"), QStringLiteral("SQLITE ")) + cfg(QStringLiteral("TPV_DBNAME"), QStringLiteral(" ") + falta + QStringLiteral(" ")) +
            cfg(QStringLiteral("TPV_PORINTERNET"), QStringLiteral("NO")) + cfg(QStringLiteral("TPV_SUCURSAL"), QStringLiteral("0003")));
    c.carga();
    EXPECT_EQ(c.form.LblMsj->text(), QStringLiteral("NO CONECTADO Srv: SQLITE  db: ") + falta);
    EXPECT_FALSE(gDBRemoto().gOpenFlag);
    EXPECT_TRUE(c.dialogs.asked().empty());  // no error: the form works on the main database
  }
  {
    Carga c;
    // A text planted beforehand shows that the load empties the label when no server is
    // configured.
    c.form.LblMsj->setText(QStringLiteral("antes"));
    c.carga();
    EXPECT_TRUE(c.form.LblMsj->text().isEmpty());
    EXPECT_FALSE(gDBRemoto().gOpenFlag);
    // The first session raised this flag, so the expected false also shows that it does not linger
    // into a session without a server.
    EXPECT_FALSE(c.modulo().HayServidorTPV);
  }
  EXPECT_EQ(tpv.conectado("0002"), 0);
}

// A blank branch makes the load ask for it. The answer 7 is completed to 0007 and reaches both the
// settings and the header; after a cancelled question both are empty, the blank that was stored
// included.
TEST(EnlaceServidorTPV, PuntoDeVentaPedidoUnaVez) {
  struct Caso {
    bool acepta;
    const char* respuesta;
    const char* guardado;
  } casos[] = {{true, "7", "0007"}, {false, "", ""}};
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.guardado);
    // Through the internet: the point of sale is asked, no connection is opened.
    Carga c(cfg(QStringLiteral("TPV_SERVER"), QStringLiteral("SQLITE")) + cfg(QStringLiteral("TPV_SUCURSAL"), QStringLiteral(" ")));
    // Held by reference, because the answer or the cancelling is added to this same scripted
    // question afterwards; a copy would leave the script without it.
    auto& e = c.dialogs.expectInputBox().prompt(QStringLiteral("Ingrese el Punto de Venta: ")).title(QString::fromUtf8("Configuración de Punto de Venta"));
    if (k.acepta) e.answer(k.respuesta);
    else e.cancel();
    c.carga();
    EXPECT_EQ(Cfg(QStringLiteral("TPV_SUCURSAL")).toStdString(), k.guardado);
    EXPECT_EQ(c.campo("SUCURSAL").toStdString(), k.guardado);
    // Only the beginning is compared, as this case configures no database name.
    EXPECT_TRUE(c.form.LblMsj->text().startsWith(QLatin1String("NO CONECTADO Srv: SQLITE db: ")));
  }
}

// The demo database named on the command line: its pending order, and a copy of it as the
// point-of-sale server.
TEST(Demo, PedidoPendienteYServidorDePuntoDeVenta) {
  // Holds both database files and removes them on destruction, so it is declared first and
  // outlives the form and the connections.
  QTemporaryDir carpeta;
  ASSERT_TRUE(carpeta.isValid());
  const QString archivo = carpeta.filePath(QStringLiteral("demo.db"));
  const QString servidor = carpeta.filePath(QStringLiteral("tpv.db"));
  // Creating is asked for explicitly. The later openings leave it out, as they expect files that
  // already exist.
  const auto abre = [](db::Connection& c, const QString& f, bool crea) {
    c.Open(QStringLiteral("Provider=SQLITE;Server=SQLITE;Database=") + f + (crea ? QStringLiteral(";Create=Yes;") : QStringLiteral(";")));
  };
  // Both files get the same schema and demo data; only the server's one receives the terminal row
  // that the link has to mark. Each connection is closed before the form opens the files.
  for (const QString& f : {archivo, servidor}) {
    db::Connection c;
    abre(c, f, true);
    db::SchemaLoader::load(c, db::SchemaLoader::sourceSchemaFolder(), db::SchemaLoader::sourceDemoFolder());
    if (f == servidor) c.Execute(QStringLiteral("INSERT INTO V_TA_TPV (Codigo, Server, Dbname) VALUES ('0001', 'SQLITE', 'tpv')"));
    c.Close();
  }
  // No SesionVentas prepares the ground here, so the session is reset and the main connection
  // filled in by hand: first opened, then given its connection string, server, name and open flag.
  Session::reset();
  DB_Dll& base = gDB();
  abre(base.gCnn(), archivo, false);
  base.gConnString = testsupport::sqliteConnectionString(archivo);
  base.gServidor = QStringLiteral("SQLITE");
  base.gDbName = archivo;
  base.gOpenFlag = true;
  // The settings must be stored before the form loads. The last one is an UPDATE, so it relies on
  // the demo data already holding that key; without the row it would change nothing.
  base.gCnn().Execute(vouchertest::cfg(QStringLiteral("TPV_SERVER"), QStringLiteral("SQLITE")) +
                      vouchertest::cfg(QStringLiteral("TPV_DBNAME"), servidor) +
                      vouchertest::cfg(QStringLiteral("TPV_PORINTERNET"), QStringLiteral("NO")) +
                      vouchertest::cfg(QStringLiteral("TPV_SUCURSAL"), QStringLiteral("1")) +
                      // The order named at start is prepared: its prepared quantities and lot come in.
                      QStringLiteral("UPDATE TA_CONFIGURACION SET Valor = 'SI' WHERE Clave = 'FACTURANPPREPARADAS'\n"));
  {
    // The braces end the lives of the form and the dialogs before the session is reset below, so
    // the form is not destroyed on top of a closed session.
    ScriptedDialogs dialogs;
    dialogs.allowUnasked();
    voucher::FrmMvVentas form;
    form.estado.pLlamadaInterna = true;
    form.estado.gLineaDeComando =
        QStringLiteral("@TC=NP|@Sucursal=0001|@Numero=00000901|@Letra=X|@Cliente=C0001|");
    form.arranque().Form_Load();
    EXPECT_EQ(form.lblTC->text(), QStringLiteral("NP"));
    EXPECT_EQ(form.CampoCabecera(QStringLiteral("AP_SUCURSAL"))->text(), QStringLiteral("0001"));
    EXPECT_EQ(form.CampoCabecera(QStringLiteral("AP_NUMERO"))->text(), QStringLiteral("00000901"));
    EXPECT_EQ(form.CampoCabecera(QStringLiteral("AP_LETRA"))->text(), QStringLiteral("X"));
    EXPECT_EQ(form.LblMsj->text(), QStringLiteral("Servidor: SQLITE Db: ") + servidor);
    // Same layout as Carga::lineas, repeated because that helper belongs to the fixture session,
    // which is not used here.
    QStringList lineas;
    for (int f = 1; f < form.MSFlexGrid2.Rows(); ++f)
      if (!form.MSFlexGrid2.TextMatrix(f, col::IdArticulo).trimmed().isEmpty())
        lineas << form.MSFlexGrid2.TextMatrix(f, col::IdArticulo).trimmed() + QLatin1Char('/') +
                      form.MSFlexGrid2.TextMatrix(f, col::Cant) + QLatin1Char('/') + form.MSFlexGrid2.TextMatrix(f, col::AuxNroLote);
    // Both lines of the demo order are prepared, but only 1001 has a lot, so the entry for 3001
    // ends in an empty column.
    EXPECT_EQ(texto(lineas), "1001/5/L2401|3001/2/");
  }
  Session::reset();
  db::Connection c;
  // The mark is read through a new connection once the session is reset, which shows that it was
  // stored in the server's file and not just seen by the form's own link.
  abre(c, servidor, false);
  db::Recordset rs;
  rs.Open(QStringLiteral("SELECT CONECTADO FROM V_TA_TPV WHERE Codigo = '0001'"), &c);
  EXPECT_EQ(rt::toLong(rs.value(QStringLiteral("CONECTADO"))), 1);
  rs.Close();
  c.Close();
}
}  // namespace origen_test
