#pragma once
// The print of a stored voucher whose print rows the builder has written (always the second of
// the two calls). ImprimirComprobante decides from the voucher type whether it prints as
// accounting entries, gathers the company formulas of the voucher's business unit, reads the
// print settings of the kind and letter, chooses per kind the report, the four copy files, the
// selection and the sort field (the kind table, ImprimirComprobante.cpp), adds the payment footer
// of invoices and hands the formulas to the report object; then it settles the destination and
// the printer and prints each copy with its label (CopiasImpresion.cpp), or the kitchen ticket,
// or nothing, as the default destination says, and the copies per article category of orders
// (ImpresionPorRubro.cpp).
//
// A voucher of letter B to a final consumer also gets the two values of the consumer
// tax-transparency block, from what it stored: "IvaContenido" (the VAT of all its rates) and
// "OtrosImpuestosNacionales" (its internal taxes and the fuel tax), positive, "2.100,00".
// Every voucher that is no stock one gets the issuer's "IngresosBrutos" and "InicioActividades"
// and the buyer's "CondicionIvaCliente" and "DocumentoCliente" ("CUIT: 30..."); one of letter A or
// M its "NetoGravado", per rate "IvaTituloN" ("IVA 21 %"), "IvaNetoN" and "IvaImporteN" (N from 1),
// "NetoNoGravado", "PercepcionIIBB", "PercepcionIVA", "ImpuestosInternos" and
// "ImpuestoCombustibles" when not zero; an electronic one "VencimientoCAE" (FormulasFiscales.cpp).
//
// Every value pasted into a formula or a selection has its apostrophes doubled: a company name,
// an address, an account or a workstation key holding one neither ends the text early nor changes
// the condition (the renderer reads one apostrophe back). Errors go to the common error routine as
// "ImprimirComprobante": 4 repeats the failing step, 5 goes on with the next, anything else
// leaves without printing further (and without ending the run on the report object).

#include "printing/ArchivosReporte.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace common {
class StepRunner;
}

namespace printing {

class ImpresionComprobante {
 public:
  ImpresionComprobante();
  virtual ~ImpresionComprobante();
  ImpresionComprobante(const ImpresionComprobante&) = delete;
  ImpresionComprobante& operator=(const ImpresionComprobante&) = delete;

  // The thirteen parameters every caller passes. `IdComplemento` goes into the selection as a
  // number; `Destino` -1 takes the kind's default destination and holds on return the one used;
  // `OpcionReporte` other than "Todos" or blank is refused (with a message) for a voucher that is
  // not an accounting one.
  void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                           const QString& Reporte, QStringList& OrdenReporte, QString& FormulaSeleccion,
                           const QStringList& FormulasAdicionales, int16_t& Destino, bool SinFiltroComprobante,
                           const QString& FechaAsiento, const QString& OpcionReporte, bool& EsContable, bool UnaCopia);

  // ---- What the print reaches outside itself (tests put their own here) ----
  virtual void ImprimeEnComandera(const QString& TC, const QString& IdComprobante, const QString& Impresora,
                                  bool Cocina, bool Barra);
  virtual void ImprimeAsientosComprobante(const QString& TC, const QString& IdComprobante, const QString& FechaAsiento,
                                          bool CentroCosto);
  // Whether this run is the family's deferred-processing edition (a start-up option), which prints
  // the vouchers of the fiscal controller as reports.
  virtual bool EsProcesoDiferido() const;

  // ---- Values of the run, shared by both halves and the copies per category ----
  QString TC, IdComprobante, IdComplemento;
  QString ReporteLlamador;  // the caller's report code, unchanged
  QString Reporte;          // the report file to print (or the caller's code where the kind keeps it)
  QStringList OrdenReporte;
  QString FormulaSeleccion;
  QStringList Formulas{QString()};  // always ends with one empty entry
  CopiasReporte Archivos;
  int16_t Destino = -1;
  bool EsContable = false;
  bool EsComprobanteStock = false;
  bool EsElectronico = false;
  // Company data of the voucher's business unit.
  QString RazonSocial, Cuit, InicioActividades, IngresosBrutos, CondicionIva, PuntoVenta, Domicilio;
  // The ready address formulas ("Direccion = '...'", " Localidad= '...'", ...), for vouchers that are
  // not stock ones.
  QString TxtDireccion, TxtLocalidad, TxtCodigoPostal, TxtTelefono;
  // Print settings of the kind and letter.
  QString Impresora, DestinoDefault;
  int16_t CantCopias = 0, CantLineas = 0;

  // ---- What the rows of the kind table use ----
  QString Letra() const { return IdComprobante.mid(12, 1); }
  QString Id() const { return IdComprobante.trimmed(); }
  QString TipoLetra() const { return TC.trimmed() + QLatin1Char('-') + Letra(); }
  // The voucher's own name, its type, letter, point of sale and number ("FC-A-0002-00000001"):
  // what a PDF of its print is proposed as. Empty when the number is not a voucher's.
  QString NombreDocumento() const;
  // The type fitted to 4 characters, as the type columns store it.
  static QString Ajustado(const QString& tipo);
  // The formula becomes the formula, " AND " unless it is blank, and the condition.
  void Une(const QString& condicion);
  void PonOrden(const QString& campo);
  // A formula added before the trailing empty entry.
  void AgregaFormula(const QString& formula);

 private:
  // First half: report choice, selection and formulas.
  void SistemaDelTipo();
  void DatosEmpresa();
  void FormulasEmpresa();
  void FormulasTransparencia();
  void Configuracion();
  void FormulasFiscales();  // FormulasFiscales.cpp
  // "SignoMoneda" of the total for every voucher; "MonedaCotizacion" for one in another currency.
  void FormulasMoneda();  // FormulasFiscales.cpp
  // Stock vouchers, "T3" and "IR" get neither.
  bool SinFormulasFiscales() const;
  void SeleccionStock();
  void TablaDeTipos();
  void PieDePagina();
  // Second half: destination, copies and category copies.
  void FijaDestino();
  void EligeImpresora(const QString& texto);
  bool ImprimeSinReporte();
  void Copias();
  void ImprimeCopia(int posicion, int copia, QString& previo);
  void ImprimeCopiaTerceros(int posicion);
  bool ExisteFormulario(const QString& archivo);
  bool CodigoPropio() const;  // the caller's code is a retention certificate or "STK5CLIENTE"
  void ImprimePorRubro(int posicion, const QString& etiqueta);
  void ImprimeGrupoRubro(int posicion, const QString& etiqueta, const QString& grupo, const QString& impresora);

  common::StepRunner* paso_ = nullptr;
  QSet<QString> faltantes_;  // copy forms already said missing in this run
};

// The print with its own outside calls: what the voucher form and the other callers run.
void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                         const QString& Reporte, QStringList& OrdenReporte, QString& FormulaSeleccion,
                         const QStringList& FormulasAdicionales, int16_t& Destino, bool SinFiltroComprobante,
                         const QString& FechaAsiento, const QString& OpcionReporte, bool& EsContable, bool UnaCopia);

// A printer text "name|complement" split around its first "|", each part trimmed; a blank text
// gives two empty parts and a text without "|" is the printer name alone.
void PartesImpresora(const QString& texto, QString& Nombre, QString& Complemento);

}  // namespace printing
