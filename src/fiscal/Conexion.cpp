#include "fiscal/Conexion.h"

#include "fiscal/ConsultasFiscales.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"


namespace fiscal {

int32_t CodigoModelo(const QString& Modelo, bool& ConVelocidad) {
  const QString m = Modelo.trimmed();
  ConVelocidad = m.compare(QLatin1String("HASAR SMH/P-320F"), Qt::CaseInsensitive) == 0 ||
                 m.compare(QLatin1String("HASAR SMH/PL-23F"), Qt::CaseInsensitive) == 0;
  return ConVelocidad ? 8 : 2;
}

void AsignarCom() {
  EstadoFiscal& e = estadoFiscal();
  RegImpresoraFiscal& r = e.RegistroImpresoraFiscal;
  rt::StepRunner paso(QStringLiteral("AsignarCom"), [&e](rt::RuntimeError& error) {
    const int respuesta = helper::utiles().MuestraError(error, ui::vbRetryCancel, QStringLiteral("AsignarCom"));
    if (respuesta == rt::kRespuestaReintentar) return respuesta;
    e.gErrorControlador = -1;
    return int(ui::vbCancel);
  });
  const auto numeroPuerto = [&r] { return rt::Mid(r.Puerto.trimmed(), 4); };
  paso.ejecuta([&] {
    paso([&] { e.gErrorControlador = 0; });
    paso([&] {
      if (r.Puerto.trimmed().isEmpty()) r.Puerto = QStringLiteral("COM1");
    });
    paso([&] {
      if (rt::Val(numeroPuerto()) != 0) return;
      ui::MsgBox(QStringLiteral("ATENCIóN! No se encuentra configurado el COM, se intentará utilizar el COM1"), ui::vbCritical,
                 QStringLiteral("Atención"));
      r.Puerto = QStringLiteral("COM1");
    });
    paso([&] { e.gDireccionControlador = r.DireccionIP.trimmed(); });
    if (e.gSinControladorFiscal) return;
    paso([&] { prnFiscal().HASAR1().Puerto(rt::CLng(rt::Value(numeroPuerto()))); });
    paso([&] {
      bool conVelocidad = false;
      controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
      h.Modelo(CodigoModelo(r.Modelo, conVelocidad));
      if (conVelocidad) h.Velocidad(rt::CLng(rt::Value(r.Velocidad.trimmed())));
    });
    paso([&] {
      if (EsImpresoraNuevaGeneracion()) {
        prnFiscal().ConectarKV();
        return;
      }
      prnFiscal().HASAR1().Comenzar();
      prnFiscal().HASAR1().LimpiaEstado();
    });
  });
}

void CierraControladorFiscal() {
  if (EsImpresoraNuevaGeneracion()) return;
  try {
    prnFiscal().HASAR1().Finalizar();
  } catch (const rt::RuntimeError&) {
  }
}

QString SanitizaTextoFiscal(QString& Texto) {
  Texto = Texto.toUpper();
  QByteArray kept;
  for (const char c : rt::toCp1252(Texto)) {
    const unsigned char u = static_cast<unsigned char>(c);
    if (u >= 32 && u <= 90) kept.append(c);
  }
  return QString::fromLatin1(kept);
}

bool RecuperaControladorFiscal() {
  const QString titulo = QStringLiteral("Aviso al operador");
  ui::MsgBox(QStringLiteral("Error en Controlador Fiscal\r\nApague el controlador fiscal y pulse Aceptar"),
             ui::vbInformation | ui::vbOKOnly, titulo);
  for (int contador = 0;;) {
    if (ObtieneFechaFiscal().isEmpty()) return false;
    ui::MsgBox(QStringLiteral("DEBE APAGAR EL CONTROLADOR FISCAL Y PULSAR ACEPTAR\r\n\r\n") + QString::number(contador) +
                   QStringLiteral(" de 5 "),
               ui::vbInformation, titulo);
    if (++contador == 5) {
      try {
        prnFiscal().hasarkv().CierraConexion();
      } catch (const rt::RuntimeError&) {
      }
      return false;
    }
  }
}

void MuestraUtilidadesFiscal() {
  ui::dialogs().showModal(prnFiscal().ventana());
  liberaPRNFiscal();
}

}  // namespace fiscal
