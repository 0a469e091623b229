// The account's active alerts in one box, or none.
#include "customers/Alertas.h"

#include "customers/CustomersFixture.h"

#include <gtest/gtest.h>

namespace alertas_test {
using namespace customerstest;

// Each case opens its own session, so the alerts of one cannot show up in the next. The null case
// fixes that a row counts even when its Mensaje is NULL: the box still appears, with the heading
// and its line break and nothing after them.
TEST(AlertasCliente, SoloLasActivasDeLaCuentaEnUnaCaja) {
  const struct {
    const char* nombre;
    QString filas;
    QString caja;  // empty: no box
  } casos[] = {
      {"sin filas", QString(), QString()},
      {"inactivas u otra cuenta",
       QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('C1', 0, 'Vieja')\n"
                      "INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('C2', 1, 'Otra')\n"),
       QString()},
      {"dos activas",
       QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('C1', 1, 'Atrasado')\n"
                      "INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('C1', 1, 'Llamar')\n"),
       QStringLiteral("El cliente tiene alertas : \r\nAtrasado\r\nLlamar")},
      {"mensaje nulo", QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('C1', 1, NULL)\n"),
       QStringLiteral("El cliente tiene alertas : \r\n")},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Sesion s(c.filas);
    // The box is announced before the call because the call itself raises it. For the cases
    // without a caja nothing is announced, so a box shown there would be an unexpected one.
    if (!c.caja.isEmpty()) s.dialogs.expectMsgBox().prompt(c.caja).style(ui::vbInformation).title(QStringLiteral("Aviso"));
    customers::MuestraAlertasCliente(QStringLiteral("C1"));
    EXPECT_EQ(s.dialogs.remaining(), 0);
  }
}

// The row stores O'Brien, its quote doubled only for the INSERT, while the call gets the plain
// name. The alert is found only if the lookup treats the quote as part of the value.
TEST(AlertasCliente, LaComillaDeLaCuentaNoCambiaLaConsulta) {
  Sesion s(QStringLiteral("INSERT INTO MV_ALERTA (CUENTA, ACTIVO, Mensaje) VALUES ('O''Brien', 1, 'Llamar')\n"));
  s.dialogs.expectMsgBox().prompt(QStringLiteral("El cliente tiene alertas : \r\nLlamar"));
  customers::MuestraAlertasCliente(QStringLiteral("O'Brien"));
  EXPECT_EQ(s.dialogs.remaining(), 0);
}
}  // namespace alertas_test
