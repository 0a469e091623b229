#pragma once
// What the fiscal module's tests share: device records built field by field, the device files
// written in the program folder, and the simulator's in-process controls installed as the
// controls of the fiscal window, with their journal read per control.

#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"
#include "fiscal/Registros.h"

#include "Frentes.h"
#include "Nucleo.h"

#include "data/Session.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Paths.h"

#include <QFile>
#include <QStringList>

#include <utility>
#include <vector>

namespace apoyo {

using Valores = std::vector<std::pair<QString, QByteArray>>;

// A record of `largo` bytes, every field padded with `relleno`, the named fields set (raw bytes).
template <typename Registro>
QByteArray registro(const std::vector<fiscal::CampoFijo<Registro>>& campos, int largo, const Valores& valores,
                    char relleno = ' ') {
  QByteArray r(largo, relleno);
  for (const auto& [nombre, valor] : valores)
    for (const auto& c : campos)
      if (nombre == QLatin1String(c.nombre)) r.replace(c.offset, c.ancho, valor.left(c.ancho).leftJustified(c.ancho, relleno));
  return r;
}

inline QByteArray impresora(const Valores& v, char relleno = ' ') {
  return registro(fiscal::camposImpresoraFiscal(), fiscal::kLargoRegistroImpresora, v, relleno);
}
inline QByteArray comandera(const Valores& v, char relleno = ' ') {
  return registro(fiscal::camposComandera(), fiscal::kLargoRegistroComandera, v, relleno);
}
inline QByteArray clave() { return rt::toCp1252(fiscal::ClaveEstacion()); }

inline void escribe(const QString& nombre, const QByteArray& datos) {
  for (const QString& otro : {QStringLiteral("Printers.Fis"), QStringLiteral("PRINTERS.FIS"), QStringLiteral("Comanderas.cfg")})
    if (otro.compare(nombre, Qt::CaseInsensitive) == 0) QFile::remove(rt::programFolder() + QLatin1Char('/') + otro);
  QFile f(rt::programFolder() + QLatin1Char('/') + nombre);
  f.open(QIODevice::WriteOnly | QIODevice::Truncate);
  f.write(datos);
}

// The simulator's in-process controls installed as the controls of the fiscal window, the
// session kept (a voucher form's test); the window is released at both ends.
struct SimuladorInstalado {
  simfiscal::Nucleo nucleo;
  fiscal::InstalaControles instala{[this] {
    return fiscal::Controles{simfiscal::primeraLocal(nucleo), simfiscal::segundaLocal(nucleo)};
  }};
  SimuladorInstalado() { fiscal::liberaPRNFiscal(); }
  ~SimuladorInstalado() { fiscal::liberaPRNFiscal(); }

  // The calls one control received: "id Nombre(arg, arg)".
  QStringList de(const char* control) const {
    QStringList r;
    for (const simfiscal::Llamada& l : nucleo.diario())
      if (l.frente == QLatin1String(control))
        r << QString::number(l.id) + QLatin1Char(' ') + l.nombre +
                 (l.argumentos.isEmpty() ? QString() : QLatin1Char('(') + l.argumentos.join(QStringLiteral(", ")) + QLatin1Char(')'));
    return r;
  }
  int cuenta(const char* control, const QString& nombre) const {
    int n = 0;
    for (const simfiscal::Llamada& l : nucleo.diario()) n += l.frente == QLatin1String(control) && l.nombre == nombre;
    return n;
  }
};

// The same on a fresh session.
struct ConSimulador : SimuladorInstalado {
  ConSimulador() { data::Session::reset(); }
};

// This workstation's Printers.Fis record with the model (port COM1), written in the program
// folder: what the voucher form's load finds.
inline void registraEstacion(const char* modelo, const char* direccion = "") {
  escribe(QStringLiteral("Printers.Fis"),
          impresora({{"Estacion", clave()}, {"Modelo", modelo}, {"Puerto", "COM1"}, {"DireccionIP", direccion}}));
}

}  // namespace apoyo
