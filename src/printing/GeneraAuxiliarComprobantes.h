#pragma once
// The print data builder: a stored voucher becomes the calling workstation's rows of the print
// work tables (Aux_MV_Cpte, Aux_MV_CpteQR), which the report layouts read. Every print runs it
// first, then the report choice.
//
// The rows of one voucher, in ID order: the header row, the task, article and other-concept
// sections (each framed by InsertaTituloSeccion), the footer row; then the amount in words, the
// header text and the payment terms are written on every row of the voucher. Every statement
// names the workstation (ClaveEstacion) and every outside value enters SQL as a literal.
//
// A statement that fails is skipped and the build goes on with the next one, as it always did,
// but a voucher that lost a row or a value no longer passes for complete: each failure (step and
// database message) is recorded in the common error log (AUX_ERR, else KVERR.LOG) and the build
// answers false, so the caller prints nothing and says so once. A voucher that is not on file
// answers false too, after the workstation's earlier rows were deleted.
//
// The row steps are virtual members; tests replace a step to see the others run around it.

#include "platform/db/Recordset.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace data {
class DB_Dll;
}

namespace printing {

// One failure of a build: the step, the database's (or the run-time's) message, the statement.
struct FallaImpresion {
  QString paso;
  long numero = 0;
  QString descripcion;
  QString sentencia;
};

class GeneradorImpresion {
 public:
  GeneradorImpresion();
  virtual ~GeneradorImpresion();
  GeneradorImpresion(const GeneradorImpresion&) = delete;
  GeneradorImpresion& operator=(const GeneradorImpresion&) = delete;

  // The fourteen parameters of every caller (parameters 7 to 13 are empty from all of them and
  // are not read). `TC` comes back fitted to width 4. True when the voucher was found and every
  // row and value was written.
  bool GeneraAuxiliarComprobantes(QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                  const QString& IdComplemento, int16_t LineasSeparacion, const QString& SucursalHasta,
                                  const QString& NumeroHasta, const QString& LetraHasta,
                                  const QString& IdComplementoHasta, const QString& ListaIds,
                                  const QString& ListaIdComprobantes, const QString& IdTarea,
                                  bool ConservarFilas = false);

  const QList<FallaImpresion>& fallas() const { return fallas_; }

  // ---- Values of the call ----
  QString TC;                  // fitted to width 4
  bool NoMostrarImportesEnOT = false;
  QString PosicionLogo = QStringLiteral("NO");
  int16_t LineasSeparacion = 3;

  // ---- Values of the current voucher ----
  db::Recordset Cpte;          // the V_MV_CPTE row being printed
  QString Sucursal, Numero, Letra, Complemento;
  QString FiltroComprobante;   // " WHERE TC = ... AND IDCOMPROBANTE = ... AND IDCOMPLEMENTO = ..."
  QString CAE;
  bool TieneCAE = false;
  bool EsFacturaCreditoMiPyme = false;
  QString Moneda;
  QString TextoImporteEnLetras;

  // Sucursal + Numero + Letra.
  QString IdComprobante() const { return Sucursal + Numero + Letra; }
  // The workstation key as a literal, and the condition naming the current voucher's rows of
  // Aux_MV_Cpte (" WHERE USUARIO = ... AND TC = ... AND IDCOMPROBANTE = ... AND IDCOMPLEMENTO = ...").
  static QString UsuarioLiteral();
  QString FiltroFilas() const;

  // ---- Shared row steps ----
  void InsertaTituloSeccion(const QString& Titulo);
  void InsertaLineaSeparadora();

  // ---- The row steps, in the builder's order ----
  virtual void InsertaFilaEncabezado();
  virtual void InsertaImagenQR();
  virtual void InsertaFilasTareas();
  virtual void InsertaFilasArticulos();
  // Only for a delivery note under "RETAIL" (the builder asks); the step checks its origin order.
  virtual void InsertaFilasPedidoPendiente();
  virtual void InsertaFilasOtrosConceptos();
  virtual void InsertaFilaPieDePagina();
  virtual void ActualizaImporteEnLetras();
  virtual void ActualizaEncabezado();
  virtual void ActualizaFormaDePago();

  // The import-dispatch data of a line's lot text (STK_DESPACHOS), for the article step: the
  // text completed with the dispatch's " /ControladoPor" and "/Orig.Descripcion" when it is a
  // dispatched lot; one "XX" row per distinct dispatch text of the voucher when the text, as it
  // then stands, still is one. The completion answers whether the text was a dispatched lot.
  bool CompletaLoteConDespacho(QString& LotesLinea);
  void InsertaFilaDespacho(const QString& LotesLinea);
  // The voucher's one "ZZ" row: the lots of all its article lines (trimmed, not empty).
  void InsertaFilaLotes(const QString& LotesComprobante);

  // The QR step's parts: the thirteen values of the voucher's QR, and the picture drawn into a
  // new file (`archivo`); blank when none was drawn (tests put a failing component here).
  QList<rt::Value> ValoresQR();
  virtual QString GeneraImagenQR(const QList<rt::Value>& valores, QString& archivo);

  // ---- What the steps run statements through ----
  // One statement through EjecutaConsultaSQL; a failure (the connection's first error) is
  // recorded under `paso`. True when it ran.
  bool Ejecuta(const QString& paso, QString sentencia);
  // A recordset through AbrirRecordset (read-only forward-only, or dynamic optimistic when
  // `actualizable`); false, with the failure recorded, when it could not be opened.
  bool Abre(const QString& paso, QString sentencia, db::Recordset& rs, bool actualizable = false);
  // Runs `cuerpo`; a run-time error in it is recorded under `paso` and the build goes on.
  void Intenta(const QString& paso, const std::function<void()>& cuerpo);
  void RegistraFalla(const QString& paso, long numero, const QString& descripcion, const QString& sentencia);

 protected:
  data::DB_Dll& base() const;

 private:
  void ValoresComprobante();
  void PasosComprobante();

  QList<FallaImpresion> fallas_;
};

// The builder with its own steps: what the print flow, the seam of the voucher form and the
// other callers run. `PasoFallido`, when given, receives the first failing step (empty for a
// voucher not on file or a build that completed).
bool GeneraAuxiliarComprobantes(QString& TC, const QString& Sucursal, const QString& Numero, const QString& Letra,
                                const QString& IdComplemento, int16_t LineasSeparacion, const QString& SucursalHasta,
                                const QString& NumeroHasta, const QString& LetraHasta, const QString& IdComplementoHasta,
                                const QString& ListaIds, const QString& ListaIdComprobantes, const QString& IdTarea,
                                bool ConservarFilas = false, QString* PasoFallido = nullptr);

// The operator's one message for a build that did not complete: the voucher (type and its 13
// characters) and the step that failed, when known.
QString MensajeImpresionIncompleta(const QString& TC, const QString& IdComprobante, const QString& Paso);

}  // namespace printing
