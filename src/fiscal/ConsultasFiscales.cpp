#include "fiscal/ConsultasFiscales.h"

#include "fiscal/AyudasFiscales.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "accounting/ast.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QDate>

namespace fiscal {

namespace {

const QString kModelo272 = QStringLiteral("HASAR SMH/PT-272F");

bool esModelo(const QString& modelo) {
  return estadoFiscal().RegistroImpresoraFiscal.Modelo.trimmed().compare(modelo, Qt::CaseInsensitive) == 0;
}

// yymmdd of three dates: the year of the first, the month of the second, the day of the third
// (characters 9-10, 4-5 and 1-2 of each written as dd/mm/yyyy).
QString aammdd(const QDate& anio, const QDate& mes, const QDate& dia) {
  const QString f = QStringLiteral("dd/MM/yyyy");
  return anio.toString(f).mid(8, 2) + mes.toString(f).mid(3, 2) + dia.toString(f).left(2);
}

// A decimal text zero-filled to `ancho`; any other text is left as it is.
QString conCeros(const QString& texto, int ancho) {
  bool ok = false;
  const qlonglong v = texto.trimmed().toLongLong(&ok);
  return ok ? QString::number(v).rightJustified(ancho, QLatin1Char('0')) : texto;
}

// The type's series: point of sale, next free number and letter.
struct Serie {
  QString sucursal, numero, letra;
};
Serie serieDe(const QString& TC) {
  Serie s;
  bool modifica = false;
  accounting::Obtener_Nro_Comprobante(TC, s.sucursal, s.numero, s.letra, modifica, false, QString(), QString(), false);
  return s;
}

}  // namespace

bool EsImpresoraNuevaGeneracion() { return esModelo(QStringLiteral("HASAR SMH/PT-250F")); }

QString ObtieneFechaFiscal() {
  const EstadoFiscal& e = estadoFiscal();
  if (e.gSinControladorFiscal || e.gModoPruebaFiscal) {
    const QDate hoy = QDate::currentDate();
    return aammdd(hoy, hoy, hoy);
  }
  try {
    if (EsImpresoraNuevaGeneracion()) {
      const QDate d = prnFiscal().hasarkv().FechaHora();
      return d.isValid() ? aammdd(d, d, d) : QString();
    }
    controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
    const QDate anio = h.FechaControlador();
    const QDate mes = h.FechaControlador();
    const QDate dia = h.FechaControlador();
    if (!anio.isValid() || !mes.isValid() || !dia.isValid()) return QString();
    return aammdd(anio, mes, dia);
  } catch (const rt::RuntimeError&) {
    return QString();
  }
}

QString ObtienePuntoVentaFiscal(QString& TC) {
  if (estadoFiscal().gModoPruebaFiscal) {
    try {
      return serieDe(TC).sucursal;
    } catch (const rt::RuntimeError&) {
      return QStringLiteral("0000");
    }
  }
  if (EsImpresoraNuevaGeneracion()) {
    int32_t punto = 0;
    try {
      punto = prnFiscal().hasarkv().PideDatosInicio();
    } catch (const rt::RuntimeError&) {
    }
    return QString::number(punto);
  }
  try {
    controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
    h.SolicitaDatosInicio();
    return h.CampoRespuesta(7);
  } catch (const rt::RuntimeError&) {
    return QString();
  }
}

namespace {

// One number query: its steps under the routine's single handler.
class ConsultaNumero {
 public:
  ConsultaNumero(const QString& tc, QString& letra, QString& sucursal, QString& numero)
      : tc_(tc.trimmed().toUpper()), letra_(letra), sucursal_(sucursal), numero_(numero), sucursalInicial_(sucursal),
        numeroInicial_(numero),
        paso_(QStringLiteral("ObtieneNumeroFiscal"), [this](rt::RuntimeError& e) { return reporta(e); }) {}

  QString corre() {
    EstadoFiscal& e = estadoFiscal();
    paso_.ejecuta([&] {
      if (e.gModoPruebaFiscal) {
        paso_([&] { modoPrueba(); });
        return;
      }
      cuerpo();
    });
    return resultado_;
  }

 private:
  int reporta(rt::RuntimeError& error) {
    EstadoFiscal& e = estadoFiscal();
    if (error.number() == kErrRechazoSilencioso) {
      e.gErrorControlador = 0;
      return 0;
    }
    const int respuesta =
        helper::utiles().MuestraError(error, ui::vbRetryCancel, QStringLiteral("OBTENER NUMERO FISCAL HASSAR"));
    if (respuesta == rt::kRespuestaReintentar) return respuesta;
    e.gErrorControlador = -1;
    return 0;
  }

  // The series' next free number is the number the voucher will take.
  void modoPrueba() {
    const Serie s = serieDe(tc_);
    numero_ = conCeros(s.numero, 8);
    sucursal_ = s.sucursal;
    letra_ = s.letra;
    resultado_ = sucursal_ + numero_ + letra_;
  }

  void cuerpo() {
    EstadoFiscal& e = estadoFiscal();
    const bool nueva = EsImpresoraNuevaGeneracion();
    const QString letra = letra_.trimmed().toUpper();
    const bool esNC = tc_ == QLatin1String("NC"), esRM = tc_ == QLatin1String("RM");
    if (!nueva) paso_([&] { prnFiscal().HASAR1().LimpiaEstado(); });
    e.gErrorControlador = 0;
    const bool letraFiscal = letra == QLatin1String("A") || letra == QLatin1String("B") || letra == QLatin1String("C") ||
                             letra == QLatin1String("X");
    if (esNC || esRM || letraFiscal) {
      paso_([&] {
        QString fc = QStringLiteral("FC");
        sucursal_ = ObtienePuntoVentaFiscal(fc);
      });
      QString ultimo;
      bool rechazado = false;
      paso_([&] { ultimo = ultimoNumero(nueva, letra, rechazado); });
      // A voucher the model does not take has no number to propose: the outputs as passed.
      if (rechazado) {
        sucursal_ = sucursalInicial_;
        numero_ = numeroInicial_;
        formatea();
        return;
      }
      bool pasa = true;
      if (!nueva || esRM) paso_([&] { pasa = estadoPasa(); });
      if (!pasa) return;
      numero_ = QString::number(rt::Val(ultimo.trimmed()) + 1, 'f', 0).rightJustified(8, QLatin1Char('0'));
      resultado_ = conCeros(sucursal_, 4) + numero_ + letra_;
    }
    formatea();
  }

  void formatea() {
    sucursal_ = conCeros(sucursal_, 4);
    numero_ = conCeros(numero_, 8);
  }

  // The last number printed of the kind, by the table of type, letter and generation.
  QString ultimoNumero(bool nueva, const QString& letra, bool& rechazado) {
    const bool esNC = tc_ == QLatin1String("NC"), esRM = tc_ == QLatin1String("RM");
    const bool abc = letra == QLatin1String("A") || letra == QLatin1String("B") || letra == QLatin1String("C");
    if (esModelo(kModelo272) && (esNC || (!esRM && abc))) {
      const QString modelo = estadoFiscal().RegistroImpresoraFiscal.Modelo.trimmed();
      ui::MsgBox((esNC ? QStringLiteral("Comprobante NC no soportado por el modelo de impresora actual ")
                       : QStringLiteral("Comprobante no soportado por el modelo de impresora actual ")) +
                     modelo,
                 ui::vbOKOnly);
      rechazado = true;
      return QString();
    }
    if (nueva && !esRM) {
      int codigo = 0;
      if (esNC) codigo = letra == QLatin1String("A") ? 112 : letra == QLatin1String("B") ? 113 : letra == QLatin1String("C") ? 114 : 0;
      else codigo = letra == QLatin1String("A") ? 81 : letra == QLatin1String("B") ? 82 : letra == QLatin1String("C") ? 111 : 83;
      const QString ultimo = codigo ? QString::number(prnFiscal().hasarkv().PideUltimoNumero(codigo)) : QString();
      sucursal_ = conCeros(sucursal_, 4);
      return ultimo;
    }
    controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
    int campo = 0;
    if (esNC || esRM) {
      h.SolicitaContadores();
      if (esNC) campo = letra == QLatin1String("A") ? 14 : (letra == QLatin1String("B") || letra == QLatin1String("C")) ? 13 : 0;
      else campo = (letra == QLatin1String("R") || letra == QLatin1String("X")) ? 20 : 0;
    } else {
      h.SolicitaEstado();
      campo = letra == QLatin1String("A") ? 5 : 3;
    }
    return campo ? h.CampoRespuesta(campo) : QString();
  }

  // The old control's three indicators; paper out goes through the paper loop.
  bool estadoPasa() {
    controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
    const bool error = h.IndicadorError();
    const bool mecanico = h.IndicadorErrorMecanico();
    bool sinPapel = h.IndicadorFaltaPapel();
    if (!error && !mecanico && !sinPapel) return true;
    return ControlaPapelFiscal(sinPapel);
  }

  QString tc_;
  QString& letra_;
  QString& sucursal_;
  QString& numero_;
  const QString sucursalInicial_, numeroInicial_;
  QString resultado_;
  rt::StepRunner paso_;
};

}  // namespace

QString ObtieneNumeroFiscal(const QString& TC, QString& Letra, QString& Sucursal, QString& Numero) {
  return ConsultaNumero(TC, Letra, Sucursal, Numero).corre();
}

}  // namespace fiscal
