#pragma once
// The voucher action log V_MV_CPTEACCIONES.
//
// RegistraAccionCpte keeps one entry row ("IN") for the voucher being entered on the voucher
// form: written at its first accepted line (or at its cancellation when no line was), its
// description replaced with the latest total on every further line and at the cancellation, and
// deleted when the voucher is saved. The rows left are the vouchers begun and never saved, each
// with the last total it reached. RegistraAccion appends one event row ("A", "M", "B", "ER").
//
// Both stamp the rows with the server's clock (FechaServidor), as a 24-hour text that reads the
// same whatever the workstation's settings. Neither ever stops its caller: failures are passed
// over. Values reach SQL only as SQLValue literals.

#include <QDateTime>
#include <QString>

namespace common {

// The call sequence of the voucher form: Reinicia when it is set up for a new voucher; the
// voucher's type, identity and total at each accepted line; empty type and identity with
// " cancelacion " + total at "CANCELAR"; Cierra once the voucher is saved and committed.
void RegistraAccionCpte(const QString& TC, const QString& IdComprobante, const QString& Texto, bool Cierra,
                        bool Reinicia);

// One event row. The code is "ER" with EsError, else "A" with EsAlta, else "M" with
// EsModificacion, else "B". An empty IdComplemento is written as 0.
void RegistraAccion(const QString& TC, const QString& IdComprobante, const QString& IdComplemento, bool EsAlta,
                    bool EsModificacion, const QString& Descripcion, const QString& Cuenta, bool EsError);

// The entry row kept by RegistraAccionCpte: the TC and IdComprobante it was written with and its
// exact FECHAHORA text. An empty FechaHora means there is none.
struct FilaEntradaCpte {
  QString TC;
  QString IdComprobante;
  QString FechaHora;
};
const FilaEntradaCpte& FilaEntradaActual();

// The text the log stamps a date and time with: "dd/mm/yyyy hh:mm:ss" on the 24-hour clock.
QString TextoFechaHoraAccion(const QDateTime& momento);

}  // namespace common
