#pragma once
// "Numeros de Serie", the serial, lot and size-colour dialog of one article line. Entry mode
// (goods coming in): one row per unit, one code typed per row, returned as one "|" list. Picking
// mode (EsConsultaDeSerieLote, goods going out): the article's lots and serials with stock in the
// deposit, less what the voucher's other lines take, with the line's earlier picks restored or a
// distribution proposed; returned as aligned lists of lot keys (lot, character 255, serial) and
// quantities ("." as decimal point). Also accepted without being shown (MostrarForm false).

#include "stock/DlgLotes.h"
#include "stock/PideLotes.h"

namespace stock {

class DlgCargaLotesySeries : public DlgLotes, public FrmCargaLotesySeries {
 public:
  static constexpr int kColLote = 0;
  static constexpr int kColSerie = 1;
  static constexpr int kColStock = 2;
  static constexpr int kColCantidad = 3;

  explicit DlgCargaLotesySeries(QWidget* parent = nullptr);

  bool EsSerieYLote = false;
  QString ArticuloDescripcion;

  void CargaDatos() override;
  void CmdAceptar_Click() override;
  void MuestraModal() override;
  void InicializaGrid();
  void VerificaAnteriores();
  void VerificaExistenciasEnGrilla();

 protected:
  void Aceptar() override { CmdAceptar_Click(); }
  double& CantidadPedida() override { return Cantidad; }
  bool MostrarDialogo() const override { return MostrarForm; }
  bool ColumnaEditable(int Columna) const override;
  bool ColumnaCantidad(int Columna) const override;
  QString ReglaCantidad(const QString& Texto) const override;
  void MueveEnter() override;
  bool BotonesEnColumna(int) const override { return true; }
  QString ValorBlanco() const override { return QString(); }
  bool TieneProponer() const override { return false; }
  QString MensajeFaltante() const override { return QStringLiteral("El Stock es Menor a la cantidad solicitada "); }

 private:
  void leeConfiguracion();
  void anterioresEntrada();
  void anterioresPicking();
  QString claveFila(int Fila) const;
  bool aceptaPicking();
  bool aceptaEntrada();

  bool formatoSerieAsterisco_ = false;
  bool configuracionLeida_ = false;
};

}  // namespace stock
