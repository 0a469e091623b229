#pragma once
// The side dialogs of the voucher form: windows the form opens beside its entry that decide or
// add to what is being typed. Today: the supervisor's consent to a voucher that breaks a
// business policy (frmClaveAutorizacion), asked by the pre-save checks and the forced-price
// analysis.

#include "voucher/Subsistema.h"

#include "platform/runtime/Money.h"

#include <QString>

#include <memory>

class QWidget;

namespace customers {
class FrmCliEventual;
}

namespace voucher {

class frmClaveAutorizacion;

class Laterales : public Subsistema {
 public:
  using Subsistema::Subsistema;

  // True when the voucher may be saved. Types other than "FC", "ND", "RM", "FP" and a voucher
  // whose article lines carry no authorisation motive (column 92) and no voucher-level motive
  // (`MotivoAutorizacion`) need nothing; otherwise the policies are listed in a fresh
  // frmClaveAutorizacion and its `OK` answers. `TodoTipo` asks whatever the type: the
  // forced-price analysis, whose consent is never granted unseen.
  virtual bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra, bool TodoTipo);
  bool ClaveAutorizacion(const QString& TC, const QString& SucNroLetra) {
    return ClaveAutorizacion(TC, SucNroLetra, false);
  }

  // ---- The account's and the article's side windows (side/VentanasCuenta.cpp); tests record them ----
  // The balance detail (customers::FrmDetalleSaldoAnterior): true when accepted.
  virtual bool FrmDetalleSaldoAnterior(const QString& pCuenta);
  // articles::FrmMuestraUltimosPrecios: pAceptar of the dialog; pImporte the price chosen.
  virtual bool FrmMuestraUltimosPrecios(const QString& pCuenta, const QString& pIdArticulo, const QString& pTC,
                                        rt::Money& pImporte);
  // articles::FrmArtRelacionadosVenta, modeless and one per session.
  virtual void FrmArtRelacionadosVenta(const QString& jArt);
  // The business-unit change (side/FrmUnegocio): lists the points of sale of TCpte (electronic
  // ones with eFAC), CboPDV preset and read back; "&Siguiente >>>" stores the session's cash box
  // and unit. True when closed by "&Siguiente >>>".
  virtual bool FrmUnegocio(const QString& TCpte, bool eFAC, QString& CboPDV);
  // A new occasional-customer dialog for each run (tests give their own).
  virtual std::unique_ptr<customers::FrmCliEventual> NuevoFrmCliEventual();

  // ---- The article data panel beside the form (side/PanelArticulo.cpp) ----
  // articles::frmDatosImagen, one per run, made (not shown) on first use.
  virtual QWidget* frmDatosImagen();
  // Its inicializa: beside the form, emptied.
  virtual void InicializaDatosImagen();
  // Its load of the article, with the voucher's price list (the IDLISTA box).
  virtual void cargarArticulo(const QString& IdArticulo, bool lValidacionfinal);

 protected:
  // Shows the filled dialog modally and reads its answer (tests answer in its place).
  virtual bool MuestraClaveAutorizacion(frmClaveAutorizacion& dialogo);
};

}  // namespace voucher
