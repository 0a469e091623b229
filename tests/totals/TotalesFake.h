#pragma once
// Fakes for the totals object: settings and master data in memory, a scripted error routine,
// a totals window that records what it was handed; and small grid builders.

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "platform/runtime/Regional.h"
#include "platform/ui/FlexGrid.h"
#include "totals/TotalesEntorno.h"
#include "totals/VentanaTotales.h"
#include "totals/clsTotales.h"

#include <QHash>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace totals::test {

class EntornoFalso : public TotalesEntorno {
 public:
  EntornoFalso() { set("PIVA", "21"); }

  void set(const QString& clave, const QString& valor) { settings_[clave.toUpper()] = valor; }
  void unset(const QString& clave) { settings_.remove(clave.toUpper()); }

  QString Cfg(const QString& clave) override {
    ++lecturas;
    auto it = settings_.find(clave.toUpper());
    return it == settings_.end() ? QStringLiteral(" ") : *it;
  }
  std::optional<QString> CuitUnidadNegocio(const QString& unidad) override {
    auto it = cuits.find(unidad);
    if (it == cuits.end()) return std::nullopt;
    return *it;
  }
  std::optional<bool> TareaExenta(const QString& idTarea) override {
    auto it = tareas.find(idTarea);
    if (it == tareas.end()) return std::nullopt;
    return *it;
  }
  int ManejaError(const rt::RuntimeError& e, const QString& rutina) override {
    errores.push_back({e.number(), rutina});
    if (alFallar) return alFallar(e, rutina);
    ADD_FAILURE() << "error no esperado " << e.number() << " " << e.description().toStdString()
                  << " en " << rutina.toStdString();
    return 3;
  }
  void DejaRepintar() override { ++repintados; }
  bool EsAgenteRetencionGanancias() override { return agenteIVA; }
  bool EsAgentePercepcion() override { return agenteIB; }
  std::optional<FilaPercepcion> Percepcion(const QString& id) override {
    codigosLeidos.push_back(id);
    auto it = percepciones.find(id);
    if (it == percepciones.end()) return std::nullopt;
    return *it;
  }
  QString AlicuotaIIBB() override { return alicuotaIIBB; }
  std::optional<LibroIvaCompras> LibroIva(const QString& cuenta, const QString& tc, const QString& suc,
                                          const QString& num, const QString& letra) override {
    claveLibro = cuenta + "|" + tc + "|" + suc + "|" + num + "|" + letra;
    return libro;
  }
  std::optional<std::array<double, 5>> DescuentosCondicionCompra(const QString& prov, const QString& cond) override {
    claveCondicion = prov + "|" + cond;
    auto it = condiciones.find(prov + "|" + cond);
    if (it == condiciones.end()) return std::nullopt;
    return *it;
  }
  QString Operador() override { return operador; }
  std::optional<bool> DescuentosOperador(const QString&) override { return vDescuentos; }

  struct Error {
    long numero;
    QString rutina;
  };
  QHash<QString, QString> cuits;  // business unit -> Cuit
  QHash<QString, bool> tareas;    // task code -> Exento
  std::function<int(const rt::RuntimeError&, const QString&)> alFallar;
  bool agenteIVA = false, agenteIB = false;
  QHash<QString, FilaPercepcion> percepciones;  // by code as passed (trimmed)
  std::vector<QString> codigosLeidos;
  QString alicuotaIIBB;
  std::optional<LibroIvaCompras> libro;
  QString claveLibro, claveCondicion;
  QHash<QString, std::array<double, 5>> condiciones;  // "proveedor|condicion"
  QString operador;
  std::optional<bool> vDescuentos;
  std::vector<Error> errores;
  int repintados = 0;
  int lecturas = 0;

 private:
  QHash<QString, QString> settings_;
};

// A window that only keeps what it is handed. Shown, it closes at once without acceptance.
class VentanaTotalesSinPantalla : public VentanaTotales {
 public:
  void setApTC(const QString& tc) override { apTC = tc; }
  void setApCpte(const QString& cpte) override { apCpte = cpte; }
  QString pCondicionIVA() const override { return condicionIVA; }
  void setPCondicionIVA(const QString& condicion) override { condicionIVA = condicion; }

  void Show() override {}
  void Hide() override {}
  void Unload() override {}
  void CalcularTotales(bool, bool) override {}
  void InicializaGrids() override {}
  void MediosPagoDefault() override {}
  void ObtieneTotales(bool&) override {}
  void setTabVisible(int, bool) override {}
  void setCampoHabilitado(const QString& campo, bool h) override { habilitados[campo.toUpper()] = h; }
  void setTextoCampo(const QString& campo, const QString& t) override { campos[campo.toUpper()] = t; }
  QString texto(CajaTotales caja) const override { return cajas.value(static_cast<int>(caja)); }
  void setTexto(CajaTotales caja, const QString& t) override { cajas[static_cast<int>(caja)] = t; }
  QString ChkNoPasarACosto() const override { return noPasarACosto; }
  ui::FlexGrid& MSFlexGrid2() override { return pagos; }

  QString apTC, apCpte, condicionIVA;
  QHash<QString, bool> habilitados;
  QHash<QString, QString> campos;
  QHash<int, QString> cajas;
  QString noPasarACosto = QStringLiteral("0");
  ui::FlexGrid pagos{2, common::ColMedioPago::kColumnas};
};

// The factory of a totals object whose window only keeps what it is handed.
inline CreaVentanaTotales sinPantalla() {
  return [] { return std::make_unique<VentanaTotalesSinPantalla>(); };
}

// What a fake window went through; it outlives the window.
struct RegistroVentana {
  std::vector<QString> llamadas;
  std::optional<VentanaTotalesSinPantalla> alMostrar;  // the properties when shown
  std::optional<VentanaTotalesSinPantalla> alFinal;    // when the object went
  bool destruida = false;
};

// Records what the totals object did to the window; Show (and ObtieneTotales) run a scripted
// operator, who may change properties and set pAcepto.
class VentanaFalsa : public VentanaTotalesSinPantalla {
 public:
  explicit VentanaFalsa(std::shared_ptr<RegistroVentana> r = std::make_shared<RegistroVentana>())
      : registro(std::move(r)) {}
  ~VentanaFalsa() override {
    registro->alFinal = static_cast<const VentanaTotalesSinPantalla&>(*this);
    registro->destruida = true;
  }
  void Show() override {
    registro->llamadas.push_back("Show");
    registro->alMostrar = static_cast<const VentanaTotalesSinPantalla&>(*this);
    if (operador) operador(*this);
  }
  void Hide() override { registro->llamadas.push_back("Hide"); }
  void Unload() override { registro->llamadas.push_back("Unload"); }
  void CalcularTotales(bool a, bool b) override {
    registro->llamadas.push_back(QStringLiteral("CalcularTotales(%1,%2)").arg(a).arg(b));
  }
  void InicializaGrids() override { registro->llamadas.push_back("InicializaGrids"); }
  void MediosPagoDefault() override { registro->llamadas.push_back("MediosPagoDefault"); }
  // Works out the total from what it was handed, as the window does.
  void ObtieneTotales(bool& e) override {
    registro->llamadas.push_back(QStringLiteral("ObtieneTotales(%1)").arg(e));
    pTotal = pNetoGravado + pNetoNoGravado + pImporteIVA + pImporteIVA2 + pImporteIVA3 + pImporteIVARec +
             pImpuestoInterno + pimpuestoITC + pPercepcionIVA + pPercepcionIBrutos;
    if (operador) operador(*this);
  }
  void setTabVisible(int tab, bool v) override {
    registro->llamadas.push_back(QStringLiteral("Tab%1=%2").arg(tab).arg(v));
  }

  std::shared_ptr<RegistroVentana> registro;
  std::function<void(VentanaFalsa&)> operador;
};

// A fixture-friendly bundle: the fake environment, the last window created, and a factory.
struct Banco {
  EntornoFalso entorno;
  VentanaFalsa* ventana = nullptr;  // the last created; check registro->destruida first
  std::shared_ptr<RegistroVentana> registro;
  int ventanasCreadas = 0;
  std::function<void(VentanaFalsa&)> operador;  // given to each window created

  CreaVentanaTotales fabrica() {
    return [this] {
      registro = std::make_shared<RegistroVentana>();
      auto v = std::make_unique<VentanaFalsa>(registro);
      v->operador = operador;
      ventana = v.get();
      ++ventanasCreadas;
      return v;
    };
  }
  std::unique_ptr<clsTotales> crea() { return std::make_unique<clsTotales>(entorno, fabrica()); }
};

using Celdas = std::vector<std::pair<int, QString>>;

// A grid with a caption row and one line per entry.
inline ui::FlexGrid grilla(int cols, const std::vector<Celdas>& lineas) {
  ui::FlexGrid g(static_cast<int>(lineas.size()) + 1, cols);
  for (size_t i = 0; i < lineas.size(); ++i)
    for (const auto& [c, t] : lineas[i]) g.setTextMatrix(static_cast<int>(i) + 1, c, t);
  return g;
}

namespace CA = common::ColArticulo;
namespace CT = common::ColTarea;
namespace CO = common::ColOtroConcepto;

// An article line: code, quantity, net unit price, unit price shown, rate; more cells added.
inline Celdas articulo(const QString& cant, const QString& precio, const QString& unitario,
                       const QString& iva, Celdas mas = {}) {
  Celdas c{{CA::IdArticulo, QStringLiteral("ART")}, {CA::Cant, cant}, {CA::AuxPrecioSinIVA, precio},
           {CA::Importe, unitario}, {CA::IVA, iva}};
  c.insert(c.end(), mas.begin(), mas.end());
  return c;
}

inline Celdas tarea(const QString& horas, const QString& precioHora, Celdas mas = {}) {
  Celdas c{{CT::Codigo, QStringLiteral("T1")}, {CT::Cantidad, horas}, {CT::ImporteSinIVA, precioHora}};
  c.insert(c.end(), mas.begin(), mas.end());
  return c;
}

inline Celdas otro(const QString& importe, Celdas mas = {}) {
  Celdas c{{CO::Detalle, QStringLiteral("Flete")}, {CO::ImporteSIva, importe}};
  c.insert(c.end(), mas.begin(), mas.end());
  return c;
}

inline rt::Money M(const char* plain) {
  // Plain decimal with a point, for readable expectations.
  return rt::Money::fromDouble(QString::fromLatin1(plain).toDouble());
}

// Pins es-AR and two amount decimals for the formatted cells.
class TotalesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::setRegional(rt::Regional::esAR());
    common::formatoSettings().CantidadDecimales = QStringLiteral("2");
  }
  void TearDown() override { common::formatoSettings().CantidadDecimales = QStringLiteral(" "); }
  Banco b;
};

}  // namespace totals::test
