#pragma once
// How the balance detail reprints a row on screen. The customers library sits below printing,
// so the voucher form hands it this seam; the program's implementation runs the print rows'
// builders and the voucher print with the arguments given here, tests record the calls.

#include <QString>
#include <QStringList>

namespace customers {

class Reimpresion {
 public:
  virtual ~Reimpresion() = default;
  // A receipt's print rows; Formulas comes back with the report's formulas.
  virtual void GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                                 const QString& Letra, const QString& Cuenta, QStringList& Formulas,
                                                 long CopiasPorPagina, long ItemsPorPagina) = 0;
  // A voucher's print rows: one voucher, no range, no lists, no task.
  virtual void GeneraAuxiliarComprobante(const QString& TC, const QString& Sucursal, const QString& Numero,
                                         const QString& Letra, const QString& IdComplemento,
                                         int LineasSeparacion) = 0;
  // The print itself; Destino 0 is the screen preview.
  virtual void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                                   const QStringList& FormulasAdicionales, int Destino) = 0;
};

}  // namespace customers
