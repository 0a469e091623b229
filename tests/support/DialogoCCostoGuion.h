#pragma once
// A cost-centre dialog that answers as the test says, for the distribution's and the save's
// tests: per account the cost centres and percentages it "loads", whether it asks for
// confirmation, and the line (1-based, in load order) on which the operator cancels. Its rows
// are written by the one row builder, the currency fitted to 4, each amount the line's share at two decimals, the
// sequence counted as the real dialog counts it. Everything asked is recorded in the script.

#include "costcentres/DialogoCCosto.h"
#include "costcentres/EstadoCCosto.h"
#include "costcentres/SentenciasCCosto.h"
#include "platform/helper/ClsUtiles.h"

#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVector>

#include <memory>

namespace testsupport {

struct GuionCCosto {
  QMap<QString, QVector<QPair<QString, double>>> centros;  // account -> (code, percentage)
  bool pide = false;          // Pideconfirmacion's answer
  int cancelaEn = 0;          // the line whose dialog is cancelled; 0: none
  int cargas = 0;             // lines loaded so far
  QStringList titulos, cargadas, actuales;
  QVector<int> secuencias;    // the counter while each line's rows were written
  int mostrados = 0;

  costcentres::FabricaDialogoCCosto fabrica();
};

class DialogoCCostoGuion : public costcentres::DialogoCCosto {
 public:
  explicit DialogoCCostoGuion(GuionCCosto& g) : g_(g) {}
  bool CargarCcostos(QString& Cuenta, rt::Money Importe, QString&, QString& CCostoActual) override {
    linea_ = ++g_.cargas;
    cuenta_ = Cuenta;
    importe_ = Importe;
    g_.cargadas << Cuenta;
    g_.actuales << CCostoActual;
    hay_ = g_.centros.contains(Cuenta.trimmed());
    return hay_;
  }
  bool HayCCostos() const override { return hay_; }
  void Titulo(const QString& t) override { g_.titulos << t; }
  bool Pideconfirmacion() override { return g_.pide; }
  void MuestraModal() override {
    ++g_.mostrados;
    cancelado_ = g_.cancelaEn == linea_;
  }
  bool Cancelado() const override { return cancelado_; }
  void setCancelado(bool c) override { cancelado_ = c; }
  QString SCriptCCosto(const QString& Periodo, QString& NumeroAsiento, const QString& DH, const QString& TipoReg,
                       const QString& Moneda, const QString& fecha, const QString& Secuencia) override {
    QString r;
    for (const auto& c : g_.centros.value(cuenta_.trimmed())) {
      int16_t& n = costcentres::estadoCCosto().gSecuenciaCCosto;
      if (n != -1) ++n;
      const costcentres::FilaCCosto f{Periodo, NumeroAsiento, DH, TipoReg, helper::utiles().AjustaCodigo(Moneda, 4), fecha, cuenta_, Secuencia,
                                      c.first, rt::Value(c.second),
                                      rt::Value((importe_ * (c.second / 100)).rounded(2))};
      r.prepend(costcentres::InsertCCosto(f) + QStringLiteral("\r\n"));
    }
    g_.secuencias << costcentres::estadoCCosto().gSecuenciaCCosto;
    return r;
  }

 private:
  GuionCCosto& g_;
  int linea_ = 0;
  QString cuenta_;
  rt::Money importe_;
  bool hay_ = false, cancelado_ = false;
};

inline costcentres::FabricaDialogoCCosto GuionCCosto::fabrica() {
  return [this] { return std::unique_ptr<costcentres::DialogoCCosto>(std::make_unique<DialogoCCostoGuion>(*this)); };
}

}  // namespace testsupport
