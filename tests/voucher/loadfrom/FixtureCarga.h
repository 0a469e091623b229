#pragma once
// The voucher form with the load-from toolbar's stages recorded (each may run its own work), a
// picker that answers as told and the pending application's consolidated loads recorded.

#include "voucher/header/CabeceraFixture.h"

#include "platform/runtime/RuntimeError.h"
#include "platform/ui/ActionBar.h"
#include "voucher/grids/ClsCmnCptes.h"
#include "voucher/loadfrom/CargaPendientes.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/loading/Carga.h"
#include "voucher/services/Servicios.h"
#include "voucher/types/CatalogoTC.h"

#include <QFrame>
#include <QTabWidget>
#include <QToolBar>

namespace cargatest {

using voucher::FrmMvVentas;

using Registro = QStringList;

class CargaPendientesGrabada : public voucher::CargaPendientes {
 public:
  CargaPendientesGrabada(FrmMvVentas& f, Registro& r) : CargaPendientes(f), r_(r) {}
  Verificacion verificacion = Verificacion::Aprobado;
  SalidaBonos bonos = SalidaBonos::Terminada;
  QString certificado, sqlCertificado;
  QString fallaEn;     // the stage that raises
  int fallas = 1;      // how many times it raises

  bool verificaReal = false, cargaReal = false;  // the stages themselves, recorded
  QString fuente;  // the source the lines were loaded from
  Verificacion VerificaComprobante(voucher::CargaEnCurso& c) override {
    anota(QStringLiteral("VerificaComprobante %1 %2|%3").arg(c.TipoPendiente, c.IdCptePendiente, c.IdComplementoPendiente));
    return verificaReal ? CargaPendientes::VerificaComprobante(c) : verificacion;
  }
  void CopiaRemitoTransporte(voucher::CargaEnCurso&) override { anota(QStringLiteral("CopiaRemitoTransporte")); }
  void CargaLineas(voucher::CargaEnCurso& c) override {
    anota(QStringLiteral("CargaLineas"));
    fuente = c.TipoPendiente + QLatin1Char(' ') + c.IdCptePendiente + QLatin1Char('|') + c.IdComplementoPendiente;
    if (cargaReal) CargaPendientes::CargaLineas(c);
  }
  void PasoArticulos(voucher::CargaEnCurso&) override { anota(QStringLiteral("PasoArticulos")); }
  void CompletaEncabezado(voucher::CargaEnCurso&) override { anota(QStringLiteral("CompletaEncabezado")); }
  void RevalorizaArticulos(voucher::CargaEnCurso&) override { anota(QStringLiteral("RevalorizaArticulos")); }
  void DiferenciasProveedor(voucher::CargaEnCurso&) override { anota(QStringLiteral("DiferenciasProveedor")); }
  void CierraCarga(voucher::CargaEnCurso&) override { anota(QStringLiteral("CierraCarga")); }
  SalidaBonos CargaBonos(voucher::CargaEnCurso& c) override {
    anota(QStringLiteral("CargaBonos"));
    if (bonos == SalidaBonos::AlSelector) {
      c.TipoPendiente = QStringLiteral("NCPE");
      c.FiltroPendientes = QStringLiteral(" AND SECUENCIA = 1");
    }
    return bonos;
  }
  QString EligeCertificadoAvance(const QString& Sql) override {
    sqlCertificado = Sql;
    return certificado;
  }

 private:
  void anota(const QString& etapa) {
    r_ << etapa;
    if (!fallaEn.isEmpty() && etapa.startsWith(fallaEn) && fallas-- > 0)
      throw rt::RuntimeError(5, QStringLiteral("Llamada a procedimiento no valida"));
  }
  Registro& r_;
};

// The picker: the key and filter asked, the answer given.
class SelectorGrabado : public voucher::Carga {
 public:
  SelectorGrabado(FrmMvVentas& f, Registro& r) : Carga(f), r_(r) {}
  QString id = QStringLiteral("000100000001R"), complemento;
  void ConsultaComprobante(const QString& TC, QString& IdComprobante, const QString& Filtro, QString& IdComplemento,
                           QString&) override {
    r_ << QStringLiteral("Consulta %1 [%2]").arg(TC, Filtro);
    IdComprobante = id;
    IdComplemento = complemento;
  }

 private:
  Registro& r_;
};

class PendientesGrabados : public voucher::AplicacionPendientes {
 public:
  PendientesGrabados(FrmMvVentas& f, Registro& r) : AplicacionPendientes(f), r_(r) {}
  void SeleccionaPendientes(const QString& Filtro, const QString& TipoCpte) override {
    r_ << QStringLiteral("SeleccionaPendientes %1 [%2]").arg(TipoCpte, Filtro);
  }
  void CargarMutuales() override { r_ << QStringLiteral("CargarMutuales"); }
  void AsignarDatosComprobantePendientesENtrega(const QString& TC, const QString& SucNroLetra, const QString& IdComplemento,
                                                ui::FlexGrid&, db::Recordset*, int16_t& IdRepartoRM, const QString& CpteDestino,
                                                const QString& LetraDestino) override {
    r_ << QStringLiteral("Entregas %1 %2|%3 [%4] %5 %6").arg(TC, SucNroLetra, IdComplemento).arg(IdRepartoRM).arg(CpteDestino, LetraDestino);
  }
  QString tareas;  // the condition the task pick answers
  QString SeleccionaTareasOT(const QString& TC, const QString& IdComprobante) override {
    r_ << QStringLiteral("SeleccionaTareasOT %1 %2").arg(TC, IdComprobante);
    return tareas;
  }

 private:
  Registro& r_;
};

struct Toolbar : cabeceratest::Cabecera {
  explicit Toolbar(const QString& filas = QString()) : Cabecera(filas + QStringLiteral("INSERT INTO V_MV_STOCK (TC, IDCOMPROBANTE, IDCOMPLEMENTO, ANULADO, CUENTAPROVEEDOR) VALUES "
                                      "('RM  ', '000100000007R', 0, 1, 'C1'), ('RM  ', '000100000008R', 0, 0, 'C1')\n")) {
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Remito"), QStringLiteral("RM")));
    form.CmbTC->addItem(voucher::EntradaTC(QStringLiteral("Remito p/Transporte"), QStringLiteral("RM-O")));
    carga = &form.instala<CargaPendientesGrabada>(r);
    selector = &form.instala<SelectorGrabado>(r);
    form.instala<PendientesGrabados>(r);
    tipo("FC");
    caja("CUENTA").setText(QStringLiteral("C1"));
  }
  // One press; the form given back afterwards, whatever the road.
  Registro pulsa(int boton) {
    r.clear();
    carga->TbrCargaCpte_ButtonClick(boton);
    EXPECT_TRUE(habilitado()) << boton;
    return r;
  }
  bool habilitado() const {
    return form.SSTab1->isEnabled() && form.FrmEnc->isEnabled() && form.TbrCargaCpte->isEnabled() &&
           form.UtilKit1->PermiteGrabar();
  }
  Registro r;
  CargaPendientesGrabada* carga = nullptr;
  SelectorGrabado* selector = nullptr;
};

}  // namespace cargatest
