// The sending window's two lookups over the demo contacts, as the operator uses the list: the
// WhatsApp number from the contacts of the window's account (the mobile, else the telephone; an
// account with an apostrophe lists its own), and the e-mail recipients picked with check boxes
// ("Seleccion Multiple" for several); each cancelled empties its field.
#include "EnvioFixture.h"
#include "lookup/Lib_FrmCons3.h"
#include "platform/ui/WidgetRegistry.h"
#include "sending/EstadoEnvio.h"
#include "sending/FrmEnviar.h"

#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace consultasenviar_test {
using namespace enviotest;
using namespace sending;

namespace {

// The list's row showing that text in any column.
QTreeWidgetItem* filaDe(lookup::Lib_FrmCons3& f, const QString& texto) {
  for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem* fila = f.ListView1->topLevelItem(i);
    for (int c = 0; c < fila->columnCount(); ++c)
      if (fila->text(c).trimmed() == texto) return fila;
  }
  return nullptr;
}

QStringList filas(lookup::Lib_FrmCons3& f, int columna) {
  QStringList r;
  for (int i = 0; i < f.ListView1->topLevelItemCount(); ++i) r << f.ListView1->topLevelItem(i)->text(columna).trimmed();
  return r;
}

// Contacts of an account whose code holds an apostrophe: one with a telephone only, one with
// neither number, one with an e-mail address.
const QString kContactos = QStringLiteral(
    "INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, CELULAR, TELEFONO, email) VALUES ('Ana Fijo', '  ', '4444-5555', NULL)\n"
    "INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, CELULAR, TELEFONO, email) VALUES ('Beto Nada', NULL, NULL, NULL)\n"
    "INSERT INTO MA_CONTACTOS (Nombre_y_Apellido, CELULAR, TELEFONO, email) VALUES ('Carla Mail', NULL, NULL, 'carla@example.com')\n"
    "INSERT INTO MA_CONTACTOS_CUENTAS (IDCONTACTO, CUENTA) SELECT IdContacto, 'O''C1' FROM MA_CONTACTOS "
    "WHERE Nombre_y_Apellido IN ('Ana Fijo', 'Beto Nada', 'Carla Mail')\n");

TEST(ConsultarContacto, ElCelularOElTelefonoDelContactoDeLaCuenta) {
  struct Caso {
    const char* cuenta;
    const char* elige;  // nullptr: the lookup is cancelled
    const char* numero;
    QStringList lista;  // the names the list shows
  };
  const Caso casos[] = {
      {"C0001", "Juan Perez", "11 2345-6789", {"Juan Perez", "Maria O'Connor"}},
      {"O'C1", "Ana Fijo", "4444-5555", {"Ana Fijo", "Beto Nada", "Carla Mail"}},
      {"O'C1", "Beto Nada", "", {"Ana Fijo", "Beto Nada", "Carla Mail"}},
      {"C0001", nullptr, "", {"Juan Perez", "Maria O'Connor"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.elige ? c.elige : "cancelada");
    Sesion s(kContactos, true);
    FrmEnviar v;
    v.Carga();
    v.Cuenta = QString::fromUtf8(c.cuenta);
    auto* numero = ui::WidgetRegistry::of(&v).as<QLineEdit>(QStringLiteral("txtParaWhatsapp"));
    numero->setText(QStringLiteral("anterior"));
    QStringList mostradas;
    s.dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& d) {
      auto& lista = static_cast<lookup::Lib_FrmCons3&>(d);
      mostradas = filas(lista, 0);
      if (!c.elige) {
        lista.cmdCancelar_Click();
        return;
      }
      QTreeWidgetItem* fila = filaDe(lista, QString::fromUtf8(c.elige));
      ASSERT_NE(fila, nullptr);
      lista.ListView1->setCurrentItem(fila);
      fila->setSelected(true);
      lista.CmdAceptar_Click();
    });
    v.cmdConsultarContacto_Click();
    EXPECT_EQ(mostradas, c.lista);
    EXPECT_EQ(numero->text(), QString::fromUtf8(c.numero));
    EXPECT_EQ(s.dialogos.remaining(), 0);
  }
}

TEST(ConsultarMail, UnoSeMuestraVariosSonSeleccionMultiple) {
  struct Caso {
    QStringList marca;  // empty: the lookup is cancelled
    const char* para;
    QStringList lista;  // ListaDestinatarios afterwards
  };
  const QStringList previa{QStringLiteral("previa@example.com")};
  const Caso casos[] = {
      {{QStringLiteral("compras@example.com")}, "compras@example.com", {QStringLiteral("compras@example.com")}},
      {{QStringLiteral("jperez@example.com"), QStringLiteral("compras@example.com"), QStringLiteral("carla@example.com")},
       "Seleccion Multiple",
       {QStringLiteral("jperez@example.com"), QStringLiteral("compras@example.com"), QStringLiteral("carla@example.com")}},
      {{}, "", previa},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.para);
    Sesion s(kContactos, true);
    FrmEnviar v;
    v.Carga();
    v.Para()->setText(QStringLiteral("anterior@example.com"));
    estadoEnvio().ListaDestinatarios = previa;
    s.dialogos.expectModal().form(QStringLiteral("Lib_FrmCons3")).drive([&](QDialog& d) {
      auto& lista = static_cast<lookup::Lib_FrmCons3&>(d);
      if (c.marca.isEmpty()) {
        lista.cmdCancelar_Click();
        return;
      }
      for (const QString& m : c.marca) {
        QTreeWidgetItem* fila = filaDe(lista, m);
        ASSERT_NE(fila, nullptr) << m.toStdString();
        fila->setCheckState(0, Qt::Checked);
      }
      lista.CmdAceptar_Click();
    });
    v.CmdConsultar_Click();
    EXPECT_EQ(v.Para()->text(), QString::fromUtf8(c.para));
    // Every address ticked, once (in the list's order, which the ticks do not decide).
    QStringList esperada = c.lista, obtenida = estadoEnvio().ListaDestinatarios;
    esperada.sort();
    obtenida.sort();
    EXPECT_EQ(obtenida, esperada);
    EXPECT_EQ(s.dialogos.remaining(), 0);
  }
}

}  // namespace
}  // namespace consultasenviar_test
