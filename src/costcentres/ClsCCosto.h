#pragma once
// The cost-centre side of an accounting entry. On the save's road, HayCuentasCC keeps the entry
// lines of the save's statement list whose account uses cost centres (rows in MA_CUENTASCCOSTO,
// or a distribution table in MA_CUENTAS.CC_DIST) and SCriptCCosto has a fresh dialog per kept
// line load, confirm (where the account asks) and write that line's MV_ASIENTOSCCOSTO rows;
// "CANCELADO" when the operator cancelled any line. Without a statement list: HayCuentasCC2
// keeps one line given as "|"-separated text (entry number and sequence as placeholders),
// ActualizaHayCuentasCC2 puts the real ones in, LeeCCosto copies an entry line's stored rows
// under a new entry and SCriptCCosto2 writes the kept lines' own cost centres.
//
// Every call that reads lines starts a new set. Nothing is trapped: database errors are handled
// inside DB_Dll, anything else (a bad line text, a null stored amount, a list or a set of lines
// beyond 32767) reaches the caller.

#include "costcentres/DialogoCCosto.h"

#include "platform/runtime/Money.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace costcentres {

struct LineaCCosto {
  QString Cuenta;
  QString CCosto;  // set only by LeeCCosto
  float Porcentaje = 0;
  rt::Money Importe;
  QString Periodo, NumeroAsiento, DebeHaber, TipoReg, Moneda, Fecha, TC, Sucursal, Numero, Letra, Secuencia;
};

class ClsCCosto {
 public:
  explicit ClsCCosto(FabricaDialogoCCosto Fabrica);

  bool HayCuentasCC(const QStringList& ListaDeSentencias);
  QString SCriptCCosto(bool NumerarSecuencia, const QString& CCostoActual);

  bool HayCuentasCC2(QString& LineaVariables, const QString& CCostoActual);
  QString ActualizaHayCuentasCC2(QString& sTmp, const QString& Asiento);
  QString LeeCCosto(const QString& Periodo, const QString& Mes, const QString& Asiento, const QString& Cuenta,
                    const QString& Secuencia, const QString& TipoReg, const QString& TC, const QString& Suc,
                    const QString& Nro, const QString& Letra, const QString& NewNroAsiento,
                    const QString& NewPeriodo, bool BuscaSinSecuencia);
  QString SCriptCCosto2();

  // mLineas: element 0 is always there and never used; the kept lines are 1 to n.
  const QVector<LineaCCosto>& Lineas() const { return mLineas; }

 private:
  void nuevasLineas();
  void agrega(LineaCCosto l);
  static bool usaCentros(const QString& Cuenta, bool SinRecortar);

  QVector<LineaCCosto> mLineas;
  FabricaDialogoCCosto fabrica_;
};

}  // namespace costcentres
