// Least forms of the save transaction's neighbours (mutual-society items and bonuses) until
// their subsystems land.
#include "voucher/services/Servicios.h"

namespace voucher {

QString Servicios::ActualizaMutualesFacturadas(const QString&) { return QString(); }

void Servicios::GeneraAsientoMutuales(QStringList&) {}

QString Servicios::ActualizaBonosNC(const QString&) { return QString(); }

QString Servicios::ActualizaTareasFacturadas(const QString&) { return QString(); }

QString Servicios::ActualizaAplicacionOtrosConceptos(const QString&) { return QString(); }

}  // namespace voucher
