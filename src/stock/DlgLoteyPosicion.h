#pragma once
// "Posiciones", the position and lot picking dialog of one article line: every position (and
// lot) of the article with balance in the deposit, in picking order, then the deposit's balance
// without position; the line's earlier picks restored or the request distributed. Returned as a
// "|" list of position "*" quantity ("." as decimal point; the deposit row with an empty
// position) and, for articles with lots, the aligned "|" list of lots; "|" for none.

#include "stock/DlgLotes.h"
#include "stock/PideLotes.h"

namespace stock {

class DlgLoteyPosicion : public DlgLotes, public FrmLoteyPosicion {
 public:
  static constexpr int kColPosicion = 0;
  static constexpr int kColLote = 1;
  static constexpr int kColUnidad = 2;
  static constexpr int kColDisponible = 3;
  static constexpr int kColCantidad = 4;

  explicit DlgLoteyPosicion(QWidget* parent = nullptr);

  bool MostrarForm = false;
  bool EsPosicionYLote = false;
  QString ArticuloDescripcion;

  void CargaDatos() override;
  void MuestraModal() override;
  void CmdAceptar_Click();
  void InicializaGrid();
  void VerificaAnteriores();

 protected:
  void Aceptar() override { CmdAceptar_Click(); }
  double& CantidadPedida() override { return Cantidad1; }
  bool MostrarDialogo() const override { return MostrarForm; }
  bool ColumnaEditable(int Columna) const override { return Columna == kColCantidad; }
  bool ColumnaCantidad(int Columna) const override { return Columna == kColCantidad; }
  QString ReglaCantidad(const QString& Texto) const override;
  void MueveEnter() override;
  bool BotonesEnColumna(int Columna) const override { return Columna == kColCantidad; }
  QString ValorBlanco() const override { return QStringLiteral("0"); }
  bool TieneProponer() const override { return true; }
  QString MensajeFaltante() const override {
    return QStringLiteral("La suma de cantidades informadas es Menor a la cantidad solicitada ");
  }

 private:
  void filasPosicion(bool ConLote);
  void filaDeposito();
  void anteriores();

  int filaDeposito_ = -1;
};

}  // namespace stock
