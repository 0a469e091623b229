/*
 * Each class here overrides one or two virtual methods of one part of the voucher form, so that a
 * call adds a line of text to a QStringList or returns an answer set by the test. The list is held
 * by reference, so fakes built on the same list write one log in call order, and the list must
 * outlive the calls. Whatever is not overridden still runs the real code of the base class. Some
 * fakes have public fields that a test fills in before the call, as they are read when the call
 * comes.
 */
#pragma once
// Recording stand-ins of the side windows the form's menu and side controls open.

#include "common/LineRecord.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"
#include "voucher/EstadoVentas.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/einvoice/FacturaElectronica.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/reset/Reinicio.h"
#include "voucher/scale/Balanza.h"
#include "voucher/services/Servicios.h"
#include "voucher/side/Laterales.h"
#include "voucher/startup/Arranque.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/Validacion.h"

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace lateralestest {

using voucher::FrmMvVentas;

class FacturaElectronicaLateral : public voucher::FacturaElectronica {
 public:
  FacturaElectronicaLateral(FrmMvVentas& f, QStringList& r) : FacturaElectronica(f), r_(r) {}
  // The brackets make an empty or padded TC show up in the log.
  void VerificaNumeracionFE(const QString& TC) override { r_ << QStringLiteral("VerificaNumeracionFE TC=[%1]").arg(TC); }

 private:
  QStringList& r_;
};

// The account's and the article's side windows, recorded only.
class LateralesVentanas : public voucher::Laterales {
 public:
  LateralesVentanas(FrmMvVentas& f, QStringList& r) : Laterales(f), r_(r) {}
  bool FrmDetalleSaldoAnterior(const QString& pCuenta) override {
    r_ << QStringLiteral("FrmDetalleSaldoAnterior pCuenta=[%1]").arg(pCuenta);
    return true;
  }
  // The price goes into pImporte also when the answer is false, so a test can tell whether the
  // caller looks at the result before it takes the amount.
  bool FrmMuestraUltimosPrecios(const QString& pCuenta, const QString& pIdArticulo, const QString& pTC,
                                rt::Money& pImporte) override {
    r_ << QStringLiteral("FrmMuestraUltimosPrecios pCuenta=[%1] pIdArticulo=[%2] pTC=[%3]").arg(pCuenta, pIdArticulo, pTC);
    pImporte = precioElegido;
    return precioAceptado;
  }
  void FrmArtRelacionadosVenta(const QString& jArt) override { r_ << QStringLiteral("FrmArtRelacionadosVenta jArt=[%1]").arg(jArt); }
  rt::Money precioElegido;
  bool precioAceptado = true;

 private:
  QStringList& r_;
};

class ServiciosLaterales : public voucher::Servicios {
 public:
  ServiciosLaterales(FrmMvVentas& f, QStringList& r) : Servicios(f), r_(r) {}
  void FrmDatosReparto() override { r_ << QStringLiteral("FrmDatosReparto"); }
  void MuestraConsulta(const QString& Sql, const QString& Cadena, const QString& Titulo) override {
    // The title is logged first although it is the last parameter, and the connection text is cut
    // down to "-" for empty or "cnn" for anything else. A query titled T gives "MuestraConsulta
    // T|SELECT 1|-". The three texts go in with a single arg call, so a "%1" inside the SQL is not
    // replaced again.
    r_ << QStringLiteral("MuestraConsulta %1|%2|%3").arg(Titulo, Sql, Cadena.isEmpty() ? QStringLiteral("-") : QStringLiteral("cnn"));
  }
  int fallasSalida = 0;

 private:
  QStringList& r_;
};

// The box validated and its text.
class BalanzaLateral : public voucher::Balanza {
 public:
  BalanzaLateral(FrmMvVentas& f, QStringList& r) : Balanza(f), r_(r) {}
  void frmProps() override { r_ << QStringLiteral("frmProps"); }

 private:
  QStringList& r_;
};

class ValidacionLateral : public voucher::Validacion {
 public:
  ValidacionLateral(FrmMvVentas& f, QStringList& r) : Validacion(f), r_(r) {}
  // Accepts any text and leaves the box alone, so the caller goes on as after a passed validation.
  bool CampoValida(QLineEdit& Control) override {
    r_ << QStringLiteral("CampoValida %1=[%2]").arg(Control.objectName(), Control.text());
    return true;
  }

 private:
  QStringList& r_;
};

class CabeceraLateral : public voucher::Cabecera {
 public:
  CabeceraLateral(FrmMvVentas& f, QStringList& r) : Cabecera(f), r_(r) {}
  void CmdConsultar() override {
    // The cast gives null both for no active field and for one that is not a line edit; the log
    // then reads "CmdConsultar -=[]". A box CUENTA with 000001 gives "CmdConsultar
    // CUENTA=[000001]".
    auto* caja = qobject_cast<QLineEdit*>(estado.mCampoActivo);
    r_ << QStringLiteral("CmdConsultar %1=[%2]").arg(caja ? caja->objectName() : QStringLiteral("-"), caja ? caja->text() : QString());
  }
  // KeyCode comes by reference and is not changed here, so the caller still sees the key it passed
  // in.
  void TXTFIELDS_KeyDown(int Index, int& KeyCode, int Shift) override {
    r_ << QStringLiteral("TXTFIELDS_KeyDown %1 %2 %3").arg(Index).arg(KeyCode).arg(Shift);
  }

 private:
  QStringList& r_;
};

// Keeps no log, so it takes over the constructors of its base; a test switches the work mode by
// setting tpv, which starts as false.
class ArranqueLateral : public voucher::Arranque {
 public:
  using Arranque::Arranque;
  bool fnEsModoTrabajoTPV() override { return tpv; }
  bool tpv = false;
};

class ReinicioLateral : public voucher::Reinicio {
 public:
  ReinicioLateral(FrmMvVentas& f, QStringList& r) : Reinicio(f), r_(r) {}
  void GrabaAnchoColumnas() override { r_ << QStringLiteral("GrabaAnchoColumnas"); }

 private:
  QStringList& r_;
};

class TiposLateral : public voucher::Tipos {
 public:
  TiposLateral(FrmMvVentas& f, QStringList& r) : Tipos(f), r_(r) {}
  void CambiaUsuario() override { r_ << QStringLiteral("CambiaUsuario"); }

 private:
  QStringList& r_;
};

// The commission lines, recorded only.
class PendientesLaterales : public voucher::AplicacionPendientes {
 public:
  PendientesLaterales(voucher::FrmMvVentas& f, QStringList& r) : AplicacionPendientes(f), r_(r) {}
  void RecalculaComision() override { r_ << QStringLiteral("RecalculaComision"); }

 private:
  QStringList& r_;
};

}  // namespace lateralestest
