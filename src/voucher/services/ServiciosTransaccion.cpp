// Least forms of the save transaction's neighbours (electronic invoicing, mutual-society items
// and bonuses, printing) until their subsystems land.
#include "voucher/services/Servicios.h"

namespace voucher {

bool Servicios::FEExisteCpte(const QString&, const QString&) { return false; }

void Servicios::PreparaFCElectronica(QString& Sentencias, QString& Mensaje) {
  Sentencias.clear();
  Mensaje = QStringLiteral("No hay servicio de autorizacion electronica configurado");
}

void Servicios::CorrigeDuplicado() {}

QString Servicios::ActualizaMutualesFacturadas(const QString&) { return QString(); }

void Servicios::GeneraAsientoMutuales(QStringList&) {}

QString Servicios::ActualizaBonosNC(const QString&) { return QString(); }

QString Servicios::ActualizaTareasFacturadas(const QString&) { return QString(); }

QString Servicios::ActualizaAplicacionOtrosConceptos(const QString&) { return QString(); }

void Servicios::ImprimirCpte(const QString&, const QString&, const QString&, const QString&) {}

}  // namespace voucher
