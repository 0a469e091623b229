#include "lookup/MV_VENTAS.h"

#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/runtime/Conversions.h"

#include <QComboBox>

namespace lookup {

void DescomponeLista(const QString& Texto, QStringList& Lista) {
  common::StepRunner paso(QStringLiteral("Cuenta_Series_Y_Lotes%"), 18,
                          [](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            return data::gDB().TratamientoErrores(e, botones, rutina);
                          });
  paso.ejecuta([&] {
    QString resto;
    paso([&] { Lista = QStringList{QString()}; });
    paso([&] {
      resto = Texto.trimmed();
      if (resto.startsWith(QLatin1Char('|'))) resto.remove(0, 1);
    });
    // Each item goes into the last element, and the list grows by one.
    auto agrega = [&](const QString& item) {
      Lista.last() = item.trimmed();
      Lista.append(QString());
    };
    if (!resto.contains(QLatin1Char('|'))) {
      if (!resto.isEmpty()) paso([&] { agrega(resto); });
      return;
    }
    for (;;) {
      bool fin = false;
      const QString antes = resto;
      paso([&] {
        const int p = resto.indexOf(QLatin1Char('|'));
        agrega(resto.left(p));
        resto = resto.mid(p + 1);
        if (resto.trimmed().isEmpty()) {
          fin = true;
        } else if (!resto.contains(QLatin1Char('|'))) {
          agrega(resto);
          fin = true;
        }
      });
      // A step passed over without taking an item would start again where it was.
      if (fin || resto == antes) return;
    }
  });
}

void SeleccionaEnCombo(QComboBox& Combo, const QString& Valor, bool TextoCompleto, int32_t Largo) {
  const QString buscado = Valor.trimmed();
  for (int i = 0; i < Combo.count(); ++i) {
    const QString entrada = Combo.itemText(i);
    const QString comparado = TextoCompleto ? entrada.trimmed() : rt::Right(entrada, Largo).trimmed();
    if (comparado.compare(buscado, Qt::CaseInsensitive) == 0) {
      Combo.setCurrentIndex(i);
      return;
    }
  }
}

void ConsultaDeRubroTipoProveedorArticulos(QString&, QString&) {}
void ConsultaDeRubroTipoProveedorArticulos(QString&, QString&, QString&) {}

}  // namespace lookup
