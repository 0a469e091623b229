#include "fiscal/PRNFiscal.h"

#include "fiscal/EstadoFiscal.h"

#include "platform/fiscal/DriverRed.h"
#include "platform/fiscal/DriverSerie.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"

#include <QDialog>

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

QDialog& PRNFiscal::ventana() {
  if (!ventana_) {
    ventana_ = std::make_unique<QDialog>(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                      Qt::WindowCloseButtonHint);
    ventana_->setObjectName(QStringLiteral("PRNFiscal"));
    ventana_->setWindowTitle(QStringLiteral("Utilidades para Controlador Fiscal"));
    ventana_->setFixedSize(rt::twipsToPixels(QSize(3495, 1395)));
  }
  return *ventana_;
}

PRNFiscal& prnFiscal() {
  EstadoFiscal& e = estadoFiscal();
  if (!e.prn) e.prn = std::make_shared<PRNFiscal>();
  return *e.prn;
}

void liberaPRNFiscal() { estadoFiscal().prn.reset(); }

}  // namespace fiscal
