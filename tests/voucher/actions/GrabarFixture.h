#pragma once
// The voucher form over a fresh SQLite database for the save's later steps: the whole-voucher
// validation accepts, the totals object's window is a scripted stand-in, and the save members
// (ActualizarDatos, AsignarNumeroComprobante) and the neighbours the end of the save calls are
// recorded in one list.

#include "common/LineRecord.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "support/ScriptedDialogs.h"
#include "totals/TotalesFake.h"
#include "totals/clsTotales.h"
#include "voucher/FormFixture.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/VoucherFixture.h"
#include "voucher/actions/Acciones.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/rules/Reglas.h"
#include "voucher/save/Grabacion.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/CatalogoTC.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTabWidget>

#include <functional>

namespace grabartest {

namespace ca = common::ColArticulo;
namespace oc = common::ColOtroConcepto;

// What the form looked like when the save was written.
struct Vista {
  bool encabezado = true, pestanias = true, listo = true, graba = true, segunda = true;
  QString detalle, msj;
  QRgb fondoMsj = 0;
  QString precio;  // article row 1, column 16
};

struct Registro {
  QStringList llamadas;
  std::vector<Vista> vistas;
  // Each ActualizarDatos takes the next outcome: "ok", "dup" (a taken number accepted), "error".
  QStringList resultados;
};

class GrabacionGuion : public voucher::Grabacion {
 public:
  GrabacionGuion(voucher::FrmMvVentas& f, Registro& r) : Grabacion(f), r_(r) {}
  void ActualizarDatos() override {
    r_.llamadas << QStringLiteral("ActualizarDatos");
    Vista v;
    v.encabezado = form.FrmEnc->isEnabled();
    v.pestanias = form.SSTab1->isEnabled();
    v.listo = form.UtilKit1->Listo();
    v.graba = form.UtilKit1->PermiteGrabar();
    v.segunda = form.UtilKit1->Edicion(2);
    v.detalle = form.LBLDetalle->text();
    v.msj = form.LblMsj->text();
    v.fondoMsj = form.LblMsj->palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    v.precio = form.MSFlexGrid2.TextMatrix(1, ca::Importe);
    r_.vistas.push_back(v);
    const QString r = r_.resultados.isEmpty() ? QStringLiteral("ok") : r_.resultados.takeFirst();
    estado.mRenumerar = r == QLatin1String("dup");
    estado.mDatosConError = r == QLatin1String("error");
    if (r == QLatin1String("raise")) throw rt::RuntimeError(1004, QStringLiteral("falla de prueba"));
  }
  // The next number of the series, as the number assignment would write it.
  void AsignarNumeroComprobante(bool Reasignar) override {
    r_.llamadas << QStringLiteral("AsignarNumeroComprobante(%1)").arg(Reasignar ? "true" : "false");
    QLineEdit* n = form.CampoCabecera(QStringLiteral("NUMERO"));
    n->setText(QStringLiteral("%1").arg(n->text().toInt() + 1, 8, 10, QLatin1Char('0')));
  }

 private:
  Registro& r_;
};

class ReglasGuion : public voucher::Reglas {
 public:
  using Reglas::Reglas;
  bool DatosValidos() override { return true; }
};

class ReinicioGuion : public voucher::Reinicio {
 public:
  ReinicioGuion(voucher::FrmMvVentas& f, Registro& r) : Reinicio(f), r_(r) {}
  void Form_Unload(int) override { r_.llamadas << QStringLiteral("Form_Unload"); }
  void inicializa() override { r_.llamadas << QStringLiteral("inicializa"); }

 private:
  Registro& r_;
};

class CargaPendientesGuion : public voucher::CargaPendientes {
 public:
  CargaPendientesGuion(voucher::FrmMvVentas& f, Registro& r) : CargaPendientes(f), r_(r) {}
  void TbrCargaCpte_ButtonClick(int Boton) override { r_.llamadas << QStringLiteral("TbrCargaCpte_ButtonClick(%1)").arg(Boton); }

 private:
  Registro& r_;
};

class PendientesGuion : public voucher::AplicacionPendientes {
 public:
  PendientesGuion(voucher::FrmMvVentas& f, Registro& r) : AplicacionPendientes(f), r_(r) {}
  void CargarNCBonos() override { r_.llamadas << QStringLiteral("CargarNCBonos"); }

 private:
  Registro& r_;
};

class ServiciosGuion : public voucher::Servicios {
 public:
  ServiciosGuion(voucher::FrmMvVentas& f, Registro& r) : Servicios(f), r_(r) {}
 private:
  Registro& r_;
};

// The real actions, with the pending-differences window scripted.
class AccionesGuion : public voucher::Acciones {
 public:
  AccionesGuion(voucher::FrmMvVentas& f, Registro& r) : Acciones(f), r_(r) {}
  // The pending-differences form: its answers in turn (empty: cancelled).
  QStringList sentencias;
  std::vector<voucher::AsientoNDPRoNCPE> mostrados;
  void FrmAsientoNDPRoNCPE(voucher::AsientoNDPRoNCPE& Frm) override {
    r_.llamadas << QStringLiteral("FrmAsientoNDPRoNCPE");
    mostrados.push_back(Frm);
    Frm.SQLTemp = sentencias.isEmpty() ? QString() : sentencias.takeFirst();
    if (!Frm.SQLTemp.isEmpty()) {
      Frm.Suc = QStringLiteral("0001");
      Frm.Nro = QStringLiteral("00000007");
      Frm.Letra = QStringLiteral("X");
      Frm.Asiento = QStringLiteral("12");
    }
  }

 private:
  Registro& r_;
};

inline QString filas() {
  using vouchertest::tipo;
  return tipo(QStringLiteral("FC"), QStringLiteral("AB"), QStringLiteral("Factura")) +
         "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('   1', 'CONTADO', 0)\n"
         "INSERT INTO V_TA_CPRA_VTA (IDCOND_CPRA_VTA, Descripcion, CantidadDias) VALUES ('   2', '30 DIAS', 30)\n";
}

// The payments the scripted operator enters in the totals window: the debit total, the amount
// collected and the credits, as the window's boxes show them.
struct Pago {
  QString debitos = QStringLiteral("100");
  QString cobrado = QStringLiteral("100");
  QString creditos = QStringLiteral("0");
  // The voucher's total as the window accepted it (empty: none handed back); in a foreign
  // currency the debit box is in pesos once the payments tab has been shown, the total is not.
  QString total;
  bool pagos = true;     // means of payment entered
  bool acepta = true;
};

struct Form : vouchertest::SesionVentas {
  Form() : SesionVentas(filas()) {
    vouchertest::disponeGrillas(f, 1);
    f.estado.CondicionIVAEmpresa = QStringLiteral("1");
    f.estado.MotivoStockDefault = QStringLiteral("1");
    f.instala<GrabacionGuion>(r);
    f.instala<ReglasGuion>();
    f.instala<ReinicioGuion>(r);
    servicios = &f.instala<ServiciosGuion>(r);
    acciones = &f.instala<AccionesGuion>(r);
    f.instala<CargaPendientesGuion>(r);
    f.instala<PendientesGuion>(r);
    f.UtilKit1->setListo(true);
    f.UtilKit1->setPermiteGrabar(true);
    f.UtilKit1->setEdicion(2, true);
    f.CmbMoneda->hide();
    tipo("FC");
    pon("SUCURSAL", "0003");
    pon("NUMERO", "00001233");
    pon("LETRA", "B");
    pon("IDCOND_CPRA_VTA", "1");
    pon("CONDICIONIVA", "5");
    linea(1, "5001", "Agua", "1", "100");
    totales();
  }
  ~Form() { voucher::estadoVentas().ModoAutomatico = false; }

  // The voucher type chosen in the list, without the change's own work.
  void tipo(const char* codigo, const char* descripcion = "Comprobante") {
    const QSignalBlocker quieto(f.CmbTC);
    f.CmbTC->addItem(voucher::EntradaTC(QString::fromUtf8(descripcion), QLatin1String(codigo)));
    f.CmbTC->setCurrentIndex(f.CmbTC->count() - 1);
  }
  void pon(const char* columna, const QString& texto) { f.CampoCabecera(QLatin1String(columna))->setText(texto); }
  QString texto(const char* columna) { return f.CampoCabecera(QLatin1String(columna))->text(); }
  void linea(int r, const char* codigo, const char* desc, const char* cant, const char* precio) {
    ui::FlexGrid& g = f.MSFlexGrid2;
    if (g.Rows() <= r) g.setRows(r + 1);
    g.setTextMatrix(r, ca::IdArticulo, QLatin1String(codigo));
    g.setTextMatrix(r, ca::Descripcion, QLatin1String(desc));
    g.setTextMatrix(r, ca::Cant, QLatin1String(cant));
    g.setTextMatrix(r, ca::Importe, QLatin1String(precio));
    // The line's amount and net price, as its pricing leaves them.
    g.setTextMatrix(r, ca::Total, QLatin1String(precio));
    g.setTextMatrix(r, ca::AuxPrecioSinIVA, QLatin1String(precio));
  }
  // The form's totals object over the program's environment, its window the scripted one.
  void totales() {
    entorno = totals::CreaTotalesEntorno();
    f.mTotales = std::make_unique<totals::clsTotales>(*entorno, [this] {
      auto v = std::make_unique<totals::test::VentanaFalsa>();
      v->operador = [this](totals::test::VentanaFalsa& w) {
        ++mostrada;
        w.pAcepto = pago.acepta;
        w.pCargoMediosDePago = pago.pagos;
        w.setTexto(totals::CajaTotales::TxtTot_Debitos, pago.debitos);
        w.setTexto(totals::CajaTotales::TxtTot_Cobrado, pago.cobrado);
        w.setTexto(totals::CajaTotales::TxtTot_Creditos, pago.creditos);
        if (!pago.total.isEmpty()) w.pTotal = helper::utiles().TextoACurrency(pago.total);
      };
      return v;
    });
    totalesIniciales = f.mTotales.get();
  }
  void graba() { f.acciones().UtilKit1_click(QStringLiteral("GRABAR")); }
  bool desbloqueado() {
    return !f.SSTab1->testAttribute(Qt::WA_ForceDisabled) && !f.FrmEnc->testAttribute(Qt::WA_ForceDisabled) &&
           f.UtilKit1->Listo() && !f.estado.mEnProceso;
  }
  int escritos() const { return static_cast<int>(r.llamadas.count(QStringLiteral("ActualizarDatos"))); }
  // The prompts of the message boxes shown, in order.
  QStringList mensajes() const {
    QStringList m;
    for (const auto& a : dialogs.asked()) m << a.prompt;
    return m;
  }

  testsupport::ScriptedDialogs dialogs;
  Registro r;
  Pago pago;
  int mostrada = 0;
  std::unique_ptr<totals::TotalesEntorno> entorno;
  const totals::clsTotales* totalesIniciales = nullptr;
  voucher::FrmMvVentas f;
  ServiciosGuion* servicios = nullptr;
  AccionesGuion* acciones = nullptr;
};

}  // namespace grabartest
