#include "fiscal/PRNFiscal.h"

#include "fiscal/EstadoFiscal.h"

#include "platform/fiscal/DriverRed.h"
#include "platform/fiscal/DriverSerie.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"

namespace fiscal {

namespace {

Controles controlesReales() {
  return {std::make_unique<controlador::DriverSerie>(), std::make_unique<controlador::DriverRed>()};
}

FabricaControles& fabrica() {
  static FabricaControles f = controlesReales;
  return f;
}

}  // namespace

InstalaControles::InstalaControles(FabricaControles f) : anterior_(std::move(fabrica())) { fabrica() = std::move(f); }
InstalaControles::~InstalaControles() { fabrica() = std::move(anterior_); }

PRNFiscal::PRNFiscal() {
  Controles c = fabrica()();
  HASAR1_ = std::move(c.primera);
  hasarkv_ = std::move(c.segunda);
}

PRNFiscal::~PRNFiscal() = default;

void PRNFiscal::ConectarKV() {
  const QString direccion = estadoFiscal().gDireccionControlador;
  rt::intentaPaso(
      [&] {
        if (!direccion.isEmpty())
          hasarkv_->Conecta(direccion);
        else
          hasarkv_->Conecta(QStringLiteral("127.0.0.1"), 6000);
      },
      [](rt::RuntimeError& e) { return helper::utiles().MuestraError(e, QStringLiteral("ConectarKV")); });
}

PRNFiscal& prnFiscal() {
  EstadoFiscal& e = estadoFiscal();
  if (!e.prn) e.prn = std::make_shared<PRNFiscal>();
  return *e.prn;
}

void liberaPRNFiscal() { estadoFiscal().prn.reset(); }

}  // namespace fiscal
