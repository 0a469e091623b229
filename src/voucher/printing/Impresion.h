#pragma once
// The print of a saved voucher from the voucher form: after the save's commit (ImprimirCpte: the
// voucher, unless the form works as the electronic point of sale, its default destination is the
// fiscal controller or the print toggle is up; then the receipt of a counted sale) and from the
// save action for electronic vouchers. Each print is two calls: the print rows
// (Acciones::GeneraAuxiliarComprobantes, or the receipt's rows) and the print itself. Tests put
// their own object in place to see what is printed.

#include "voucher/Subsistema.h"

#include <QString>
#include <QStringList>
#include <cstdint>

namespace voucher {

class Impresion : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // `SucNroLetra` the saved voucher's 13 characters; `AstSuc`, `AstNro`, `AstLetra` the
  // collection voucher the save made with a counted sale, whose receipt prints with the
  // collection's own type (the save's TCCobranza: "CBFP" for "FP" and "NCFP", else "CBCT").
  // Every step runs even when an earlier one failed.
  virtual void ImprimirCpte(const QString& SucNroLetra, const QString& AstSuc, const QString& AstNro,
                            const QString& AstLetra);

  // The saved voucher's rows and print between the two status texts. A voucher whose rows could
  // not all be written is not printed: the operator is told once, naming it and the step.
  void ImprimeComprobante(const QString& TC, const QString& SucNroLetra, QStringList& Orden, QStringList& Formulas,
                          const QString& TextoInicio, const QString& TextoFin);

  // The printing library's print and the receipt's rows.
  virtual void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                                   const QString& Reporte, QStringList& OrdenReporte, QString& FormulaSeleccion,
                                   QStringList& FormulasAdicionales, int16_t& Destino, bool SinFiltroComprobante,
                                   const QString& FechaAsiento, const QString& OpcionReporte, bool& EsContable,
                                   bool UnaCopia);
  virtual void GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                                 const QString& Letra, const QString& Cuenta, QStringList& Formulas,
                                                 long CopiasPorPagina, long ItemsPorPagina);

  // The separator rows between sections: the leading number of "LineasSeparacionCapitulos"
  // rounded, 3 when that gives 0.
  static int16_t LineasSeparacion();
};

}  // namespace voucher
