#pragma once
// The detail grids' section of the voucher form's state (FormState): line locks, work modes,
// settings and rights of the cell editors, the current article's picture and the brand entry.

#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <array>
#include <optional>
#include <cstdint>

namespace voucher {

struct EstadoGrillas {
  // ---- Current article picture and brand entry ----
  QString mUltimoArticuloImagen;  // the article MostrarImagen handled last; never reset
  // While a file's lines go in, the article whose picture is shown once after the last line.
  std::optional<QString> mImagenPendiente;
  bool mAgregandoMarca = false;   // "Agregar" runs: one started meanwhile adds nothing
  // The line "Agregar" added whose quantity was refused, and the brand and code it was added
  // for: the next "Agregar" of the same brand and code validates the quantity there.
  int mFilaMarcaPendiente = 0;
  QString mMarcaPendiente, mCodArtProvPendiente;

  // ---- Detail grids and cell editors: line locks, work modes, settings and rights ----
  // (ValidacionFinal is mRevalidando, ErrorValidacion mErrorValidacion, TextoActivo
  // mCampoActivo, CampoActivo mIndiceCampo, EditaDetalleCargado ModificaArtLuegoDeCargado,
  // V_ModificaPrecio PermiteModificarPrecio, V_Descuentos PermiteDescuentos,
  // TRANSPORTECOMBUSTIBLES TransporteCombustibles.)
  bool DetalleBloqueado = false;      // lines from a source voucher: not changed
  bool CodigosBloqueados = false;     // article codes not changed
  bool CantidadesBloqueadas = false;  // quantities from the source vouchers
  bool EnReparto = false;             // the delivery notes of a delivery run
  bool FacturaNPPreparada = false;    // a prepared order is being invoiced
  bool DevolucionComodato = false;    // work mode "DevolucionEnComodato"
  bool ModoNCBonos = false;           // work mode "NCBONOS"
  bool InsertandoSeleccion = false;   // a lookup inserts the articles of a selection
  bool AgregandoLinea = false;        // code adds an article line through the grid's events
  bool PanelesPendientes = false;     // a file's line moved on without its cells' panels (MostrarPanelesPendientes)
  bool EditorPorVaciar = false;       // a file's line left the hidden article editor to empty (VaciaEditorArticulo)
  QString TecleadoRechazado;          // keys the open quantity or price cell refused, for its Enter to answer
  bool TecleadoTomado = false;        // the open quantity or price cell took one of the operator's keys
  bool RecorriendoArticulos = false;  // code walks the article lines
  bool AceptandoBultos = false;       // the packages and kilos pop-up is being accepted
  double TotUnidades = 0;             // units as CuentaItems last counted them
  rt::Money CoefEquivalencia;         // coefficient of the last unit equivalence
  int16_t mLineasAnteriores = 0;      // the line-limit marker: 0 after every change of voucher type
  // The printed form's line capacity (CANTLINEAS) as last read for a voucher type and letter;
  // each new voucher reads it again.
  struct CapacidadLineas {
    QString TC, Letra;
    int CantLineas = 0;
    bool leida = false;
  } mCapacidadLineas;
  bool AcotaLargoOCenFC = false;      // detail-width flag ("AcotaLargoOCenFC")
  // Read for each new voucher (LeeConfigEdicion), each true when "SI".
  bool VentasModificaPrecio = false;
  bool PideDepositoEnCptes = false;
  bool V_ListaPreciosPorItemArticulos = false;
  bool ConfirmaUDEquiv = false;
  bool VentasModificaDescuento = false;  // read only when "V_DescuentoPorArticulos" is "SI"
  // ---- Packages pop-up and the article editor's Validate ----
  bool ConfirmandoBultos = false;   // campovalida3 runs: a focus move it makes confirms nothing
  bool ValidandoEditorArticulo = false;  // the editor's Validate runs: no nested one
  int RazonSalidaEditorArticulo = 0;     // Qt::FocusReason of txtEdit2's last focus out
};

}  // namespace voucher
