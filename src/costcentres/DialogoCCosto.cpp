// Least form of the confirmation window until it lands: a dialog that loads nothing, so no
// line gets rows and nothing is shown.
#include "costcentres/DialogoCCosto.h"

namespace costcentres {

namespace {

class SinDialogo : public DialogoCCosto {
 public:
  bool CargarCcostos(QString&, rt::Money, QString&, QString&) override { return false; }
  bool HayCCostos() const override { return false; }
  void Titulo(const QString&) override {}
  bool Pideconfirmacion() override { return false; }
  void MuestraModal() override {}
  bool Cancelado() const override { return false; }
  void setCancelado(bool) override {}
  QString SCriptCCosto(const QString&, QString&, const QString&, const QString&, const QString&, const QString&,
                       const QString&) override {
    return QString();
  }
};

}  // namespace

FabricaDialogoCCosto FabricaConfirmaCCosto() {
  return [] { return std::unique_ptr<DialogoCCosto>(std::make_unique<SinDialogo>()); };
}

}  // namespace costcentres
