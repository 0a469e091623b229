#pragma once
// Field-by-field validation: every header box, txtReparto, cell editor and quick-entry box is
// checked by CampoValida when the operator leaves it (true: accepted; a refusal sets
// mErrorValidacion and has already been shown, or written into the line under
// mCargaAutomatica). The frame prepares the working values (ContextoValidacion), runs the
// checks every field has, dispatches on the field name through one table (TablaReglasCampo, in
// order, case ignored) and ends by accepting or refusing; errors follow the "CAMPO_VALIDA"
// protocol. A field whose rule has not landed keeps the least behaviour: a grid box's text goes
// into its grid's current cell, any other field is accepted.

#include "voucher/Subsistema.h"

#include <QString>

#include <vector>

class QLineEdit;

namespace db {
class Recordset;
}

namespace rt {
class RuntimeError;
}

namespace voucher {

struct ContextoValidacion;
class Validacion;

// One entry of the dispatch: the field name (compared without regard to case) and its rule,
// null while the rule has not landed. A later rule fills its entry's pointer.
struct ReglaCampo {
  const char* campo;
  void (Validacion::*regla)(ContextoValidacion&);
};
// The whole table, in dispatch order.
const std::vector<ReglaCampo>& TablaReglasCampo();
// The entry of a field name (-1 when none): the first match wins.
int IndiceReglaCampo(const QString& Campo);

class Validacion : public Subsistema {
 public:
  using Subsistema::Subsistema;

  virtual bool CampoValida(QLineEdit& Control);
  // Copies of the current article line: unit into 69 (and 14 outside timber mode), length into
  // 86, unit price into 15.
  void AchicoCampoValida();

  // ---- Rules of the header code and applied-voucher fields ----
  // The code of the field checked against the table its box's tag names; refuses when missing.
  void ValidaCodigoCampo(ContextoValidacion& c);
  void ValidaMotivoVta(ContextoValidacion& c);
  void ValidaCodigoCabecera(ContextoValidacion& c);  // document type and province
  void ValidaDepositoCabecera(ContextoValidacion& c);
  void ValidaAPSucursal(ContextoValidacion& c);
  void ValidaAPNumero(ContextoValidacion& c);
  void ValidaAPLetra(ContextoValidacion& c);
  void AceptaSinControl(ContextoValidacion& c);

  // ---- The customer (validation/ValidaCliente.cpp) ----
  // "CUENTA" and "SUCURSALCUENTA": the account found (view, chart of accounts, document number,
  // else the final consumer), checked, loaded, numbered; a change of customer re-prices.
  void ValidaCuenta(ContextoValidacion& c);
  // The account row into the header: type, data, seller, list, motives, exemptions, condition
  // of sale, delivery place and the code checks of province, document type and VAT condition.
  virtual void CargaCliente(ContextoValidacion& c, db::Recordset& Rs);
  // "IDCOND_CPRA_VTA": the condition-of-sale step.
  void ValidaCondicionVenta(ContextoValidacion& c);
  // The condition's due date, the discount caps (the seller validated again), the surcharge.
  void PasoCondicionVenta(ContextoValidacion& c);

  // ---- Rules of the voucher key, the date and the delivery run (validation/ValidaClave.cpp) ----
  // The key as the letter rule reads it: type, point of sale "0000", number "00000000", letter.
  struct ClaveCpte {
    QString TC, Sucursal, Numero, Letra;
  };
  ClaveCpte LeeClaveCpte() const;
  void ValidaSucursal(ContextoValidacion& c);
  void ValidaNumero(ContextoValidacion& c);
  // The letter, point of sale and number range together, a new number on a new letter, the
  // voucher stored under the key and the fiscal destination.
  void ValidaLetra(ContextoValidacion& c);
  // The voucher stored under the key: refused, renumbered, given the next number at save,
  // deleted when annulled by the controller, or loaded in the modification modes.
  void ComprobanteExistente(ContextoValidacion& c, const ClaveCpte& k);
  // Whether the voucher goes to the fiscal controller (mDestinoFiscal); when it does, point of
  // sale and number come from the controller and the three boxes are locked.
  void ControlDestinoFiscal(ContextoValidacion& c);
  void ValidaFecha(ContextoValidacion& c);
  void ValidaIdReparto(ContextoValidacion& c);

  // ---- Article code and quantity of an article line (ValidaArticulo.cpp, ValidaCantidad.cpp) ----
  // "IDARTICULO": the typed code resolved (own code, barcode, scale label, supplier code, or
  // registered on the spot), the article checked against the voucher, the line completed, and
  // the base unit and the printed form's capacity checked.
  void ValidaArticulo(ContextoValidacion& c);
  // Its steps: the code resolved (false: not found), the article checked against the voucher.
  bool ResuelveArticulo(ContextoValidacion& c, QString& codigo, QString& udBase, QString& lote);
  void ChequeaArticulo(ContextoValidacion& c, QString& codigo, int32_t& filaRepetida);
  // "CANTIDAD": length, number, sign and loan-return bounds; the same-day order; stock mark;
  // lots and series; what remains to apply and the real stock; the line recomputed.
  void ValidaCantidad(ContextoValidacion& c);
  // The current article line filled from the article row (c.LrcsTemp).
  void CompletaLineaArticulo(ContextoValidacion& c, QString& Codigo, const QString& UdBase);
  // The line refresh: the current article line re-priced and re-totalled with the voucher;
  // refuses with the message of the forced-price analysis.
  virtual void RefrescaLineaArticulo(ContextoValidacion& c);
  // The voucher re-total step: the three grids totalled with the header's condition, letter,
  // perceptions and exemptions, and the total shown.
  virtual void RetotalizaComprobante();
  // The voucher's action row after a line: its total written now, or once after a file's last
  // line (the total would be the one from before the file at every line).
  void RegistraAccionLinea();
  // One key press that validates a code and then its quantity would write the voucher's action
  // row twice, each with its own commit: while one of these lives only the last total is kept,
  // and written when it goes. A voucher's first row is still inserted at once.
  class EsperaAcciones {
   public:
    explicit EsperaAcciones(Validacion& v);
    ~EsperaAcciones();
    EsperaAcciones(const EsperaAcciones&) = delete;
    EsperaAcciones& operator=(const EsperaAcciones&) = delete;

   private:
    Validacion& v_;
  };
  // The lots and series step of a quantity: whether the line moves stock (DescargaStock), the
  // conversion flags recomputed, the lot windows; may change the quantity.
  void LotesYSeriesCantidad(ContextoValidacion& c, bool& DescargaStock);
  // Whether the voucher's lines still fit the printed form of its type and letter (the
  // capacity read once per voucher).
  bool LineasCaben(int Agregar);

  // ---- Other line cells (validation/ValidaCeldas.cpp, validation/ValidaTareas.cpp) ----
  // "IDLISTA": the list of the voucher's side, in force; the re-pricing question by origin.
  void ValidaIdLista(ContextoValidacion& c);
  // "IdListaPrecioArticulo": the line priced from its own list and re-totalled.
  void ValidaListaLinea(ContextoValidacion& c);
  // "PorcDtoArticulo": the discount written, the line re-totalled, then held to the cap.
  void ValidaDescuentoLinea(ContextoValidacion& c);
  // "ARTIMPORTE": at most 12 characters; the price into the line, then the line refresh.
  void ValidaImporteLinea(ContextoValidacion& c);
  // "Importe_Ud": the price per measured unit, the line and its measures recomputed.
  void ValidaImporteUd(ContextoValidacion& c);
  // "Impuestos" and "ITC": the amount into its column and the line refresh.
  void ValidaImpuestosLinea(ContextoValidacion& c);
  // "IdDepositoArt": the deposit checked and the line's stock in it shown.
  void ValidaDepositoLinea(ContextoValidacion& c);
  // "IdUnidad", "UD_PR", "IdUnidadEquiv": the unit looked up, the line recomputed.
  void ValidaUnidadLinea(ContextoValidacion& c);
  void ValidaUnidadPrecio(ContextoValidacion& c);
  void ValidaUnidadEquiv(ContextoValidacion& c);
  // "LARGO", "Espesor", "Ancho": timber measures (nothing outside timber mode).
  void ValidaLargo(ContextoValidacion& c);
  void ValidaMedida(ContextoValidacion& c);
  // The current article line re-totalled with the voucher letter and the articles' exemption.
  void TotalizaLineaActual();
  // "IDTAREA", "HORASESTIMADAS", "VALORHORA": the task line filled, timed and totalled.
  void ValidaTarea(ContextoValidacion& c);
  void ValidaHorasTarea(ContextoValidacion& c);
  void ValidaValorHora(ContextoValidacion& c);
  // "OCDESCRIPCION", "OCIMPORTESINIVA", "OCIMPORTE": the other-concept line; never refused.
  void ValidaConceptoTexto(ContextoValidacion& c);
  void ValidaConceptoSinIva(ContextoValidacion& c);
  void ValidaConceptoImporte(ContextoValidacion& c);

  // Refuses the field with the message: sets it and mErrorValidacion and leaves the rule.
  [[noreturn]] void Rechaza(ContextoValidacion& c, const QString& Mensaje);

 private:
  // ValidaCantidad's parts.
  // r: the line being checked.
  void CantidadPedidoCD(ContextoValidacion& c, int r);
  void RecalculaLineaCantidad(ContextoValidacion& c, int r);
  void prologo(ContextoValidacion& c);
  void formaMinima(ContextoValidacion& c);
  void muestraRechazo(ContextoValidacion& c);
  int reportaError(ContextoValidacion& c, const rt::RuntimeError& e, int botones);
  void marcaLinea(ContextoValidacion& c);
  void PuntoDeVentaNoPermitido(ContextoValidacion& c);
  QLineEdit& cajaCliente(const char* campo);
  void controlesCuenta(ContextoValidacion& c, const QString& valor);
  void finCuenta(ContextoValidacion& c, bool esCuenta);
  // The stored voucher's first application by an invoice, delivery note, ticket or proforma:
  // point of sale, number and letter run together (after its type and a blank with ConTipo).
  bool AplicacionDe(const ClaveCpte& k, QString& Aplicado, bool ConTipo);
  // The stored voucher loaded into the grids and the header for modification.
  void CargaComprobanteExistente(const ClaveCpte& k);
};

}  // namespace voucher
