#pragma once
// The voucher's article lines (V_MV_CPTEINSUMOS) and the updates of the source voucher's lines
// they were loaded from, built from the article grid's store and a plain copy of what the form
// holds at the save (DatosLineas), so that the rows and their statements are tested without a
// window. Nothing here runs a statement.

#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace voucher {

struct DatosLineas {
  // What the save passes.
  QString TC;              // fitted to 4
  QString SucNroLetra;
  QString CondIVA;
  QString AP_SucNroLetra;  // the source voucher
  QString AP_TC;           // its type, fitted to 4 as stored
  // The form at the save.
  QString FNTC;            // the voucher's base type
  QString IdListaCabecera; // the header's price-list box
  rt::Money ProporcionalPercep;
  // Settings, modes and session.
  int LenDescripcion = 100;
  bool Maderera = false;
  QString UnidadBL;
  double PIVA = 0;
  bool RobaIvaProforma = false;
  bool FacturacionPedidosGorve = false;
  bool FacturaNPPreparadas = false;
  bool DevolucionEnComodato = false;
  QString IdCaja;
  // The line amounts of the pricing, by grid row and the perception share.
  std::function<rt::Money(int Fila, rt::Money Proporcional)> ImporteLinea;
  std::function<rt::Money(int Fila, rt::Money Proporcional)> ImporteBruto;
};

// Every grid line with a code: its INSERT, then its source-voucher updates, appended to
// ListaDeSentencias in grid order.
void AgregaSentenciasLineas(QStringList& ListaDeSentencias, const ui::FlexGrid& Grilla, const DatosLineas& d);

// The line's lots each once, in the order first met (letter case ignored), with the sum of their
// quantities, as two "|" lists; both empty for a line that manages neither lots nor series and
// has no lot list.
void AgrupaLotesFila(const ui::FlexGrid& Grilla, int Fila, QString& Lotes, QString& Cantidades);

}  // namespace voucher
