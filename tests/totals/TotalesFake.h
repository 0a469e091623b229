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

  struct Error {
    long numero;
    QString rutina;
  };
  QHash<QString, QString> cuits;  // business unit -> Cuit
  QHash<QString, bool> tareas;    // task code -> Exento
  std::function<int(const rt::RuntimeError&, const QString&)> alFallar;
  std::vector<Error> errores;
  int repintados = 0;
  int lecturas = 0;

 private:
  QHash<QString, QString> settings_;
};

class VentanaFalsa : public VentanaTotales {
 public:
  void setApTC(const QString& tc) override { apTC = tc; }
  void setApCpte(const QString& c) override { apCpte = c; }
  QString pCondicionIVA() const override { return condicion; }
  void setPCondicionIVA(const QString& c) override { condicion = c; }
  QString apTC, apCpte, condicion;
};

// A fixture-friendly bundle: the fake environment, the last window created, and a factory.
struct Banco {
  EntornoFalso entorno;
  VentanaFalsa* ventana = nullptr;
  int ventanasCreadas = 0;

  CreaVentanaTotales fabrica() {
    return [this] {
      auto v = std::make_unique<VentanaFalsa>();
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
