// The settings a new voucher reads again, row by row, over a settings source that answers as
// the settings table does (" " for an absent key); the INI entries on a real file of the
// program folder; the point-of-sale work mode.
#include "data/Session.h"
#include "platform/helper/ClsArchivoIni.h"
#include "platform/runtime/CodePage.h"
#include "voucher/reset/ConfigCpte.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QStringList>
#include <functional>

namespace configcpte_test {
using namespace voucher;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

// A settings table in memory that records the keys read.
struct Tabla {
  // Keys must be stored in upper case. The source looks a key up with `toUpper()`, so a row
  // inserted as "MaxDto" would not be found, while "MAXDTO" is.
  QMap<QString, QString> filas;
  // Holds the keys as the reader spelled them, not upper-cased, so a check on this list has to use
  // the spelling of the settings rows.
  QStringList leidas;
  // The returned function captures `this`, so the Tabla has to outlive it. Rows changed between
  // two readings are seen by the next one, because nothing is copied.
  FuenteConfig fuente() {
    return [this](const QString& clave) {
      leidas << clave;
      // An absent key gives one blank, not an empty string. A reader that tested with `isEmpty()`
      // alone would take it for a value.
      return filas.value(clave.toUpper(), QStringLiteral(" "));
    };
  }
};

// The three places a reading writes to, kept together so that one predicate can look at a form
// flag, a control's state or a sales cap without knowing which of them a row fills.
struct Lectura {
  FormState s;
  ControlesConfigCpte c;
  EstadoVentas m;
  // The range is 1-based and includes both ends: 36 to 38 reads three rows, and the defaults read
  // the whole table of 39. A second call on the same Lectura starts from what the first one left,
  // as two vouchers on one form do.
  void lee(Tabla& t, int desde = 1, int hasta = 39) {
    DestinoConfig d{s, c, m};
    LeeFilasConfigCpte(desde, hasta, d, t.fuente());
  }
};

class ConfigCpte : public ::testing::Test {
 protected:
  // The session is shared by the whole process and a reading writes the discount caps into it, so
  // it is reset on both sides of a test. Otherwise one test's caps would reach the next.
  void SetUp() override { data::Session::reset(); }
  void TearDown() override { data::Session::reset(); }
};

// An absent key must write its default, not merely leave the field alone. The fields preset below
// start from the opposite value, so a row that skipped its write would be caught.
TEST_F(ConfigCpte, SinNingunaClaveQuedaLoQueElSistemaPropone) {
  Lectura l;
  // A previous voucher that had everything the other way.
  l.s.UsaServicios = l.s.UsaArticulos = l.s.UsaOtrosConceptos = false;
  l.s.UsaPresentacionEnDescripcionDeArt = false;
  l.s.PideNroReparto = l.s.RobaIvaProforma = l.s.DescuentoPorArticulos = l.s.PedirClaveNC = true;
  l.s.ClaveCancelar = QStringLiteral("x");
  l.s.CuentaCtroDist = QStringLiteral("CD");
  // A cap left at 5 has to come back to zero: the blank that stands for an absent key reads as no
  // amount.
  l.m.MaxDto = l.m.MaxDtoProforma = rt::Money::fromUnits(5);
  l.c.LoteTildado = false;
  Tabla t;
  l.lee(t);

  EXPECT_TRUE(l.s.UsaServicios);
  EXPECT_TRUE(l.s.UsaArticulos);
  EXPECT_TRUE(l.s.UsaOtrosConceptos);
  EXPECT_EQ(l.c.Solapas[0], QStringLiteral("Detalle De Servicios"));
  EXPECT_EQ(l.c.Solapas[1], QStringLiteral("Detalle De Artículos"));
  EXPECT_EQ(l.c.Solapas[2], QStringLiteral("Detalle De Otros Conceptos"));
  EXPECT_EQ(l.c.TituloClases, QStringLiteral("Clase Precio"));
  // The lot box starts ticked although it is hidden, so its state cannot be inferred from its
  // visibility.
  EXPECT_TRUE(l.c.LoteTildado);
  EXPECT_FALSE(l.c.LoteVisible);
  EXPECT_TRUE(l.c.Presupuestos);
  EXPECT_TRUE(l.c.OrdenesTrabajo);
  EXPECT_TRUE(l.c.NotasPedido);
  EXPECT_FALSE(l.c.ListaPrecios);
  EXPECT_FALSE(l.c.SucursalCuenta);
  EXPECT_FALSE(l.c.Devoluciones);
  EXPECT_TRUE(l.s.UsaPresentacionEnDescripcionDeArt);
  EXPECT_FALSE(l.s.PideNroReparto);
  EXPECT_FALSE(l.s.RobaIvaProforma);
  EXPECT_FALSE(l.s.DescuentoPorArticulos);
  EXPECT_FALSE(l.s.PedirClaveNC);
  EXPECT_TRUE(l.s.ClaveCancelar.isEmpty());
  EXPECT_TRUE(l.s.CuentaCtroDist.isEmpty());
  EXPECT_TRUE(l.m.MaxDto.isZero());
  EXPECT_TRUE(l.m.MaxDtoProforma.isZero());
}

// One row switched on by a spelling of "SI": what it changes, and the value it has when absent.
struct Fila {
  // Spelled as in the settings table. The tests upper-case it before storing it in a Tabla.
  const char* clave;
  std::function<bool(const Lectura&)> lee;
  // The value expected with "SI" is the negation of this one. For NoUsaServicios it is true:
  // absent leaves UsaServicios true, and "SI" makes it false.
  bool ausente;
};

// Simple switches, where a spelling of "SI" flips one value. Rows that hold text or amounts, that
// trim before comparing, or that are read under a condition have tests of their own below. A new
// switch belongs here, with the predicate reading the field that its row writes.
const Fila kFilas[] = {
    {"UsaItemDevoluciones", [](const Lectura& l) { return l.c.Devoluciones; }, false},
    {"NoUsaServicios", [](const Lectura& l) { return l.s.UsaServicios; }, true},
    {"NoUsaArticulos", [](const Lectura& l) { return l.s.UsaArticulos; }, true},
    {"NoUsaOtrosConceptos", [](const Lectura& l) { return l.s.UsaOtrosConceptos; }, true},
    {"UsaListasDePreciosProveedores", [](const Lectura& l) { return l.c.ListasPreciosProveedores; }, false},
    {"UsaListasDePrecios", [](const Lectura& l) { return l.c.ListaPrecios; }, false},
    {"RobaIvaProforma", [](const Lectura& l) { return l.s.RobaIvaProforma; }, false},
    {"PideOrdenDeCompraFC", [](const Lectura& l) { return l.s.PideOrdenDeCompraFC; }, false},
    {"AcotaLargoOCenFC", [](const Lectura& l) { return l.s.AcotaLargoOCenFC; }, false},
    {"UsaTipoArtEnDescripcionDeArt", [](const Lectura& l) { return l.s.UsaTipoArtEnDescripcionDeArt; }, false},
    {"UsaFacturaProformaSinRegistracion", [](const Lectura& l) { return l.s.UsaFacturaProformaSinRegistracion; }, false},
    {"LimiteSinCheques", [](const Lectura& l) { return l.s.LimiteSinCheques; }, false},
    {"usaCertificadoAvance", [](const Lectura& l) { return l.s.usaCertificadoAvance; }, false},
    {"AsignacionAutomaticaDeLote", [](const Lectura& l) { return l.c.LoteTildado; }, true},
    {"PideSerie", [](const Lectura& l) { return l.c.LoteVisible; }, false},
    {"V_DescuentoPorArticulos", [](const Lectura& l) { return l.s.DescuentoPorArticulos; }, false},
    {"DescuentoRecAuto", [](const Lectura& l) { return l.s.DescuentoRecAuto; }, false},
    {"VentasModificaPrecio", [](const Lectura& l) { return l.s.VentasModificaPrecio; }, false},
    {"PideDepositoEnCptes", [](const Lectura& l) { return l.s.PideDepositoEnCptes; }, false},
    {"V_ListaPreciosPorItemArticulos", [](const Lectura& l) { return l.s.V_ListaPreciosPorItemArticulos; }, false},
    {"NoHabilitaPREnVentas", [](const Lectura& l) { return l.c.Presupuestos; }, true},
    {"NoHabilitaOTEnVentas", [](const Lectura& l) { return l.c.OrdenesTrabajo; }, true},
    {"NoHabilitaNPEnVentas", [](const Lectura& l) { return l.c.NotasPedido; }, true},
    {"NPReposicionFiltro", [](const Lectura& l) { return l.s.NPReposicionFiltro; }, false},
    {"PideNroReparto", [](const Lectura& l) { return l.s.PideNroReparto; }, false},
    {"ConfirmaUDEquiv", [](const Lectura& l) { return l.s.ConfirmaUDEquiv; }, false},
    {"UsaSucursalCliente", [](const Lectura& l) { return l.c.SucursalCuenta; }, false},
};

// Every switch is turned on alone, in three spellings, over a fresh Lectura and Tabla. This
// catches both a row that does not react and a row that writes into a neighbour's field.
TEST_F(ConfigCpte, CadaFilaSeEnciendeSolaConSiSinImportarMayusculasYNoConUnBlancoDetras) {
  for (const Fila& f : kFilas) {
    for (const char* valor : {"SI", "si", "Si"}) {
      Lectura l;
      Tabla t;
      t.filas[QString::fromLatin1(f.clave).toUpper()] = QLatin1String(valor);
      l.lee(t);
      // With UsaListasDePrecios = "si", `ausente` is false and ListaPrecios must be true. With
      // NoUsaArticulos = "si", `ausente` is true and UsaArticulos must be false.
      EXPECT_EQ(f.lee(l), !f.ausente) << f.clave << " = " << valor;
      // Every other row keeps the value of its absent key.
      for (const Fila& otra : kFilas)
        if (&otra != &f && !(QLatin1String(f.clave) == QLatin1String("PideSerie") &&
                             QLatin1String(otra.clave) == QLatin1String("AsignacionAutomaticaDeLote"))) {
          // The pair left out is PideSerie over AsignacionAutomaticaDeLote. With PideSerie on, the
          // tick of the lot box depends on both keys, so it need not keep the value it has when
          // neither is present.
          EXPECT_EQ(otra.lee(l), otra.ausente) << otra.clave << " with " << f.clave << " on";
        }
    }
    Lectura l;
    Tabla t;
    // The switches compare the value untrimmed: "SI " is not "SI", so the row must behave as if
    // its key were absent. Trimming in the common comparison would break this.
    t.filas[QString::fromLatin1(f.clave).toUpper()] = QStringLiteral("SI ");
    l.lee(t);
    EXPECT_EQ(f.lee(l), f.ausente) << f.clave << " = \"SI \"";
  }
}

// The exception to the rule of the previous test: here blanks on either side are dropped before
// the comparison, so "SI " and " si" both switch the password on.
TEST_F(ConfigCpte, LaClaveDeNotaDeCreditoSeRecortaAntesDeProbarla) {
  for (const char* valor : {"SI ", " si", "SI"}) {
    Lectura l;
    Tabla t;
    t.filas[QStringLiteral("TPV_PEDIRCLAVENC")] = QLatin1String(valor);
    // The password itself is trimmed too, from "  clave  " to "clave". Text compared with it later
    // must not count on outer blanks.
    t.filas[QStringLiteral("TPV_CLAVECANCELAR")] = QStringLiteral("  clave  ");
    l.lee(t);
    EXPECT_TRUE(l.s.PedirClaveNC) << valor;
    EXPECT_EQ(l.s.ClaveCancelar, QStringLiteral("clave"));
  }
}

TEST_F(ConfigCpte, FilasDeTextoYDeLaPresentacion) {
  struct Caso {
    const char* clave;
    const char* valor;
    // A predicate instead of an expected value, because the cases look at booleans, titles and an
    // account, and one of them checks two fields together.
    std::function<bool(const Lectura&)> cumple;
  };
  // Blanks are treated differently from row to row. "NO " does not count as "NO", so the
  // presentation stays on. CuentaCtroDist is trimmed. NombreClases keeps its outer blanks, yet
  // falls back to "Clase Precio" when it holds nothing else. Tab titles are trimmed and
  // capitalised, from "  MANO DE OBRA " to "Mano De Obra". ConsultaArticulosSelectiva fills a flag
  // of opposite sense, so "No" makes ConsultaArticulosNoSelectiva true.
  const Caso casos[] = {
      {"UsaPresentacionEnDescripcionDeArt", "no", [](const Lectura& l) { return !l.s.UsaPresentacionEnDescripcionDeArt; }},
      {"UsaPresentacionEnDescripcionDeArt", "NO ", [](const Lectura& l) { return l.s.UsaPresentacionEnDescripcionDeArt; }},
      {"ConsultaArticulosSelectiva", "No", [](const Lectura& l) { return l.s.ConsultaArticulosNoSelectiva; }},
      {"ConsultaArticulosSelectiva", "SI", [](const Lectura& l) { return !l.s.ConsultaArticulosNoSelectiva; }},
      {"CuentaCtroDist", "  CD001 ", [](const Lectura& l) { return l.s.CuentaCtroDist == QLatin1String("CD001"); }},
      {"NombreClases", "   ", [](const Lectura& l) { return l.c.TituloClases == QLatin1String("Clase Precio"); }},
      {"NombreClases", " Categoria ", [](const Lectura& l) { return l.c.TituloClases == QLatin1String(" Categoria "); }},
      {"SolapaServicios", "  MANO DE OBRA ", [](const Lectura& l) { return l.c.Solapas[0] == QLatin1String("Mano De Obra"); }},
      {"SolapaArticulos", "repuestos", [](const Lectura& l) { return l.c.Solapas[1] == QLatin1String("Repuestos"); }},
      {"SolapaOConceptos", "   ", [](const Lectura& l) { return l.c.Solapas[2] == QLatin1String("Detalle De Otros Conceptos"); }},
      {"PideSerie", "SI", [](const Lectura& l) { return l.c.LoteVisible && l.c.LoteTildado; }},
  };
  for (const Caso& c : casos) {
    Lectura l;
    Tabla t;
    t.filas[QString::fromLatin1(c.clave).toUpper()] = QString::fromUtf8(c.valor);
    // AsignacionAutomaticaDeLote = "SI" on its own unticks the lot box, as kFilas expects.
    // Together with PideSerie = "SI" it ticks it, so this case needs both rows.
    if (QLatin1String(c.clave) == QLatin1String("PideSerie")) t.filas[QStringLiteral("ASIGNACIONAUTOMATICADELOTE")] = QStringLiteral("SI");
    l.lee(t);
    EXPECT_TRUE(c.cumple(l)) << c.clave << " = \"" << c.valor << "\"";
  }
}

TEST_F(ConfigCpte, LosTopesDeDescuentoSonImportesDeLaSesion) {
  Lectura l;
  Tabla t;
  // Outer blanks and a decimal comma, as a user may type them. The amount must come out as 12.5,
  // not as 12 or 125.
  t.filas[QStringLiteral("MAXDTO")] = QStringLiteral(" 12,5 ");
  t.filas[QStringLiteral("MAXDTOPROFORMA")] = QStringLiteral("30");
  l.lee(t);
  EXPECT_EQ(l.m.MaxDto, rt::Money::fromDouble(12.5));
  EXPECT_EQ(l.m.MaxDtoProforma, rt::Money::fromUnits(30));
  // The start-up's names of the same settings follow.
  EXPECT_EQ(data::Session::current().DescuentoMaximo, rt::Money::fromDouble(12.5));
  // The caps exist under two names, one in the sales state and one in the session, and the reading
  // must keep them equal. 30 belongs to the proforma cap and 12.5 to the normal one, so swapped
  // targets would show.
  EXPECT_EQ(data::Session::current().DescuentoMaximoProforma, rt::Money::fromUnits(30));
}

// VentasModificaDescuento is read only when V_DescuentoPorArticulos was found on, so the row order
// matters: the condition has to be known before the dependent row is reached.
TEST_F(ConfigCpte, ElDescuentoPorLineaSoloSeLeeConElDescuentoPorArticulos) {
  Lectura l;
  Tabla t;
  t.filas[QStringLiteral("V_DESCUENTOPORARTICULOS")] = QStringLiteral("SI");
  t.filas[QStringLiteral("VENTASMODIFICADESCUENTO")] = QStringLiteral("SI");
  l.lee(t);
  EXPECT_TRUE(l.s.DescuentoPorArticulos);
  EXPECT_TRUE(l.s.VentasModificaDescuento);

  // Switched off between two vouchers: the discount per line is kept as it was.
  t.filas[QStringLiteral("V_DESCUENTOPORARTICULOS")] = QStringLiteral("NO");
  // "NO" would switch the flag off if the row were read. That it stays true after the second pass
  // shows that the row was skipped.
  t.filas[QStringLiteral("VENTASMODIFICADESCUENTO")] = QStringLiteral("NO");
  // The first pass did read the dependent key, so the log is emptied to make the last check speak
  // of the second pass alone.
  t.leidas.clear();
  l.lee(t);
  EXPECT_FALSE(l.s.DescuentoPorArticulos);
  EXPECT_TRUE(l.s.VentasModificaDescuento);
  EXPECT_FALSE(t.leidas.contains(QStringLiteral("VentasModificaDescuento")));
}

TEST_F(ConfigCpte, UnaLecturaPorFilaEnElOrdenDeLaTabla) {
  Lectura l;
  Tabla t;
  // Without this switch the conditional row VentasModificaDescuento would be skipped, and the log
  // would be one key shorter than the table.
  t.filas[QStringLiteral("V_DESCUENTOPORARTICULOS")] = QStringLiteral("SI");
  l.lee(t);
  QStringList claves;
  for (const FilaConfigCpte& f : FilasConfigCpte()) claves << QLatin1String(f.clave);
  // Comparing whole lists checks three things at once: no key is read twice, none is missed, and
  // the order is that of the table.
  EXPECT_EQ(t.leidas, claves);
  // This count must agree with the default upper bound of `Lectura::lee`. A row added to the table
  // without raising that bound would not be read by the tests here.
  EXPECT_EQ(claves.size(), 39);
  EXPECT_EQ(claves.first(), QStringLiteral("UsaItemDevoluciones"));
  EXPECT_EQ(claves.last(), QStringLiteral("UsaSucursalCliente"));

  // A range reads only its rows.
  t.leidas.clear();
  // Callers may name rows by position, so inserting a row before the tab titles would shift what
  // 36 to 38 means.
  l.lee(t, 36, 38);
  EXPECT_EQ(t.leidas, (QStringList{QStringLiteral("SolapaServicios"), QStringLiteral("SolapaArticulos"),
                                   QStringLiteral("SolapaOConceptos")}));
}

TEST_F(ConfigCpte, NombrePropio) {
  // Every word is capitalised, "de" included, and the rest of each word is lowered, accented
  // letters too: "ARTÍCULOS" gives "Artículos". Repeated blanks survive, so the text keeps its
  // length, and an empty text stays empty.
  const std::pair<const char*, const char*> casos[] = {
      {"Detalle de Servicios", "Detalle De Servicios"},
      {"DETALLE DE ARTÍCULOS", "Detalle De Artículos"},
      {"mano  de obra", "Mano  De Obra"},
      {"", ""},
  };
  for (const auto& [entrada, salida] : casos) EXPECT_EQ(NombrePropio(QString::fromUtf8(entrada)), QString::fromUtf8(salida));
}

// ---- INI entries ----

class IniVentas : public ConfigCpte {
 protected:
  // Replaces the whole file, so one call has to hold all the sections a test needs. The assertion
  // leaves this helper alone: after a failure to open, the calling test goes on.
  void escribe(const QString& contenido) {
    // The path comes from the same helper the INI class offers, so the tests do not repeat where
    // the program folder is.
    QFile f(helper::ClsArchivoIni::RutaArchivo(QLatin1String(kIniVentas)));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(rt::toCp1252(contenido));
  }
  void TearDown() override {
    // The file lies in the program folder, where it would outlive the test and give its entries to
    // later ones. The base clean-up must be called by hand, because this override replaces it.
    QFile::remove(helper::ClsArchivoIni::RutaArchivo(QLatin1String(kIniVentas)));
    ConfigCpte::TearDown();
  }
};

TEST_F(IniVentas, LaImpresionYElMensajePorTipoDeComprobanteDeLaEstacion) {
  escribe(QStringLiteral("[EST1ImpresionVentas]\r\nFC=1\r\nNC=0\r\n[EST2ImpresionVentas]\r\nNC=1\r\n"
                         "[EST1MensajeVentas]\r\nNP=1\r\n[TipoConsulta]\r\nTipoConsultaFacturador=MP\r\n"));
  // The section is the station's key followed by "ImpresionVentas" or "MensajeVentas", and the
  // entry is the voucher type. "EST1" with "FC" therefore reads FC=1 under [EST1ImpresionVentas].
  EXPECT_TRUE(LeeIniImprime(QStringLiteral("EST1"), QStringLiteral("FC")));
  EXPECT_FALSE(LeeIniImprime(QStringLiteral("EST1"), QStringLiteral("NC")));
  EXPECT_FALSE(LeeIniImprime(QStringLiteral("EST1"), QStringLiteral("NP")));
  // EST2 has a section of its own without an FC entry. The FC=1 of EST1 must not serve as a
  // fallback.
  EXPECT_FALSE(LeeIniImprime(QStringLiteral("EST2"), QStringLiteral("FC")));
  // FC=1 stands in the printing section only, so the message button must stay off for the same
  // station and type.
  EXPECT_FALSE(LeeIniMensaje(QStringLiteral("EST1"), QStringLiteral("FC")));
  EXPECT_TRUE(LeeIniMensaje(QStringLiteral("EST1"), QStringLiteral("NP")));
  EXPECT_EQ(LeeIniTipoConsulta(), QStringLiteral("MP"));
}

TEST_F(IniVentas, SinEntradasNadaPulsadoYLaConsultaNAA) {
  // The pass without a file comes first, because `escribe` leaves one behind. The second pass has
  // a file, but with an unrelated section, and must give the same defaults.
  for (bool hayArchivo : {false, true}) {
    if (hayArchivo) escribe(QStringLiteral("[OtraSeccion]\r\nFC=1\r\n"));
    EXPECT_FALSE(LeeIniImprime(QStringLiteral("EST1"), QStringLiteral("FC")));
    EXPECT_FALSE(LeeIniMensaje(QStringLiteral("EST1"), QStringLiteral("FC")));
    EXPECT_EQ(LeeIniTipoConsulta(), QStringLiteral("NAA"));
  }
}

// ---- Point-of-sale work mode ----

TEST_F(ConfigCpte, ModoDeTrabajoPuntoDeVenta) {
  struct Caso {
    const char* nombre;
    const char* modo;       // "ModoTpv_CAJA1"
    const char* consFinal;  // "ModoTPVConsFinal"
    // Sets the form's work mode before the question is asked. The two null pointers allowed above
    // mean that the key is absent, which differs from a "NO".
    std::function<void(FormState&)> modoTrabajo;
    bool esperado;
  };
  const auto nada = [](FormState&) {};
  // The machine's own key is decided before the general one: "N" gives false even with the final
  // consumer on "SI", and with no machine key "si" is enough for true. SoloRemitos,
  // SoloNotasPedido, DebitosProveedores, RemitoTransferencia and SoloNotasPedidoCD give false
  // whatever the settings say.
  const Caso casos[] = {
      {"P", "P", "NO", nada, true},
      {"p con blancos", " p ", "NO", nada, true},
      {"N gana al consumidor final", "N", "SI", nada, false},
      {"sin modo, consumidor final", nullptr, "si", nada, true},
      {"sin nada", nullptr, nullptr, nada, false},
      {"remitos", "P", "SI", [](FormState& s) { s.SoloRemitos = true; }, false},
      // Their own flags do not switch it off (the work mode sets SoloRemitos with them).
      {"reparto: por la configuración", "P", "SI", [](FormState& s) { s.RemitosReparto = true; }, true},
      {"remito TR: por la configuración", nullptr, "SI", [](FormState& s) { s.RemitoTR = true; }, true},
      {"remito TR sin configuración", nullptr, nullptr, [](FormState& s) { s.RemitoTR = true; }, false},
      {"pedidos", "P", "SI", [](FormState& s) { s.SoloNotasPedido = true; }, false},
      {"débitos de proveedores", "P", "SI", [](FormState& s) { s.DebitosProveedores = true; }, false},
      {"transferencia", "P", "SI", [](FormState& s) { s.RemitoTransferencia = true; }, false},
      {"pedidos al centro", "P", "SI", [](FormState& s) { s.SoloNotasPedidoCD = true; }, false},
  };
  for (const Caso& c : casos) {
    Tabla t;
    // For a null pointer no row is added, so the source answers its blank and the next setting
    // gets its turn.
    if (c.modo) t.filas[QStringLiteral("MODOTPV_CAJA1")] = QLatin1String(c.modo);
    if (c.consFinal) t.filas[QStringLiteral("MODOTPVCONSFINAL")] = QLatin1String(c.consFinal);
    FormState s;
    c.modoTrabajo(s);
    EXPECT_EQ(fnEsModoTrabajoTPV(s, QStringLiteral("caja1"), t.fuente()), c.esperado) << c.nombre;
  }
  // The machine name is upper-cased and trimmed before it names the key.
  Tabla t;
  t.filas[QStringLiteral("MODOTPV_CAJA1")] = QStringLiteral("P");
  // Untrimmed, the machine name would ask for a key with blanks around "caja1" and find nothing,
  // and the answer would be false.
  EXPECT_TRUE(fnEsModoTrabajoTPV(FormState{}, QStringLiteral(" caja1  "), t.fuente()));
}

}  // namespace
}  // namespace configcpte_test
