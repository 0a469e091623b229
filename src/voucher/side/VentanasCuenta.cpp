// The account's and the article's side windows of the voucher: the balance detail with its
// reprints through the form's print flow, the article's last prices to the account, the articles
// sold together, and the business-unit change.
#include "voucher/side/Laterales.h"

#include "articles/FrmArtRelacionadosVenta.h"
#include "articles/FrmMuestraUltimosPrecios.h"
#include "customers/FrmCliEventual.h"
#include "customers/FrmDetalleSaldoAnterior.h"
#include "customers/Reimpresion.h"
#include "platform/ui/DialogService.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/actions/Acciones.h"
#include "voucher/printing/Impresion.h"
#include "voucher/side/FrmUnegocio.h"

#include <QComboBox>

namespace voucher {

namespace {

// The balance detail's reprint through the form's print flow, always to the screen preview.
class ReimpresionFormulario : public customers::Reimpresion {
 public:
  explicit ReimpresionFormulario(FrmMvVentas& form) : form_(form) {}
  void GeneraAuxiliarRecibo_PagoCobranza(const QString& TC, const QString& Sucursal, const QString& Numero,
                                         const QString& Letra, const QString& Cuenta, QStringList& Formulas,
                                         long CopiasPorPagina, long ItemsPorPagina) override {
    form_.impresion().GeneraAuxiliarRecibo_PagoCobranza(TC, Sucursal, Numero, Letra, Cuenta, Formulas, CopiasPorPagina,
                                                        ItemsPorPagina);
  }
  void GeneraAuxiliarComprobante(const QString& TC, const QString& Sucursal, const QString& Numero,
                                 const QString& Letra, const QString&, int LineasSeparacion) override {
    form_.acciones().GeneraAuxiliarComprobantes(TC, Sucursal, Numero, Letra, int16_t(LineasSeparacion));
  }
  void ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                           const QStringList& FormulasAdicionales, int Destino) override {
    QStringList orden{QString()};
    QStringList formulas = FormulasAdicionales;
    QString seleccion;
    int16_t destino = int16_t(Destino);
    bool contable = false;
    form_.impresion().ImprimirComprobante(TC, IdComprobante, IdComplemento, QString(), orden, seleccion, formulas,
                                          destino, false, QString(), QString(), contable, false);
  }

 private:
  FrmMvVentas& form_;
};

}  // namespace

bool Laterales::FrmDetalleSaldoAnterior(const QString& pCuenta) {
  ReimpresionFormulario reimpresion(form);
  customers::FrmDetalleSaldoAnterior dialogo(reimpresion, &form);
  dialogo.pCuenta = pCuenta;
  dialogo.Form_Load();
  return ui::dialogs().showModal(dialogo) == QDialog::Accepted;
}

bool Laterales::FrmMuestraUltimosPrecios(const QString& pCuenta, const QString& pIdArticulo, const QString& pTC,
                                         rt::Money& pImporte) {
  articles::FrmMuestraUltimosPrecios dialogo(&form);
  dialogo.pCuenta = pCuenta;
  dialogo.pIdArticulo = pIdArticulo;
  dialogo.pTC = pTC;
  dialogo.Form_Load();
  ui::dialogs().showModal(dialogo);
  pImporte = dialogo.pImporte;
  return dialogo.pAceptar;
}

void Laterales::FrmArtRelacionadosVenta(const QString& jArt) { articles::MuestraArtRelacionadosVenta(jArt, &form); }

bool Laterales::FrmUnegocio(const QString& TCpte, bool eFAC, QString& CboPDV) {
  ::voucher::FrmUnegocio dialogo(&form);
  dialogo.TCpte = TCpte;
  dialogo.eFAC = eFAC;
  dialogo.Form_Load();
  const int i = dialogo.CboPDV->findText(CboPDV.trimmed());
  if (i >= 0) dialogo.CboPDV->setCurrentIndex(i);
  if (ui::dialogs().showModal(dialogo) != QDialog::Accepted) return false;
  // No point of sale offered: the header keeps its own.
  if (dialogo.CboPDV->count() > 0) CboPDV = dialogo.CboPDV->currentText();
  return true;
}

std::unique_ptr<customers::FrmCliEventual> Laterales::NuevoFrmCliEventual() {
  return std::make_unique<customers::FrmCliEventual>();
}

}  // namespace voucher
