#pragma once
// The load of a stored voucher into the voucher form's three line grids (ClsCmnCptes::
// AsignarDatosComprobante): to show or change it, or as the origin of another voucher of type
// `CpteDestino`. One object runs one call: the settings, the line limit of the printed form,
// the record sources ("V_" tables, or their purchase twins "C_"), the correction of stored
// orders of point of sale 9999, then the task lines, the article loop and the other concepts,
// always writing into each grid's last row. Every failure goes to the common error routine
// under "AsignarDatosComprobante": 4 repeats the failing step, 5 goes on with the next step of
// the same loop, anything else leaves with what was loaded (the header recordset then not
// handed back).
//
// Code, by concern:
//   CargaComprobante.cpp   the frame: settings, sources, the 9999 correction, the article loop,
//                          the other concepts, the end
//   CargaTareas.cpp        the task lines
//   CargaArticulo.cpp      one article line (CargaLineaArticulo): its stages in order, the
//                          pending and applied quantities, code, units and quantity
//   CargaArticuloImportes.cpp  amounts, commercial columns, article attributes, VAT rate
//   CargaArticuloPrecios.cpp   final prices, lots, exempt flag, rest to apply, timber measures
//   CargaArticuloFusion.cpp    the merge of equal timber rows and the row's completion

#include "platform/db/Recordset.h"
#include "platform/ui/FlexGrid.h"

#include <QString>
#include <cstdint>

namespace rt {
class StepRunner;
}

namespace voucher {

class ClsCmnCptes;
namespace carga {
class FilaArticulo;
}

// The editions of the family's voucher program that change the load, told by the program's
// identity (data::DB_Dll::programa()), never by the executable's name.
inline constexpr char kProgramaSoloEntregas[] = "V_MV_ENTREGAS";
inline constexpr char kProgramaEnComprobante[] = "V_MV_VENTASCPTE";
inline constexpr char kProgramaFacturacionPedidos[] = "V_MV_FACTURACIONPEDIDOS";

enum class Edicion { Ordinaria, SoloEntregas, EnComprobante, FacturacionPedidos };
Edicion EdicionPrograma();

// The call's arguments, as the callers pass them (the three grids and the in/out values by
// reference; `LrcsCpte` null where the caller passes none).
struct ArgumentosCarga {
  QString TC, SucNroLetra, IdComplemento;
  ui::FlexGrid* MSFlexGrid1 = nullptr;
  ui::FlexGrid* MSFlexGrid2 = nullptr;
  ui::FlexGrid* MSFlexGrid3 = nullptr;
  db::Recordset* LrcsCpte = nullptr;
  bool Compras = false;
  QString Proveedor;
  int32_t* IdRepartoRM = nullptr;
  bool ConvertirMoneda = false;
  QString WhrTareas;
  QString CpteDestino;
  QString* LetraDestino = nullptr;
  bool esModificacion = false;
  QString WhrInsumos;
};

class CargaComprobante {
 public:
  CargaComprobante(ClsCmnCptes& cmn, ArgumentosCarga args);
  virtual ~CargaComprobante();
  CargaComprobante(const CargaComprobante&) = delete;
  CargaComprobante& operator=(const CargaComprobante&) = delete;

  // Runs the whole load.
  void Ejecuta();

  // What one call reads once (tests look at them).
  struct Configuracion {
    bool PideBultosAPP = false;
    bool NoConvertirBLaKG = false;
    bool FacturaNPPreparadas = false;
    bool PreciosFinales = false;
    bool DescargaStockRemitos = false;
    bool EntregaParcialRemito = true;
    bool PideDepositoEnCptes = false;  // read again for every article line
  };
  const Configuracion& configuracion() const { return cfg_; }
  int LimiteLineas() const { return limiteLineas_; }
  int LineasCargadas() const { return lineasCargadas_; }

 protected:
  // What one stored article line writes into row `Fila` of the article grid, in four stages
  // (quantities and units; amounts and article attributes; final prices, lots and timber
  // measures; the timber merge and the row's completion), each rule a step of the load's
  // error protocol. It may leave the row empty and set `modoUnegocio_` to 2 (an article of
  // another business unit, the line dropped and `lineasCargadas_` lowered), or fold the row
  // into an equal earlier timber row and remove it.
  virtual void CargaLineaArticulo(int Fila);

  // The stages (CargaArticulo*.cpp). False from cantidadesArticulo: the line was dropped; true
  // from preciosArticulo / fusionaMadera: the row was folded into an earlier one and removed.
  bool cantidadesArticulo(rt::StepRunner& paso, int Fila);
  void importesArticulo(rt::StepRunner& paso, int Fila);
  bool preciosArticulo(rt::StepRunner& paso, int Fila);
  // Their named steps: the working quantities (cantPendiente_, cantAplicada_); a sales line's
  // final prices; the timber measures (true: the row was folded into an earlier one).
  void cantidadesDeTrabajo();
  void preciosFinales(rt::StepRunner& paso, carga::FilaArticulo& f);
  bool medidasMadera(rt::StepRunner& paso, int Fila);
  bool fusionaMadera(int Fila);
  void completaFila(rt::StepRunner& paso, int Fila);
  // CantidadAplicada of the line's article applied from this voucher as an origin; 0 with no row.
  double cantidadAplicadaConsulta();
  // The line under kilogram conversion: an order line sold in another unit whose base unit is
  // the kilogram, loaded as an origin.
  bool conversionKilos() const;

  // The current line's working quantities (reset for every line) and whether its article was
  // found (rsArticulo_ then holds its row; the later stages read it only then).
  double cantPendiente_ = 0;
  double cantAplicada_ = 0;
  bool articuloHallado_ = false;

  // The call's arguments and the sources, for the line stages.
  ClsCmnCptes& cmn_;
  ArgumentosCarga a_;
  ui::FlexGrid& grillaArticulos() { return *a_.MSFlexGrid2; }
  db::Recordset rsCabecera_;   // the header, on its first row (the caller's LrcsCpte when given)
  db::Recordset rsTareas_, rsLineas_, rsOtros_;
  db::Recordset rsArticulo_;   // the current line's article (the line stages share it)
  Configuracion cfg_;
  bool esTipoCompras_ = false;    // the stored type's system is "COMPRAS"
  bool cargaDevolucion_ = false;  // IdRepartoRM was -98 on entry
  int limiteLineas_ = 9999;
  int lineasCargadas_ = 0;
  int16_t modoUnegocio_ = 0;
  QString articulosCargados_;     // ",code" per article loaded
  Edicion edicion_ = Edicion::Ordinaria;

 private:
  db::Recordset& cabecera() { return a_.LrcsCpte ? *a_.LrcsCpte : rsCabecera_; }
  QString prefijo() const { return a_.Compras ? QStringLiteral("C_") : QStringLiteral("V_"); }
  QString condicionClave() const;
  void abre(db::Recordset& rs, QString sql);
  void leeConfiguracion();
  void leeLimiteLineas();
  void corrigePedido9999();
  void abreFuentes();
  void abreLineas();
  void cargaTareas(rt::StepRunner& paso);
  void filaTarea(rt::StepRunner& paso, int fila);
  void cargaArticulos(rt::StepRunner& paso);
  bool iniciaLineaArticulo();
  void avisoHojas(long registros);
  void cargaOtrosConceptos(rt::StepRunner& paso);
  void filaOtroConcepto(rt::StepRunner& paso, int fila);
  void libera();
  QString importe(const rt::Value& valor);
};

}  // namespace voucher
