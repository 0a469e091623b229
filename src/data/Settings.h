#pragma once
// The settings API over the settings table TA_CONFIGURACION: Cfg, CfgAux and GrabaCfg on the
// main connection (gDB), CfgKV and GrabaCfgKV on the statistics connection (gDBEstadisticas).
// Nothing is cached, except inside a PasadaCfg (below): every call is one query. Values keep their stored text: an absent key reads
// " " (one blank), a null value "", and Cfg without a main connection "". The yes/no and number
// readings every caller applies are the testers at the end.
//
// Failures of the readers go to the common error routine (data::ManejaError, RutinaErrores.h)
// under the names "Cfg", "CfgAux" and "CfgKV": Ignore goes on with the next step, any other
// answer returns "". The writers report a failed write (Retry or Cancel) and return false.
// Settings whose values are credentials (Secrets.h) are encrypted on write and decrypted on read.

#include "platform/runtime/Value.h"

#include <QString>
#include <cstdint>
#include <initializer_list>

namespace data {

class DB_Dll;

// ---- Readers ----

QString Cfg(const QString& Clave, QString& ValorAux);
QString Cfg(const QString& Clave);
// The auxiliary value of the key's first row; with `Valor` not empty, of the row with that
// key and value. " " when no row matches.
QString CfgAux(const QString& Clave, const QString& Valor = QString());
QString CfgKV(const QString& Clave, QString& ValorAux);
QString CfgKV(const QString& Clave);

// Cfg that also tells whether the setting could be read: `fallo` is true without a main
// connection and after any trapped failure, whatever the operator answered. The settings load
// uses it so that a failed read never passes for a value.
struct LecturaCfg {
  QString valor;
  QString aux;
  bool fallo = false;
};
LecturaCfg LeeCfg(const QString& Clave);

// One pass of work (a field's validation) that asks for the same setting several times: while
// a PasadaCfg lives, Cfg and DB_Dll::Cfg read each key from the table once and answer the
// value first read. A write of any setting forgets what was read; a failed read is not kept.
// Scopes nest: the outermost one ends the memory. Other readings a pass repeats keep to it
// under keys of their own (an article's unit equivalence: "EQUIV|...").
class PasadaCfg {
 public:
  PasadaCfg();
  ~PasadaCfg();
  PasadaCfg(const PasadaCfg&) = delete;
  PasadaCfg& operator=(const PasadaCfg&) = delete;

  // For the readers: whether a pass is open, the value and auxiliary value read before under
  // `clave` (false when none), and the reading to keep.
  static bool abierta();
  static bool busca(const QString& clave, QString& valor, QString& aux);
  static void guarda(const QString& clave, const QString& valor, const QString& aux);
  static void olvida();
  // Several settings a pass is known to ask for, read in one statement from the session's table
  // and kept as Cfg would answer each (an absent key " "). Outside a pass, or when the read
  // fails, nothing is kept and each key is read on its own when asked; so is a key with more
  // than one row.
  static void leeAntes(std::initializer_list<const char*> claves);
};

// The folder of the electronic-invoice report files for this workstation: the setting
// PC + "_RUTA_FORMULARIOS_EFACTURA" (the computer name in upper case) that the work-mode window
// writes, else the general RUTA_FORMULARIOS_EFACTURA; trimmed, empty when neither is set.
QString CarpetaFormulariosEfactura();

// ---- Writers ----

// Writes one row: the key trimmed and in upper case; the value trimmed when `Recorta`; the
// auxiliary value only when given (an empty one keeps the stored ValorAux); `Borra` deletes the
// key's row instead. Returns false when the write failed (after the operator was told).
bool GrabaCfg(const QString& Clave, const rt::Value& Valor, const QString& ValorAux = QString(),
              bool PoliticaNegocio = false, const QString& Grupo = QStringLiteral("DATOS"), bool Recorta = true,
              bool Borra = false);
// The same on the statistics connection, with the auxiliary value always stored trimmed.
bool GrabaCfgKV(const QString& Clave, const rt::Value& Valor, const QString& ValorAux = QString(),
                bool PoliticaNegocio = false, const QString& Grupo = QStringLiteral("DATOS"), bool Recorta = true);

// ---- Testers: how a setting's text is read ----

// "SI" without regard to case, the text as it stands (" SI" is not yes).
bool CfgEsSi(const QString& texto);
// The same after trimming.
bool CfgEsSiRecortado(const QString& texto);
// Not no: false for a blank text or "NO" (trimmed, without regard to case), true otherwise.
bool CfgNoEsNo(const QString& texto);
// The number the text begins with ("12abc" gives 12, an absent key or a word 0).
double CfgNumero(const QString& texto);
// That number rounded to a whole number, halves to even. Out of range raises an overflow.
int32_t CfgEntero(const QString& texto);

}  // namespace data
