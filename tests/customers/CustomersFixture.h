#pragma once
// The occasional-customer tests' session: the main and statistics connections open on one
// temporary SQLite database with the test's rows (every text sent recorded), the chart of
// accounts 1-1-1-0-0-0 unless the rows say otherwise, VAT conditions, provinces, postal codes
// and document types as tables of the shared schema keep them, and no box left unexpected.

#include "data/Session.h"
#include "data/SettingsFixture.h"
#include "support/ScriptedDialogs.h"

namespace customerstest {

inline QString cfg(const QString& clave, const QString& valor) { return settingstest::fila(clave, valor); }

inline const QString kTablas = QStringLiteral(
    "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   1', 'RESPONSABLE INSCRIPTO')\n"
    "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   3', 'CONSUMIDOR FINAL')\n"
    "INSERT INTO TA_CONDIVA (CODIGO, Descripcion) VALUES ('   4', 'EXENTO')\n"
    "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('1', 'C.U.I.T.')\n"
    "INSERT INTO TA_TIPODOCUMENTO (Codigo, Descripcion) VALUES ('3', 'D.N.I.')\n"
    "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   1', 'BUENOS AIRES')\n"
    "INSERT INTO TA_ESTADOS (CODIGO, Descripcion) VALUES ('   2', 'Entre Ríos')\n"
    "INSERT INTO TA_CODIGOSPOSTALES (cp, LOCALIDAD, idProvincia) VALUES ('3100', 'Parana', '   2')\n");

inline QString digitos(int a, int b, int c, int d, int e, int f) {
  const char* claves[] = {"Digitos_Capitulo", "Digitos_SubCapitulo", "Digitos_Rubro", "Digitos_SubRubro", "Digitos_Cuenta",
                          "Digitos_SubCuenta"};
  const int v[] = {a, b, c, d, e, f};
  QString r;
  for (int i = 0; i < 6; ++i) r += cfg(QLatin1String(claves[i]), QString::number(v[i]));
  return r;
}

struct Sesion : settingstest::SesionPrueba {
  explicit Sesion(const QString& filas = QString(), bool chart = true)
      : SesionPrueba(kTablas + (chart ? digitos(1, 1, 1, 0, 0, 0) : QString()) + filas) {
    estadisticas = settingstest::abre(data::gDBEstadisticas(), db);
  }
  std::shared_ptr<dbtest::EngineScript> estadisticas;
  testsupport::ScriptedDialogs dialogs;
};

}  // namespace customerstest
