// The totals window's load step, its activation, its key preview and its tab change.
#include "payments/FrmMvVentasTotales.h"

#include "platform/ui/AjusteTextos.h"
#include "platform/runtime/Units.h"

#include "common/Dll_Texto.h"
#include "common/Formato.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "payments/ComprobanteTotales.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Units.h"
#include "platform/ui/AjusteTextos.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace payments {

using rt::Money;

namespace {

// Fills the totals window from the voucher's amounts and the settings, then handles its
// activation, its keys and its tab changes. Form_Load runs a chain of steps whose order matters:
// rates and original amounts first, then CalcularTotales, then the fields, the payment means and
// their buttons. While cargando_ is true the tab signal is ignored, so the load calls SSTab1_Click
// itself. Form_KeyDown turns F2, F5, Esc and Shift+Enter into the button handlers and the tab
// move. The methods share `estado`, the p-members and the payment grid pagos_.
constexpr int kKeyF2 = 113;
constexpr int kKeyF5 = 116;

// Trimming makes a setting that holds just blanks count as empty, which the isEmpty test in
// cargaBotonesMedios relies on.
QString cfgRecortado(const QString& clave) { return rt::Trim(data::Cfg(clave)); }

QString fmt(Money m) { return common::FmtMoneda(m, -1, false); }

// Every word with its first letter in upper case and the rest in lower case.
QString nombrePropio(const QString& texto) {
  QString r = texto.toLower();
  bool inicio = true;
  for (QChar& c : r) {
    // Digits belong to a word and any other character ends it: "3RA LISTA" gives "3ra Lista",
    // because the 3 uses up the word's start, and "A/B" stays "A/B".
    if (c.isLetterOrNumber()) {
      if (inicio) c = c.toUpper();
      inicio = false;
    } else {
      inicio = true;
    }
  }
  return r;
}

int condicionEmpresa() {
  // A company condition of 0 is read as 1, so a session without a value keeps its IVA rates in
  // step 3, which zeroes them for 5 and 7.
  const int c = data::Session::current().CondIvaEmpresa;
  return c == 0 ? 1 : c;
}

}  // namespace

void FrmMvVentasTotales::Form_Load() {
  // Set before the first step: setCurrentIndex in cargaSolapasYGrillas would otherwise fire
  // SSTab1_Click through currentChanged before InicializaGrids has run.
  cargando_ = true;
  common::StepRunner paso(QStringLiteral("Form_Load"), 18,
                          [](const rt::RuntimeError& e, int botones, const QString& rutina) {
                            // Errors raised in a step go to TratamientoErrores, whose return value
                            // is handed to the runner; SSTab1_Click uses a runner that answers
                            // ignore instead.
                            return data::gDB().TratamientoErrores(e, botones, rutina);
                          });
  paso.ejecuta([&] {
    cargaConfiguracion(paso);
    cargaImportesOriginales(paso);
    cargaSolapasYGrillas(paso);
    cargaCampos(paso);
    cargaMediosDePago(paso);
    cargaBotonesMedios(paso);
  });
  // The payment means' names and the buttons are read and captioned now: the window fits them.
  ui::AmpliaATextos(*this, rt::twipsToPixels(QSize(9765, 7035)));
  cargando_ = false;
}

void FrmMvVentasTotales::cargaConfiguracion(rt::StepRunner& paso) {
  const helper::ClsUtiles& u = helper::utiles();
  EstadoTotales& s = estado;
  // 1.
  paso([&] { data::ConfiguraFormulario(*this); });
  paso([&] { u.CentraFormulario(*this); });
  paso([&] { s.IntentosSinPago = 0; });
  paso([&] { s.HayTotalMostrado = false; });
  // 2.
  paso([&] {
    // A nonzero rate already in pAlicIVA is kept and PIVA fills in for zero; pAlicIVARec below is
    // overwritten from PIVARec whatever it held.
    if (u.TextoACurrency(pAlicIVA).isZero()) pAlicIVA = data::Cfg(QStringLiteral("PIVA"));
  });
  paso([&] { pAlicIVARec = data::Cfg(QStringLiteral("PIVARec")); });
  // 3.
  paso([&] {
    // Must follow step 2: run earlier, the "0" written here would be taken for a missing rate and
    // replaced from the settings. With condition 5 both rates end at "0"; with 1 both stay as they
    // were.
    const int c = condicionEmpresa();
    if (c == 5 || c == 7) {
      pAlicIVA = QStringLiteral("0");
      pAlicIVARec = QStringLiteral("0");
    }
  });
  // 4.
  paso([&] { s.CodigoContado = data::Cfg(QStringLiteral("MedioDePagoContado")); });
  paso([&] {
    s.DescuentoPorSolapa = data::CfgEsSiRecortado(data::Cfg(QStringLiteral("UsaDescuentoDiferencialPorSolapa")));
  });
  paso([&] {
    s.Aceptando = false;
    YaPaso = false;
  });
  // 5.
  paso([&] {
    const QString c = rt::Trim(pCondicionIVA_);
    // The surcharge rate survives for the trimmed values "2" and "6": " 2 " keeps it, while "1" or
    // an empty condition sets it to "0".
    if (c != QLatin1String("2") && c != QLatin1String("6")) pAlicIVARec = QStringLiteral("0");
  });
  // 6.
  paso([&] { CmdCargaPercepciones->setVisible(false); });
}

// Has to run before step 9, so that the copies in `estado` hold the figures from before
// CalcularTotales.
void FrmMvVentasTotales::cargaImportesOriginales(rt::StepRunner& paso) {
  EstadoTotales& s = estado;
  // 7.
  if (pEsProveedores) {
    paso([&] { CmdCargaPercepciones->setVisible(true); });
    paso([&] {
      s.ParcialOrig = pParcial;
      s.NetoGravadoOrig = pNetoGravado;
      s.NetoGravado1Orig = pNetoGravado1;
      s.NetoGravado2Orig = pNetoGravado2;
      s.NetoGravado3Orig = pNetoGravado3;
      s.NetoNoGravadoOrig = pNetoNoGravado;
    });
    paso([&] {
      ChkNoPasarACosto_->setVisible(true);
      ChkNoPasarACosto_->setChecked(false);
    });
  } else {
    paso([&] {
      // Rate, amount and caption take the same flag, so the second IVA row shows or disappears as
      // a whole; a zero or negative amount hides it.
      const bool v2 = pImporteIVA2 > Money();
      campo(QStringLiteral("AlicIVA2"))->setVisible(v2);
      campo(QStringLiteral("ImpIVA2"))->setVisible(v2);
      lblTotales()(common::gTexto().ClsID(QStringLiteral("AlicIva2"), lblTotales()))->setVisible(v2);
    });
    paso([&] {
      const bool v3 = pImporteIVA3 > Money();
      campo(QStringLiteral("AlicIVA3"))->setVisible(v3);
      campo(QStringLiteral("ImpIVA3"))->setVisible(v3);
      lblTotales()(common::gTexto().ClsID(QStringLiteral("AlicIva3"), lblTotales()))->setVisible(v3);
    });
  }
  // 8.
  paso([&] {
    s.ParcialOrig = pParcial;
    s.ServiciosSinIVAOrig = pServiciosSinIVA;
    s.RepuestosSinIVAOrig = pRepuestosSinIVA;
    s.OtrosSinIVAOrig = pOtrosSinIVA;
    s.ImporteIVAOrig = pImporteIVA;
    s.ImporteIVARecOrig = pImporteIVARec;
    s.ImporteIVA2Orig = pImporteIVA2;
    s.ImporteIVA3Orig = pImporteIVA3;
    s.mRecalcularIVA = true;
    s.mRecalcularIVA2 = true;
  });
}

void FrmMvVentasTotales::cargaSolapasYGrillas(rt::StepRunner& paso) {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  // 9.
  paso([&] { CalcularTotales(true, true); });
  // 10.
  paso([&] {
    // The order must match lblSolapa 0 to 2 as construyePestaniaTotales builds them. An empty
    // setting blanks the caption given there.
    const char* claves[] = {"SolapaServicios", "SolapaArticulos", "SolapaOConceptos"};
    const ui::ControlArray solapas = r.array(QStringLiteral("lblSolapa"));
    for (int k = 0; k < 3; ++k)
      ui::setText(solapas(k), nombrePropio(cfgRecortado(QLatin1String(claves[k]))));
  });
  // 11.
  paso([&] { SSTab1->setTabVisible(1, !pNoHabilitarMediosDePago); });
  // 12.
  paso([&] {
    // Leaves this step, not the method: with the payment tab hidden the grids are still
    // initialised and SSTab1_Click still runs.
    if (!SSTab1->isTabVisible(1)) return;
    SSTab1->setCurrentIndex(1);
    if (pEsFacturaContado) {
      lblVuelto->setColores(Qt::black, Qt::white);
      r.setTabIndex(TxtAux1, 0);
      r.setTabIndex(TxtAux2, 1);
    }
  });
  // 13.
  paso([&] { InicializaGrids(); });
  // 14.
  paso([&] { SSTab1_Click(); });
  paso([&] { pCargoMediosDePago = false; });
}

void FrmMvVentasTotales::cargaCampos(rt::StepRunner& paso) {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  EstadoTotales& s = estado;
  // 15.
  paso([&] {
    campo(QStringLiteral("AlicIva"))->setVisible(!pTieneTasaIVADiferencial);
    campo(QStringLiteral("AlicIVARec"))->setVisible(!pTieneTasaIVADiferencial);
  });
  // 16.
  paso([&] {
    // Overrides the locks set from kCamposTotales: for suppliers these amounts can be typed, for
    // other vouchers they are read-only.
    for (const char* c : {"ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpuestoInt", "NetoGravado", "NetoNoGravado",
                          "PercepIVA", "PercepIB", "SubServicios", "SubArticulos", "SubOtrosConceptos"})
      campo(QLatin1String(c))->setReadOnly(!pEsProveedores);
  });
  // 17.
  paso([&] {
    // The discounts per kind of line need both a non-supplier voucher and the setting read in step
    // 4; boxes and captions follow the same flag.
    const bool porTipo = !pEsProveedores && s.DescuentoPorSolapa;
    for (const char* c : {"PorcentDescuento1", "PorcentDescuento2", "PorcentDescuento3", "ImpDescuento1",
                          "ImpDescuento2", "ImpDescuento3"})
      campo(QLatin1String(c))->setVisible(porTipo);
    const ui::ControlArray rotulos = r.array(QStringLiteral("lblPorcDto"));
    for (int i : rotulos.indexes()) rotulos(i)->setVisible(porTipo);
  });
  // 18.
  paso([&] {
    for (const char* c : {"PorcentDescuento", "PorcentDescuento1", "PorcentDescuento2", "PorcentDescuento3",
                          "AlicIva", "ImporteIVA", "ImpIVARec", "ImpIVA2", "ImpIVA3", "ImpuestoInt", "PercepIVA",
                          "PercepIb", "AlicIvaRec", "AlicIVA2", "AlicIVA3"}) {
      const QString nombre = QLatin1String(c);
      // The key is upper-cased so that spellings such as PercepIb and PercepIB share one entry.
      // The texts are read after step 9, once the totals have been calculated.
      s.TextoAnterior[nombre.toUpper()] = textoCampo(nombre);
    }
  });
  // 19.
  paso([&] { campo(QStringLiteral("Parcial"))->setEnabled(pEsProveedores); });
  paso([&] {
    if (pEsProveedores) lblVuelto->setVisible(false);
  });
  // 20.
  paso([&] { LBLTOTAL->setText(QStringLiteral("Total :   ") + common::FmtMoneda(textoCampo(QStringLiteral("TOTAL")), -1, false)); });
}

void FrmMvVentasTotales::cargaMediosDePago(rt::StepRunner& paso) {
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  // 21.
  if (SSTab1->isTabVisible(1) || pEsFacturaContado) {
    paso([&] { MediosPagoDefault(); });
    paso([&] { lblVuelto->setColores(Qt::black, Qt::white); });
    paso([&] {
      r.setTabIndex(TxtAux1, 0);
      r.setTabIndex(TxtAux2, 1);
    });
    paso([&] { enfoca(TxtAux1); });
  }
  // 22.
  paso([&] { RecalculaPercepcion(false); });
  // 23. Unattended vouchers accept as soon as the window is on screen.
  paso([&] {
    if (comprobante_.ModoAutomatico())
      QApplication::postEvent(this, new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier));
  });
  // 24.
  paso([&] {
    // A quotation of 1 or less keeps the plain caption; SSTab1_Click applies the same test before
    // it converts the total.
    if (pCotizacion > Money::fromUnits(1)) {
      Label2->setText(QStringLiteral("Medios de Pago - Cotizacion Moneda: ") + rt::CStr(rt::Value(pCotizacion)));
      Label2->setColores(Qt::red, Qt::black);
    } else {
      Label2->setText(QStringLiteral("Medios de Pago"));
      Label2->setColores(Qt::cyan, Qt::black);
    }
  });
  // 25.
  paso([&] {
    const double v = rt::Val(cfgRecortado(QLatin1String(kClaveImprimeRecibo)));
    ChkImprimeCobranza->setChecked(v != 0);
  });
}

// The buttons of the most used payment means: the configured ones, else the first ten.
void FrmMvVentasTotales::cargaBotonesMedios(rt::StepRunner& paso) {
  const helper::ClsUtiles& u = helper::utiles();
  ui::WidgetRegistry& r = ui::WidgetRegistry::of(this);
  // 26.
  bool algunBoton = false;
  const ui::ControlArray img = r.array(QStringLiteral("ImgMP"));
  const ui::ControlArray cod = r.array(QStringLiteral("LblCod"));
  const ui::ControlArray desc = r.array(QStringLiteral("LblMPDesc"));
  for (int i = 0; i <= 9; ++i) {
    paso([&] {
      const QString valor = cfgRecortado(QStringLiteral("MpMasUtilizados") + QString::number(i));
      if (!valor.isEmpty()) {
        // Set before the description is looked up, so a single configured code is enough to keep
        // step 27 from running, even if that lookup raises an error.
        algunBoton = true;
        ui::setTag(img(i), valor);
        ui::setText(cod(i), u.RellenaDerecha(valor, 4));
        const QString d = data::gDB().DatosTabla(QStringLiteral("MA_CUENTAS"), u.AjustaCodigo(valor, 4),
                                                 QStringLiteral("DESCRIPCION"), QStringLiteral("codigoopcional"),
                                                 rt::Value(int32_t(8)), QString(), true);
        ui::setText(desc(i), QStringLiteral(" ") + d);
      } else {
        ui::setText(cod(i), QString());
      }
    });
  }
  // 27.
  if (!algunBoton) {
    db::Recordset rs;
    paso([&] {
      QString sql = QStringLiteral(
          "SELECT * FROM MA_CUENTAS WHERE NOT MEDIODEPAGO IS NULL AND MEDIODEPAGO <> '' ORDER BY DESCRIPCION ");
      data::gDB().AbrirRecordset(sql, rs);
    });
    paso([&] {
      int i = 0;
      // i counts filled buttons, not rows: a row with a blank code is skipped without using one
      // up. With 12 rows and the third blank, rows 1, 2 and 4 to 11 fill the ten buttons. A
      // recordset whose State is 0 is not read at all.
      while (rs.State() != 0 && !rs.EOF() && i <= 9) {
        const QString codigo = rt::Trim(rt::toText(rs.value(QStringLiteral("CodigoOpcional"))));
        if (!codigo.isEmpty()) {
          ui::setTag(img(i), codigo);
          ui::setText(cod(i), u.RellenaDerecha(codigo, 4));
          ui::setText(desc(i), QStringLiteral("  ") + rt::Trim(rt::toText(rs.value(QStringLiteral("Descripcion")))));
          ++i;
        }
        rs.MoveNext();
      }
    });
    paso([&] { data::gDB().CierraRecordset(rs); });
  }
}

void FrmMvVentasTotales::Form_Activate() {
  if (pTotalManual) enfoca(campo(QStringLiteral("SubArticulos")));
  // The load's focus was asked while the window was hidden: the code box (first in the tab
  // order) takes the operator's first Enter.
  ui::WidgetRegistry::of(this).focusFirst();
  if (comprobante_.DebitosProveedoresAuto()) {
    int tecla = kKeyF2;
    // Going through Form_KeyDown means a RuntimeError raised by the acceptance is caught there.
    // The key code is passed by reference and zeroed, hence the local variable.
    Form_KeyDown(tecla, 0);
  }
}

// Returns true with KeyCode set to 0 when the key was used, also when its handler failed; false
// means the key was not taken here. Enter without Shift is one of those.
bool FrmMvVentasTotales::Form_KeyDown(int& KeyCode, int Shift) {
  // Errors here are not the operator's business: the key just does nothing more.
  try {
    if (KeyCode == kKeyF5) {
      CmdConsultar();
      KeyCode = 0;
      return true;
    }
    if (KeyCode == ui::vbKeyEscape) {
      cmdCancelar_Click();
      KeyCode = 0;
      return true;
    }
    if (KeyCode == kKeyF2) {
      CmdAceptar_Click();
      KeyCode = 0;
      return true;
    }
    if (KeyCode == ui::vbKeyReturn && (Shift & ui::vbShiftMask)) {
      const int n = SSTab1->count();
      int siguiente = SSTab1->currentIndex();
      // The next visible tab, from the last back to the first.
      for (int k = 0; k < n; ++k) {
        // Wraps round: with two visible tabs, from tab 1 it goes to (1 + 1) % 2 = 0. With tab 1
        // hidden, from tab 0 it tries 1, then returns to 0 and stops, so the loop ends after at
        // most n tries.
        siguiente = (siguiente + 1) % n;
        if (SSTab1->isTabVisible(siguiente)) break;
      }
      // Qt emits currentChanged when the index really changes, and that signal runs SSTab1_Click;
      // landing on the same tab does nothing.
      SSTab1->setCurrentIndex(siguiente);
      KeyCode = 0;
      return true;
    }
  } catch (const rt::RuntimeError&) {
    KeyCode = 0;
    return true;
  }
  return false;
}

void FrmMvVentasTotales::SSTab1_Click() {
  // Errors in the tab change are skipped step by step.
  rt::StepRunner paso(QStringLiteral("SSTab1_Click"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
  paso.ejecuta([&] {
    paso([&] {
      estado.mUsaMultiplesDescuentos = data::CfgEsSiRecortado(data::Cfg(QStringLiteral("UsaMultiplesDescuentosCompras")));
    });
    paso([&] {
      LBLTOTAL->setText(QStringLiteral("Total :   ") + common::FmtMoneda(textoCampo(QStringLiteral("TOTAL")), -1, false));
    });
    paso([&] {
      if (!pEsProveedores) {
        Frame1->setVisible(false);
        Label1->setVisible(false);
      }
    });
    // Read once, so that the title, the total and the focus below all follow the same tab.
    const bool pagos = SSTab1->currentIndex() == 1;
    if (!pagos) {
      paso([&] { setWindowTitle(QStringLiteral("Totales")); });
    } else {
      paso([&] { setWindowTitle(QStringLiteral("Totales - Carga de Medios de Pago")); });
      paso([&] {
        if (pCotizacion > Money::fromUnits(1)) {
          // Replaces the caption written above with the converted total: a pTotal of 100 at a
          // quotation of 3 shows 300. At 1 or less the unconverted caption stays.
          pTotalCobrarComanda = pTotal * pCotizacion;
          LBLTOTAL->setText(QStringLiteral("Total :   ") + fmt(pTotalCobrarComanda));
        }
      });
      paso([&] { enfoca(TxtAux1); });
      paso([&] { MuestraVuelto(); });
    }
    paso([&] { helper::utiles().CentraFormulario(*this); });
    paso([&] {
      if (pagos) {
        enfoca(MSFlexGrid2View);
        pagos_.setCol(0);
      } else {
        enfoca(campo(QStringLiteral("PorcentDescuento")));
      }
    });
  });
}

}  // namespace payments
