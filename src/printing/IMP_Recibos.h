#pragma once
// The print rows of a collection receipt ("CB", "CBCT", "CBFP") or a payment order ("PG", "OPG",
// "PGFP", and the retention certificates "IBR", "GAN", "IVA" of one): the workstation's rows of
// AUX_MV_CPTE are replaced by the document's, and the formula list gets the report's twelve
// values. The caller then prints through the report of the type.
//
// Each row pairs an applied voucher (MV_APLICACION listed on this document's print, one per
// origin) with one line of the document's entry (MV_ASIENTOS), the longer list leading; the line
// is classified by its account: retentions and discounts only add to totals, cash, "DC", cheque,
// bank, debit and card lines fill the row's right side. Then the vouchers settled together with
// the document, filler rows up to the page's items, the copies (TIPO "1", "2", ...), the header's
// retentions when the entry gave none, and the formulas.
//
// Every failure, whatever its number, goes to the common error routine under
// "GeneraAuxiliarRecibo_PagoCobranza": Retry repeats the failing step, Ignore goes on with the
// next, anything else ends the run keeping the rows stored so far (a failed filler or copy is no
// longer passed over in silence). Every query goes through AbrirRecordset (so the operator's
// confidentiality synonyms hold) and every value enters SQL as a literal.

#include "platform/db/Recordset.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace common {
class StepRunner;
}
namespace data {
class DB_Dll;
}

namespace printing {

// The AUX_MV_CPTE row being written: its columns in the order they were set, each stored whole by
// one INSERT. A column never set stays null.
class FilaRecibo {
 public:
  void limpia() { columnas_.clear(); }
  void asigna(const QString& columna, const rt::Value& valor);
  rt::Value valor(const QString& columna) const;
  // The column as text; null gives an empty text.
  QString texto(const QString& columna) const;
  QString sentenciaInsert() const;

 private:
  QList<QPair<QString, rt::Value>> columnas_;
};

// The state of one run, shared by its steps.
struct ReciboEstado {
  // The call.
  QString TC;              // as passed
  QString TCAjustado;      // trimmed and fitted to 4, for SQL
  QString Sucursal, Numero, Letra;
  QString IdComprobante;   // point of sale, number and letter joined as passed
  QString Cuenta;          // the account filter, trimmed
  long CopiasPorPagina = 1;
  long ItemsPorPagina = -1;
  QString Usuario;         // the workstation key

  bool EsRecibo = false;
  bool IncluirCuitLibrador = false;
  QString CuentaDescuento;
  QString Concepto;

  db::Recordset Aplicaciones;
  long CantAplicaciones = 0;
  db::Recordset Asientos;
  long CantAsientos = 0;
  bool LideranAsientos = false;  // the entry lines lead the pairing

  FilaRecibo Fila;

  rt::Money TotalImporteCpte;
  rt::Money TotalAplicado;
  rt::Money TotalSaldo;
  rt::Money TotalMediosPago;
  rt::Money RetGanancias;
  rt::Money RetIVA;
  rt::Money RetOtras;
  rt::Money RetIBrutos;
  rt::Money RetSUSS;
  rt::Money Descuentos;
};

class GeneradorRecibo {
 public:
  GeneradorRecibo(QString TC, QString Sucursal, QString Numero, QString Letra, const QString& Cuenta,
                  long CopiasPorPagina, long ItemsPorPagina);

  // The whole run; the formula list is filled only when the run reaches its formulas.
  void Genera(QStringList& Formulas);

  const ReciboEstado& estado() const { return e_; }

  // The payment-means step for the current entry line (exposed for the tests of its cases).
  void CargaMedioDePago();
  // "########0.00" in the workstation's decimal separator.
  static QString FormatoMedio(rt::Money importe);

 private:
  bool Prepara();
  void BuclePareo();
  void ColumnasAplicacion();
  void EscribeEfectivo(const QString& descripcion);
  void EscribeChequeBancoDebito(const QString& descripcion);
  void EscribeTarjeta(const QString& descripcion);
  void ImporteMedio();
  void FilasCancelaciones();
  void FilasRelleno();
  void Copias();
  void ImportesCabecera();
  void ArmaFormulasRecibo(QStringList& Formulas);

  // Helpers.
  QString CondicionCuenta(const QString& antes = QStringLiteral("' ")) const;
  void Abre(const QString& sql, db::Recordset& rs);
  void Ejecuta(const QString& sql);
  rt::Money Importe(const db::Recordset& rs, const QString& campo) const;
  data::DB_Dll& base() const;

  ReciboEstado e_;
  common::StepRunner* paso_ = nullptr;
};

// The eight parameters of every caller. Reports nothing: failures are handled inside.
void GeneraAuxiliarRecibo_PagoCobranza(QString& TC, QString& Sucursal, QString& Numero, QString& Letra,
                                       QString& Cuenta, QStringList& Formulas, long CopiasPorPagina,
                                       long ItemsPorPagina);

// The account itself when MA_CUENTAS has it with that payment method ("RI", "RG", "RB", "RO"),
// else an empty text; an empty account gives an empty text at once.
QString EsCuentaRetencion(const QString& Cuenta, const QString& Tipo);

}  // namespace printing
