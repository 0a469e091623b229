#pragma once
// The renumbering copy: one stored voucher moved from an origin identity (type, point of sale,
// number, letter) to a destination identity, with its header, task and article lines,
// observations, stock rows, applications both ways and accounting entry, and the origin
// deleted, all in one script run between " BEGIN TRANSACTION " and the commit or
// "ROLLBACK TRANSACTION". Rows are copied in SQL by an insert that selects from the same table
// over the column list read from the database, never read into the program.
//
// The window's boxes the copy reads (dates, destination type, origin type, last number of a
// run) come in `Cajas`; the progress text goes to `LblMensaje` (and to AlMensaje, for a window
// that shows it), the outcome to `SinError`. The voucher form calls it with empty boxes.
//
// The new entry number is read inside the script, after " BEGIN TRANSACTION ", under the
// transaction's write lock (UPDLOCK, HOLDLOCK on the server; on the embedded engine the
// transaction holds the database's write lock from its first copy), so two workstations never
// give two entries one number; the lines of the entry's further sequences take the number its
// first sequence got. Observation rows of every kind are copied before the origin's go.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace renumbering {

// The boxes of the renumbering window the copy reads (texts as typed).
struct CajasRenumera {
  QString FH_DESDE, FH_HASTA, TC_D, TC, NROHASTA;
};

// The voucher classes: their codes and their tables.
struct ClaseComprobante {
  QStringList codigos;
  QString cabecera, tareas, insumos, observaciones;
};
const ClaseComprobante& ClaseVentas();
const ClaseComprobante& ClaseCompras();

class Renumeracion {
 public:
  CajasRenumera Cajas;
  QString LblMensaje;
  bool SinError = false;
  std::function<void(const QString&)> AlMensaje;

  void GeneraFacturaEnBaseAOtra(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra,
                                bool SoloDevolverSentencia, QString& SentenciaSQL);

  // The same-letter variant: the whole voucher (no dates), always run, refusing zero points of
  // sale and numbers and a change of letter; tickets move their entry only; no action row and
  // SinError left as it was.
  void ControlaNumeroOC(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                        const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra);

 private:
  void copia(bool MismaLetra, const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
             const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra, bool SoloDevolverSentencia,
             QString& SentenciaSQL);
  void mensaje(const QString& texto);
};

// ---- Companions (Companeros.cpp) ----

// Whether the value equals, as text without regard to case, one of the list's.
bool nin(const QString& Valor, const QStringList& Lista);
// The voucher type the accounting side uses for a type (settings EQU_...), trimmed; empty for
// a type without one.
QString ObtieneEQCpteCont(const QString& TC);
// The journal ("Subdiario") of an accounting voucher type; four blanks without a journal row.
QString ObtieneTipoRegCont(const QString& TC);
// The next free entry number of a month, period and register type (a blank one counts with
// U+00FF + "RS" and the empty text).
int32_t UltimoNumeroAsiento(const QString& Mes, const QString& Periodo, const QString& TipoReg = QString());

}  // namespace renumbering
