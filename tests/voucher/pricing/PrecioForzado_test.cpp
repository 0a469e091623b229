// A typed price held to the voucher's discount cap: the types and lines left unchecked, the cap
// chosen from the maxima and the settings, the rounding at the edge, the refusal texts, the
// supervisor of the whole-voucher check; and the stock motive of a line.
#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DatosEmpresa.h"
#include "data/Session.h"
#include "platform/ui/FlexGrid.h"
#include "support/ScriptedDialogs.h"
#include "totals/clsTotales.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/side/Laterales.h"
#include "voucher/VoucherFixture.h"
#include "voucher/pricing/Precios.h"
#include "voucher/services/Servicios.h"
#include "voucher/side/Laterales.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace precioforzado_test {

namespace col = common::ColArticulo;

// The supervisor's answer as the test gives it, and the requests it saw.
class ServiciosClave : public voucher::Laterales {
 public:
  using Laterales::Laterales;
  bool concede = true;
  QStringList pedidos;
  bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra, bool) override {
    pedidos << TC + QLatin1Char(' ') + SucNroLetra + QLatin1Char(' ') + estado.MotivoAutorizacion;
    return concede;
  }
};

struct Form : vouchertest::SesionVentas {
  explicit Form(const QString& filas = QString()) : SesionVentas(filas) {
    vouchertest::disponeGrillas(f, 2);
    common::formatoSettings().CantidadDecimales = QStringLiteral("2");
    tipo("Factura", "FC");
    caja("CONDICIONIVA").setText(QStringLiteral("1"));
    caja("SUCURSAL").setText(QStringLiteral("0001"));
    caja("NUMERO").setText(QStringLiteral("00000042"));
    caja("LETRA").setText(QStringLiteral("A"));
    data::Session::current().CondIvaEmpresa = 1;
    data::Session::current().UnegocioSesion = QStringLiteral("   1");
    linea(1, "100", "80");
  }
  ~Form() { common::formatoSettings().CantidadDecimales = QStringLiteral(" "); }
  QLineEdit& caja(const char* campo) { return *f.CampoCabecera(QLatin1String(campo)); }
  void tipo(const char* descripcion, const char* codigo) {
    const QSignalBlocker quieto(f.CmbTC);
    f.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(descripcion), QLatin1String(codigo)));
    f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
  }
  // An article line of one unit at list price `lista`, typed at `precio`.
  void linea(int fila, const char* lista, const char* precio) {
    for (const auto& [c, t] : std::initializer_list<std::pair<int, const char*>>{
             {col::IdArticulo, fila == 1 ? "A1" : "A2"}, {col::Descripcion, "ARTICULO"}, {col::UD, "UN"},
             {col::IdUnidadBase, "UN"}, {col::Cant, "1"}, {col::AuxCoeficiente, "1"}, {col::PrecioSinIVAAnterior, lista},
             {col::AuxPrecioSinIVA, precio}})
      f.MSFlexGrid2.setTextMatrix(fila, c, QString::fromUtf8(t));
    f.MSFlexGrid2.setRow(fila);
  }
  void pon(int c, const char* t, int fila = 1) { f.MSFlexGrid2.setTextMatrix(fila, c, QString::fromUtf8(t)); }
  QString analiza() {
    QString m = QStringLiteral("sin llamar");
    f.precios().AnalizaPrecioForzado(m);
    return m;
  }
  voucher::EstadoVentas& m = voucher::estadoVentas();

  testsupport::ScriptedDialogs dialogs;
  voucher::FrmMvVentas f;
  ServiciosClave& servicios = f.instala<ServiciosClave>();
};

const QString kInteractivo = QStringLiteral(
    "Articulo: A1 No se puede ingresar un descuento mayor al  10 %\r\n"
    "Precio de Lista: 100 precio ingresado: 80 dto calculado: 20%, El precio no puede ser menor a: 90");
const QString kEnLaGrabacion = QStringLiteral(
    "Articulo: A1 No se puede ingresar un descuento mayor al  10 %\r\n"
    "Precio de Lista: 100 precio ingresado: 80 dto calculado: 20% El precio no puede ser menor a: 90");

TEST(PrecioForzado, TextosDelRechazoInteractivoYEnLaGrabacion) {
  struct Caso {
    const char* que;
    bool revalidando;
    const char* condicionCliente;
    QString esperado;
  } casos[] = {
      {"al cargar, letra A", false, "1", kInteractivo},
      {"al grabar, letra A", true, "1", kEnLaGrabacion},
      {"al cargar, letra B", false, "4", kInteractivo + QStringLiteral(" mas iva")},
      {"al grabar, letra B", true, "3", kEnLaGrabacion + QStringLiteral(" mas iva")},
  };
  for (const Caso& c : casos) {
    Form x(vouchertest::cfg(QStringLiteral("MaxDto"), QStringLiteral("10")));
    x.m.MaxDto = rt::Money::fromUnits(100);
    x.caja("CONDICIONIVA").setText(QLatin1String(c.condicionCliente));
    x.f.estado.mRevalidando = c.revalidando;
    EXPECT_EQ(x.analiza(), c.esperado) << c.que;
    EXPECT_EQ(x.f.estado.MotivoAutorizacion, QStringLiteral("03")) << c.que;
    EXPECT_EQ(x.m.MaxDto, rt::Money::fromUnits(10)) << c.que;  // the setting lowered the cap
    EXPECT_TRUE(x.servicios.pedidos.isEmpty()) << c.que;
  }
}

// The cap each way: which lines pass, which are refused and the cap the refusal names.
TEST(PrecioForzado, TopesYLineasEnElBorde) {
  struct Caso {
    const char* que;
    const char* tipo;     // FNTC
    const char* maxDto;   // setting, nullptr absent
    const char* maxProforma;
    int64_t topeInicial;  // MaxDto and MaxDtoProforma before the call
    int64_t vendedor, condicion;
    const char* lista;
    const char* precio;
    double descuentoGlobal;
    bool revalidando;
    const char* contiene;  // nullptr: accepted
    int64_t topeFinal;     // MaxDto, or MaxDtoProforma for "FP"
  } casos[] = {
      {"presupuesto sin control", "PR", "10", nullptr, 10, 0, 0, "100", "50", 0, false, nullptr, 10},
      {"orden de trabajo sin control", "OT", "10", nullptr, 10, 0, 0, "100", "50", 0, false, nullptr, 10},
      {"tope 100 sin control", "FC", "100", nullptr, 100, 0, 0, "100", "1", 0, false, nullptr, 100},
      {"tope 0 rechaza nombrando 0", "FC", nullptr, nullptr, 0, 0, 0, "100", "95", 0, false, "mayor al  0 %", 0},
      {"proforma sin tope toma el de proformas", "FP", "10", "15", 0, 0, 0, "100", "84", 0, false, "mayor al  15 %", 15},
      {"proforma sin tope, dentro del de proformas", "FP", "10", "15", 0, 0, 0, "100", "86", 0, false, nullptr, 15},
      {"diferencia de 0,05 aceptada", "FC", nullptr, nullptr, 0, 0, 0, "10", "9,95", 0, false, nullptr, 0},
      {"89,96 redondea a 90,0", "FC", "10", nullptr, 10, 0, 0, "100", "89,96", 0, false, nullptr, 10},
      {"89,90 rechazado", "FC", "10", nullptr, 10, 0, 0, "100", "89,9", 0, false, "dto calculado: 10,1%", 10},
      {"con descuento global, al cargar", "FC", "10", nullptr, 10, 0, 0, "100", "89,96", 5, false,
       "dto calculado: 10,04%, El precio no puede ser menor a: 90", 10},
      {"con descuento global, al grabar", "FC", "10", nullptr, 10, 0, 0, "100", "89,96", 5, true,
       "dto calculado: 15,04% El precio", 10},
      {"vendedor 10 bajo cliente 15", "FC", nullptr, nullptr, 30, 10, 15, "100", "88", 0, false, "mayor al  10 %", 10},
      {"cliente 15 sin vendedor", "FC", nullptr, nullptr, 30, 0, 15, "100", "86", 0, false, nullptr, 15},
      {"el ajuste baja el tope del cliente", "FC", "12", nullptr, 30, 0, 15, "100", "86", 0, false, "mayor al  12 %", 12},
      {"lista en cero", "FC", "10", nullptr, 10, 0, 0, "0", "-5", 0, true, nullptr, 10},
  };
  for (const Caso& c : casos) {
    QString filas;
    if (c.maxDto) filas += vouchertest::cfg(QStringLiteral("MaxDto"), QLatin1String(c.maxDto));
    if (c.maxProforma) filas += vouchertest::cfg(QStringLiteral("MaxDtoProforma"), QLatin1String(c.maxProforma));
    Form x(filas);
    x.tipo("Tipo", c.tipo);
    x.m.MaxDto = x.m.MaxDtoProforma = rt::Money::fromUnits(c.topeInicial);
    x.m.gDtoMaximoVendedor = rt::Money::fromUnits(c.vendedor);
    x.m.gDtoMaximoCondVta = rt::Money::fromUnits(c.condicion);
    x.linea(1, c.lista, c.precio);
    x.f.Totales().mDescuento = c.descuentoGlobal;
    x.f.estado.mRevalidando = c.revalidando;
    const QString m = x.analiza();
    if (c.contiene)
      EXPECT_TRUE(m.contains(QLatin1String(c.contiene))) << c.que << ": " << m.toStdString();
    else
      EXPECT_TRUE(m.isEmpty()) << c.que << ": " << m.toStdString();
    const rt::Money tope = QLatin1String(c.tipo) == QLatin1String("FP") ? x.m.MaxDtoProforma : x.m.MaxDto;
    EXPECT_EQ(tope, rt::Money::fromUnits(c.topeFinal)) << c.que;
  }
}

TEST(PrecioForzado, LineasYTiposQueNoSeControlan) {
  struct Caso {
    const char* que;
    std::function<void(Form&)> prepara;
    bool rechaza;
  } casos[] = {
      {"la linea tal cual", [](Form&) {}, true},
      {"pedido a otra unidad de negocio", [](Form& x) {
         x.tipo("Nota de Pedido", "NP");
         x.f.estado.gUnegocioDestino = QStringLiteral("   2");
       }, false},
      {"pedido a la propia unidad", [](Form& x) {
         x.tipo("Nota de Pedido", "NP");
         x.f.estado.gUnegocioDestino = QStringLiteral("1");
       }, true},
      {"factura por cuenta y orden", [](Form& x) { x.tipo("Factura por Cuenta y Orden", "FC"); }, false},
      {"ya autorizado en esta accion", [](Form& x) { x.f.estado.mDescuentoAutorizado = true; }, false},
      {"descuento de la linea sobre el precio", [](Form& x) {
         x.pon(col::AuxPrecioSinIVA, "95");
         x.pon(col::PorcDto, "10");  // 95 less 10 % is 85,5
       }, true},
      {"descuento de la linea que queda dentro", [](Form& x) {
         x.pon(col::AuxPrecioSinIVA, "100");
         x.pon(col::PorcDto, "5");
       }, false},
  };
  for (const Caso& c : casos) {
    Form x(vouchertest::cfg(QStringLiteral("MaxDto"), QStringLiteral("10")));
    x.m.MaxDto = rt::Money::fromUnits(10);
    c.prepara(x);
    EXPECT_EQ(!x.analiza().isEmpty(), c.rechaza) << c.que;
  }
}

TEST(PrecioForzado, UnidadConCoeficienteDivideListaYPrecio) {
  Form x(vouchertest::cfg(QStringLiteral("MaxDto"), QStringLiteral("10")));
  x.m.MaxDto = rt::Money::fromUnits(10);
  x.linea(1, "1200", "960");
  x.pon(col::UD, "CJ");
  x.pon(col::AuxCoeficiente, "12");
  x.pon(col::AuxTipoCoeficiente, "*");
  EXPECT_EQ(x.analiza(), kInteractivo);

  // The other operator multiplies: 100 and 80 a twelfth each.
  x.linea(1, "8,3333", "6,6667");
  x.pon(col::UD, "CJ");
  x.pon(col::AuxCoeficiente, "12");
  x.pon(col::AuxTipoCoeficiente, "/");
  EXPECT_TRUE(x.analiza().contains(QStringLiteral("Precio de Lista: 99,9996 precio ingresado: 80,04 ")));
}

TEST(PrecioForzado, SupervisorDeLaGrabacion) {
  const QString filas = vouchertest::cfg(QStringLiteral("MaxDto"), QStringLiteral("10")) +
                        vouchertest::cfg(QStringLiteral("PideClave_Descuentos"), QStringLiteral("si"));
  {
    // Granted: no message, not even " mas iva", and the next breaking line passes unasked.
    Form x(filas);
    x.m.MaxDto = rt::Money::fromUnits(10);
    x.caja("CONDICIONIVA").setText(QStringLiteral("3"));
    x.f.estado.mRevalidando = true;
    EXPECT_EQ(x.analiza(), QString());
    EXPECT_EQ(x.servicios.pedidos, QStringList{QStringLiteral("FC 000100000042A 03")});
    EXPECT_TRUE(x.f.estado.MotivoAutorizacion.isEmpty());
    EXPECT_TRUE(x.f.estado.mDescuentoAutorizado);
    x.linea(2, "100", "50");
    EXPECT_EQ(x.analiza(), QString());
    EXPECT_EQ(x.servicios.pedidos.size(), 1);
  }
  {
    Form x(filas);
    x.m.MaxDto = rt::Money::fromUnits(10);
    x.servicios.concede = false;
    x.f.estado.mRevalidando = true;
    EXPECT_EQ(x.analiza(), kEnLaGrabacion);
    EXPECT_TRUE(x.f.estado.MotivoAutorizacion.isEmpty());
    EXPECT_FALSE(x.f.estado.mDescuentoAutorizado);
  }
  // Tickets and orders: the supervisor would grant them unseen, so they are refused as
  // without the setting; interactive entry never asks.
  for (const auto& [tipo, revalidando] : std::initializer_list<std::pair<const char*, bool>>{
           {"TK", true}, {"TKFC", true}, {"NP", true}, {"FC", false}}) {
    Form x(filas);
    x.m.MaxDto = rt::Money::fromUnits(10);
    x.tipo("Tipo", tipo);
    x.f.estado.mRevalidando = revalidando;
    EXPECT_EQ(x.analiza(), revalidando ? kEnLaGrabacion : kInteractivo) << tipo;
    EXPECT_TRUE(x.servicios.pedidos.isEmpty()) << tipo;
    EXPECT_EQ(x.f.estado.MotivoAutorizacion, QStringLiteral("03")) << tipo;
  }
}

// The letter comes from the company's condition, 1 when it has none, also after a new voucher
// read the company data again.
TEST(PrecioForzado, LetraConLaEmpresaSinCondicion) {
  Form x(vouchertest::cfg(QStringLiteral("MaxDto"), QStringLiteral("10")));
  x.setCfg(QStringLiteral("CONDIVAEMPRESA"), QStringLiteral("0"));
  x.caja("CONDICIONIVA").setText(QStringLiteral("3"));
  x.m.MaxDto = rt::Money::fromUnits(10);
  data::Session::current().CondIvaEmpresa = 0;
  EXPECT_EQ(x.analiza(), kInteractivo + QStringLiteral(" mas iva"));

  QString razon, cuit, inicio, ingresos, condicion, pdv, domicilio;
  data::ObtieneDatosEmpresa(QString(), razon, cuit, inicio, ingresos, condicion, pdv, domicilio);
  EXPECT_EQ(data::Session::current().CondIvaEmpresa, 1);
  EXPECT_EQ(x.analiza(), kInteractivo + QStringLiteral(" mas iva"));
}

TEST(MotivoLinea, StockPorEncimaDelLimite) {
  struct Caso {
    const char* que;
    const char* clave;  // PideClave_StockNeg, nullptr absent
    const char* cantidad;
    double limite;
    const char* antes;
    const char* despues;
  } casos[] = {
      {"cantidad 0", "SI", "0", -1, "", ""},
      {"sin el ajuste", nullptr, "5", 1, "", ""},
      {"ajuste en NO", " no ", "5", 1, "", ""},
      {"sobre el limite", "SI", "5", 3, "", "00"},
      {"numero al comienzo", "SI", "4.5 cajas", 4, "", "00"},
      {"bajo el limite no borra la marca", "SI", "2", 3, "00", "00"},
      {"bajo el limite", "SI", "2", 3, "", ""},
  };
  for (const Caso& c : casos) {
    Form x(c.clave ? vouchertest::cfg(QStringLiteral("PideClave_StockNeg"), QLatin1String(c.clave)) : QString());
    x.pon(col::CodError, c.antes);
    x.f.precios().AsignaCodigoMotivoLinea(QLatin1String(c.cantidad), c.limite);
    EXPECT_EQ(x.f.MSFlexGrid2.TextMatrix(1, col::CodError), QLatin1String(c.despues)) << c.que;
  }
}

}  // namespace precioforzado_test
