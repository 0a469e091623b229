#pragma once
// The set-up of this workstation's fiscal controller and the small services around it.
//
// AsignarCom gives HASAR1 the record's port, model code and speed and starts it, or connects
// hasarkv for a second-generation model; an error goes to the error dialog (Retry repeats the
// step, Cancel leaves with gErrorControlador -1). CierraControladorFiscal releases HASAR1
// before a new set-up. RecuperaControladorFiscal asks the operator to switch an unresponsive
// controller off. MuestraUtilidadesFiscal shows the utilities window and releases it.

#include <QString>

namespace fiscal {

void AsignarCom();
void CierraControladorFiscal();
// The text upper-cased (in place) and reduced to the characters of codes 32 to 90 of the
// workstation's code page; returns the reduced text.
QString SanitizaTextoFiscal(QString& Texto);
// Always false.
bool RecuperaControladorFiscal();
void MuestraUtilidadesFiscal();

// The model code of a first-generation set-up (8 for the models that take a speed, else 2)
// and whether the speed is set.
int32_t CodigoModelo(const QString& Modelo, bool& ConVelocidad);

}  // namespace fiscal
