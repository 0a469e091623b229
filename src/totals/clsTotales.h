#pragma once
// The totals object of one voucher: its totals and taxes as public members, the settings it
// reads when created, the VAT and discount arithmetic by voucher letter, the totalling of one
// line of each grid, and the passes over the three line grids that the voucher totalling runs.
// It reads the grids by the line record's column numbers and writes nothing to the database.

#include "platform/runtime/Money.h"
#include "platform/ui/FlexGrid.h"
#include "totals/ImportesComprobante.h"
#include "totals/TotalesEntorno.h"
#include "totals/VentanaTotales.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

namespace db {
class Recordset;
}

namespace ui {
class StatusPanels;
}

namespace totals {

class clsTotales;

// A voucher's net as the perception minimums (in pesos) are held against it: at the voucher's
// rate when it is in another currency (a rate of 0 or less converts nothing).
rt::Money NetoEnPesos(rt::Money neto, rt::Money cotizacion);

// What the passes over the line grids collect in one totalling.
struct RunningTotals {
  rt::Money vatTotal;          // VAT of every line
  rt::Money surchargeTotal;    // VAT surcharge (customers of condition 2 or 6)
  rt::Money taxedNet;          // net of the lines that bear VAT
  rt::Money nonTaxedNet;       // net of the exempt lines
  rt::Money internalTaxTotal;  // article internal taxes
  rt::Money fuelTaxTotal;      // article fuel tax
  rt::Money grossTotal;        // net of all lines, with the article extra amounts
  rt::Money taskAmountTotal, articleAmountTotal, otherAmountTotal;
  rt::Money taskVat, taskTaxedNet, taskExemptNet;
  rt::Money articleVat, articleTaxedNet, articleNonTaxedNet;
  rt::Money otherVat, otherTaxedNet, otherNonTaxedNet;
  rt::Money articleExtraTotal;  // the article lines' extra amounts (rounding adjustments)
  rt::Money grossIncomePerception, vatPerception;  // "RB" and "RI" lines typed in
  rt::Money cardSurchargeAmount;                   // lines booked to the card-surcharge account
  float rateSlot[3] = {0, 0, 0};                   // 0 = free
  rt::Money slotVat[3], slotNet[3];
  bool ownRateFlag = false;  // some line carried a VAT rate of its own
  // Rates of lines that found no slot because three other rates hold them, each once in the
  // order met. Their VAT and net count in the totals but in no slot: the voucher must not be
  // saved as it stands.
  std::vector<float> unfiledRates;
  // The operator left the totalling at a failed step; the figures are those reached.
  bool abandoned = false;

  bool operator==(const RunningTotals&) const = default;
};

class clsTotales {
 public:
  // Reads its settings through `entorno`, which must outlive the object; `creaVentana` makes
  // its totals window when an operation first needs one.
  clsTotales(TotalesEntorno& entorno, CreaVentanaTotales creaVentana);
  ~clsTotales();
  clsTotales(const clsTotales&) = delete;
  clsTotales& operator=(const clsTotales&) = delete;

  // ---- Public members, in the order of the class's interface ----
  QString apTC, apCpte, pTC, mUnegocio;
  int16_t scCuotas = 0;
  bool esSolicitudCredito = false;
  rt::Money scImporte;
  rt::Money mTotalCobrarComanda;
  double mDescuento = 0, mDescuento1 = 0, mDescuento2 = 0, mDescuento3 = 0;
  rt::Money mImporteFCAnticipo;
  rt::Money mImporteDescuento, mImporteDescuento1, mImporteDescuento2, mImporteDescuento3;
  rt::Money mNetoNOGravadoInsumos;
  bool mNoTrasladarDtoACosto = false;
  rt::Money mSubtotal;
  QString mAlicIVA, mAlicIVARec, mAlicIVA2, mAlicIVA3;
  rt::Money mImporteIVA, mImporteIVARec, mImporteIVA2, mImporteIVA3;
  rt::Money mImporteNetoDelIVA, mImporteNetoDelIVA1, mImporteNetoDelIVA2, mImporteNetoDelIVA3;
  rt::Money mNetoGravado1CDto, mNetoGravado2CDto, mNetoGravado3CDto;
  rt::Money mImporteIVAInsumos, mImporteIVAOtros;
  QString mCtaPercepcionesOTRAS;
  rt::Money mPercepcionIVA, mPercepcionOTRAS, mPercepcionIBrutos, mPercepcionGanancias;
  rt::Money mRetencionGanancias;
  rt::Money mImpuestoInterno, mImpuestoITC;
  rt::Money mNetoGravado, mNetoNoGravado;
  rt::Money mTotal;
  rt::Money mServiciosSinIVA, mRepuestosSinIVA, mOtrosSinIVA;
  rt::Money mTotalM3, mTotalBL, mTotalKG;
  bool Aceptar = false;
  bool NoCalculaDescuentos = false;
  bool mNoMostrarMediosDePago = false;
  bool mEsProveedores = false;
  bool mEsModificacion = false;
  bool mEsFacturaContado = false;
  bool PEnControladorFiscal = false;
  rt::Money mTotalDebitos, mTotalCobrado, mTotalCreditos, mTotalDescuentos;
  rt::Money mTotalRetGan, mTotalRetIB, mTotalRetIVA, mTotalRetOTRAS;
  rt::Money mTotalAnticipo;
  bool mTienePagos = false;
  bool mImprimirRecibo = false;
  rt::Money mPorcentajeRetGan, mPorcentajeRetIB, mPorcentajeRetIVA;
  double MPorcRecargo = 0;
  double MPorcMDescuento1 = 0, MPorcMDescuento2 = 0, MPorcMDescuento3 = 0, MPorcMDescuento4 = 0,
         MPorcMDescuento5 = 0;
  rt::Money MImpMDescuento1, MImpMDescuento2, MImpMDescuento3, MImpMDescuento4, MImpMDescuento5;
  bool mOcultarTotales = false;
  QString mFechaCpte;
  double gAlicIVA = 0;     // default VAT rate
  double gAlicIvaRec = 0;  // default VAT surcharge rate
  bool gDevolucionProveedor = false;
  QString MpNombreEfectivo, MpNombreTarjeta;
  rt::Money mCotizacion;
  QString mMoneda = QStringLiteral("1");  // the voucher's currency code, for its amounts' record
  QString mProveedor, mTc, mSucursal, mNumero, mLetra;
  QString mCondicionIvaEmpresa;

  // The totals window; null until an operation needs it.
  VentanaTotales* FrmMvVTotales() const { return FrmMvVTotales_.get(); }
  // The totals window, created on first use.
  VentanaTotales& ventanaTotales();
  void liberaVentanaTotales() { FrmMvVTotales_.reset(); }

  // The voucher's amounts as the last totalling made them (the window's acceptance, or the totals
  // alone): what the save stores, the request sends and the entry books.
  const ImportesComprobante& Importes() const { return importes_; }
  // The record made from the accepted figures: the window's read-back makes it (with the slot
  // nets it handed over, which give each rate's discount); a caller that sets the figures itself
  // instead of accepting a window (an import, a test) makes it after.
  void FijaImportes(const rt::Money (&netosEntregados)[3]);
  void FijaImportes();
  // The fiscal controller's figures take the place of the accepted ones (a ticket's rounding);
  // the members the form shows follow them.
  void AjustaImportes(const ImportesComprobante& ajustados);

  // Rates of the last totalling that found no slot (a fourth distinct rate); empty when none.
  const std::vector<float>& unfiledVatRates() const { return unfiledRates_; }

  // Settings read at creation.
  int16_t ClasePrecioOferta() const { return mClasePrecioOferta; }
  bool OfertaCantidadPrecioUnitario() const { return mOfertaCantidadPrecioUnitario; }
  bool OfertaPorDescuento() const { return mOfertaPorDescuento; }
  bool UsaMultiplesDescuentosCompras() const { return mUsaMultiplesDescuentosCompras; }
  bool Clase2ConIVA() const { return mClase2ConIVA; }
  bool MaestroArticuloConIVA() const { return mMaestroArticuloConIVA; }
  bool CompraSoloLoDeLista() const { return mCompraSoloLoDeLista; }
  bool PreciosFinales() const { return mPreciosFinales; }
  bool PreciosFinalesPerc() const { return mPreciosFinalesPerc; }
  bool PreciosFinalesNeto() const { return mPreciosFinalesNeto; }
  bool CompraImporteListaBruto() const { return mCompraImporteListaBruto; }

  // ---- Operations, in the order of the class's interface ----

  // A new voucher starts: default rates read again, the totals set to zero.
  void inicializa();
  // Company VAT condition (of the business unit when it has a tax number) and default rates;
  // condition 5 or 7 zeroes the rates, except for purchases.
  void VerAlicIVA();
  // The voucher total of the three grids (any may be null), totalled silently.
  rt::Money ObtieneImporte(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2,
                           ui::FlexGrid* MSFlexGrid3, const QString& CondivaCliente = {},
                           const QString& Letra = {}, const QString& IDPercIB = {},
                           const QString& IdPercIVA = {}, bool ExIvaServicios = false,
                           bool ExIvaArticulos = false, bool ExIvaOtros = false);
  // The same totalling; the voucher's taxed plus non-taxed net.
  rt::Money ObtieneImporteNeto(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2,
                               ui::FlexGrid* MSFlexGrid3, const QString& CondivaCliente = {},
                               const QString& Letra = {}, const QString& IDPercIB = {},
                               const QString& IdPercIVA = {}, bool ExIvaServicios = false,
                               bool ExIvaArticulos = false, bool ExIvaOtros = false);
  // VAT of an amount at a rate (0: the default rate), not rounded.
  double ImporteIVA(rt::Money Importe, double TasaIVA = 0) const;
  // The perceptions shared out over the lines whose amount is above 0.
  rt::Money ImporteProporcionalPercep(const ui::FlexGrid* MSFlexGrid1, const ui::FlexGrid* MSFlexGrid2,
                                      const ui::FlexGrid* MSFlexGrid3) const;
  // VAT surcharge of an amount, for customers of condition "2" or "6" as last handed to the
  // totals window; 0 for any other.
  rt::Money ImporteIVAREC(rt::Money Importe, rt::Money AlicuotaIREC = {});
  // Blanks the cells of the card-surcharge lines of the other-concept grid; rows stay.
  void EliminaRecargoTjt(ui::FlexGrid* MSFlexGrid3);

  // The passes over the task, article and other-concept grids (null skips a grid) into the
  // running totals, with the VAT-rate slots. Sets the quantity totals, mImporteIVAInsumos,
  // mImporteIVAOtros and the perception percentages (to zero) on the way.
  RunningTotals TotalizaLineas(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2,
                               ui::FlexGrid* MSFlexGrid3, const QString& Letra,
                               bool ExIvaServicios = false, bool ExIvaArticulos = false,
                               bool ExIvaOtros = false);

  // Totals the voucher: the line passes, the total and the perceptions, then either the totals
  // only, or the hand-over to the totals window (shown or unseen) and the read-back of what the
  // operator accepted. `Totalmanual` (null: false) may be written back by a purchase being
  // changed whose stored VAT book is reloaded.
  void Totalizar(ui::FlexGrid* MSFlexGrid1, ui::FlexGrid* MSFlexGrid2, ui::FlexGrid* MSFlexGrid3,
                 const QString& CondivaCliente, const QString& Letra, bool ExIvaServicios = false,
                 bool ExIvaArticulos = false, bool ExIvaOtros = false, bool MuestraFormTotales = true,
                 const QString& Proveedor = QStringLiteral("NOENVIADO"),
                 const QString& CondicionCpra = QString(), bool SoloTotalizar = false,
                 const QString& IDPercIB = QString(), const QString& IdPercIVA = QString(),
                 bool* Totalmanual = nullptr, const QString& TcCtrol = QString(),
                 const QString& Sucursal = QString(), bool TotalizaTarjeta = false);

  static rt::Money ImportePercep5329() { return {}; }
  void TotalizaLineaTareas(ui::FlexGrid& MSFlexGrid1, long Linea, const QString& Letra,
                           const QString& IDTAREA, bool TotalFinal = false,
                           bool EsExentoDeIvaServicios = false);
  // May change `Letra` to "B" (letter C, or any letter with final prices).
  void TotalizaLineaArticulos(ui::FlexGrid& MSFlexGrid2, long Linea, QString& Letra,
                              const QString& IdArticulo = {}, bool TotalFinal = false,
                              bool Compras = false, bool EsExentoDeIvaArticulos = false,
                              bool Redondear = true, const QString& TC = {},
                              bool RobaIvaProforma = false);
  void TotalizaLineaOtrosConceptos(ui::FlexGrid& MSFlexGrid3, long Linea, const QString& Letra = {},
                                   bool TotalFinal = false, bool Compras = false,
                                   bool ExentoIva = false);
  // Net amount by letter; with final prices a letter other than B or C becomes "B".
  rt::Money ImporteSinIvaSegunLetra(rt::Money Importe, QString& Letra, bool Exento = false,
                                    bool ClienteExento = false, double Alic = 0);
  // Amount to show by letter: VAT added for letter B only.
  rt::Money ImporteConIvaSegunLetra(rt::Money Importe, const QString& Letra, bool Exento = false,
                                    bool ClienteExentoIVA = false, double Alic = 0) const;
  // The unit net price of an article from a price list (an empty list: the article master) at a
  // price class; `ClasePR` receives the class used. The optional out-values may be null. With a
  // grid, its current row receives the offer breaks, the offer discount and the list's
  // discounts and surcharges. Reads the database, writes nothing to it.
  rt::Money ImporteLista(const QString& IdLista, int16_t& ClasePR, const QString& CodArticulo,
                         bool* TieneIVA = nullptr, rt::Money* PrecioConIVA = nullptr,
                         const QString& TipoLista = {}, double TasaIVA = 0, QString* FechaCPte = nullptr,
                         double MPorcRecargo = 0, const QString& MonedaCpte = {},
                         QString* CodArtPro = nullptr, rt::Money* Precio_Lista = nullptr,
                         bool esproveedores = false, ui::FlexGrid* MsFlexGrid = nullptr,
                         bool SinMensajeError = false, double CantidadOferta = 0,
                         db::Recordset* RsArt23 = nullptr);
  // An amount in a currency converted by a quotation: the given one, or with -1 the stored one
  // of `fecha` (handed back with its row's ID). Without a stored quotation the operator is told,
  // `lHayError` becomes true and the result is 0. Left out: the local currency, the stored
  // quotation, the server's present moment.
  rt::Money ImporteMoneda(rt::Money Importe, bool& lHayError, const QString& Moneda = QStringLiteral("1"),
                          rt::Money* Cotizacion = nullptr, int32_t* IdCotizacion = nullptr,
                          QString* fecha = nullptr);
  // Shows the voucher total on the status bar (its last panel, the one before when `neto` is
  // given) with the quantity and net panels, and on the total label; either may be null.
  void MuestraImporte(const QString& Importe, ui::StatusPanels* StatB, QLabel* LblBlack,
                      const QString& neto = {});
  static rt::Money ImporteConIva(rt::Money Importe, double Alic);
  static rt::Money ImporteSinAlicIva(rt::Money Importe, double Alic);
  static rt::Money ImportePorcentajeDto(rt::Money Importe, double PorcDto);
  static rt::Money ImporteMenosPorcDto(rt::Money Importe, double PorcDto);

 private:
  struct PrecioEnLista;  // one pricing of ImporteLista
  class Pasadas;

  // Totalizar's stages, in their order.
  void soloTotales(RunningTotals& t, rt::StepRunner& paso, int decV);
  bool libroIvaGuardado(RunningTotals& t, rt::StepRunner& paso, bool& manual, bool* Totalmanual);
  void entregaVentana(VentanaTotales* v, RunningTotals& t, rt::StepRunner& paso, int decV, bool manual,
                      bool libroGuardado, const QString& CondivaCliente, const QString& IDPercIB,
                      const QString& IdPercIVA);
  void descuentosCondicionCompra(VentanaTotales* v, rt::StepRunner& paso, const QString& Proveedor,
                                 const QString& CondicionCpra);
  void muestraVentana(VentanaTotales* v, RunningTotals& t, rt::StepRunner& paso, const QString& TcCtrol,
                      bool TotalizaTarjeta);
  void leeVentana(VentanaTotales* v, rt::StepRunner& paso, int decV);
  // The voucher total before perceptions and the VAT and gross-income perceptions.
  void percepciones(RunningTotals& t, rt::StepRunner& paso, const QString& IDPercIB,
                    const QString& IdPercIVA, const QString& Sucursal);
  bool esSI(const QString& clave);
  void completaImportes(ImportesComprobante& r) const;
  ImportesComprobante importes_;

  // What VerAlicIVA read last, for the business unit it read it for: the amount without VAT of
  // each line applies it again instead of reading the settings anew. The voucher reads them when
  // it starts (inicializa) and when its type is set.
  struct AlicuotasLeidas {
    QString unidad;
    QString condicion;
    double iva = 0, ivaRec = 0;  // PIVA, PIVARec
    bool completa = false;       // the second reading (PIVA, PIVAREC) was made
    double iva2 = 0, ivaRec2 = 0;
  };
  std::optional<AlicuotasLeidas> alicuotas_;
  // Sets the condition and the rates from `a`; false when they need a reading `a` lacks.
  bool aplicaAlicuotas(const AlicuotasLeidas& a);

  // The numeric cells of one article line as the article pass reads them, kept between
  // totallings while the line's texts stay (stamp 0: not kept, read cell by cell).
  struct LineaArticuloLeida {
    uint64_t stamp = 0;
    QChar decimal, miles;  // the regional separators it was read with
    bool codigo = false;
    double exento = 0, cantidad = 0, descuento = 0, tasa = 0;
    rt::Money m3, bl, cant, kg, unitario, precioSinIva, impuesto, extra, itc;

    // What the pass worked out of these cells, kept with the settings it depended on (a pass
    // with other settings, or a read of the cells, works the line out again).
    struct Clave {
      bool exIva = false, preciosFinales = false, correccion = false, recargo = false;
      double alicIva = 0, alicIvaRec = 0;
      bool operator==(const Clave&) const = default;
    };
    bool calculada = false;
    Clave clave;
    bool exentoLinea = false;
    rt::Money unitarioLinea, precioLinea, ivaLinea, recargoLinea, precioPorCant, impuestoPorCant, itcPorCant;
    rt::Money netoFinal, ivaFinal, recargoFinal;
  };

  TotalesEntorno& entorno_;
  CreaVentanaTotales creaVentana_;
  std::unique_ptr<VentanaTotales> FrmMvVTotales_;
  std::vector<float> unfiledRates_;
  std::vector<LineaArticuloLeida> lineasLeidas_;

  // Where the article pass stood after each row of the last pass that went through it: a
  // re-total after a change goes on from the last unchanged row before it, so that a line added
  // to a long voucher costs one line. Kept only for what it was worked out on: the state the
  // pass entered with, the settings the lines depend on and each row's stamp.
  struct EstadoArticulos {
    RunningTotals t;
    rt::Money m3, bl, kg, ivaInsumos;
    bool recargoVisto = false;  // whether the customer's surcharge had been asked by then
    bool operator==(const EstadoArticulos&) const = default;
  };
  struct PasadaArticulos {
    bool vale = false;
    LineaArticuloLeida::Clave clave;  // its `recargo` apart: asked only when a taxed line needs it
    bool recargo = false;
    bool m3 = false, bl = false, kg = false;
    QChar decimal, miles;
    EstadoArticulos entrada;
    std::vector<uint64_t> sellos;           // the stamp of row i + 1 as it was gone through
    ui::FlexGrid::Reading leida;            // where the grid stood when the last pass began
    std::vector<EstadoArticulos> trasFila;  // the state after row i + 1
  };
  PasadaArticulos pasadaArticulos_;

  // The last article line TotalizaLineaArticulos wrote: the cells it read as they were before,
  // the cells it wrote as it left them, and all else its texts depend on. The same line asked
  // again with all it reads the same would be written with the same texts.
  struct LineaArticuloEscrita {
    bool valida = false;
    const ui::FlexGrid* grilla = nullptr;
    int fila = 0;
    QString letra, tc, decimales;
    bool totalFinal = false, exento = false, redondear = false, robaIva = false;
    bool preciosFinales = false, preciosFinalesNeto = false, maderera = false;
    double alicIva = 0;
    QChar decimal, miles, fechas;
    int digitos = 0;
    bool diaPrimero = true;
    std::array<QString, 12> leidas;
    std::array<QString, 6> escritas;
    std::array<bool, 6> escribe{};
  };
  LineaArticuloEscrita lineaEscrita_;
  // TotalizaLineaArticulos's steps; true when every step ran clean.
  bool escribeLineaArticulo(ui::FlexGrid& g, long Linea, QString& Letra, const QString& IdArticulo, bool TotalFinal,
                            bool Compras, bool EsExentoDeIvaArticulos, bool Redondear, const QString& TC,
                            bool RobaIvaProforma);

  int16_t mClasePrecioOferta = 0;
  bool mOfertaCantidadPrecioUnitario = false;
  bool mOfertaPorDescuento = false;
  bool mUsaMultiplesDescuentosCompras = false;
  bool mClase2ConIVA = false;
  bool mMaestroArticuloConIVA = false;
  bool mCompraSoloLoDeLista = false;
  bool mPreciosFinales = false;
  bool mPreciosFinalesPerc = false;
  bool mPreciosFinalesNeto = false;
  bool mCompraImporteListaBruto = false;
};

}  // namespace totals
