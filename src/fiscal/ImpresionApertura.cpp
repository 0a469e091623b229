// The opening of a fiscal voucher: the customer's data in the form each model takes, the
// document opened by type and letter, the status after each and the operator's reports.
#include "fiscal/ImpresionFiscal.h"

#include "common/Codigos.h"
#include "fiscal/AyudasFiscales.h"
#include "fiscal/Conexion.h"
#include "fiscal/EstadoFiscal.h"
#include "fiscal/PRNFiscal.h"

#include "platform/runtime/CodePage.h"
#include "platform/ui/DialogService.h"

#include <QStringList>

namespace fiscal {

namespace {

const QString kSeparador = QString(QChar(28));
const QString kCrLf = QStringLiteral("\r\n");
const QString kDevuelto = QStringLiteral("LA IMPRESORA FISCAL A DEVUELTO EL SIGUIENTE ERROR ");
const QString kAviso = QStringLiteral("AVISO AL OPERADOR");

QString comando(int caracter, const QStringList& campos) { return ComandoFiscal(caracter, campos); }

QString modelo() { return estadoFiscal().RegistroImpresoraFiscal.Modelo.trimmed(); }

bool esModelo(std::initializer_list<const char*> nombres) { return common::es(modelo(), nombres); }

using common::sinBlancos::es;

QString estado() {
  int32_t& indicador = estadoFiscal().gErrorControlador;
  return prnFiscal().HASAR1().DescripcionEstado(indicador);
}

void aviso(const QString& texto) { ui::MsgBox(texto, ui::vbInformation | ui::vbOKOnly, kAviso); }

constexpr std::initializer_list<const char*> kModelosTexto = {"HASAR SMH/P-715F", "HASAR SMH/PT-272F"};

}  // namespace

QString ComandoFiscal(int Caracter, const QStringList& Campos) {
  QString texto = rt::fromCp1252(QByteArray(1, char(Caracter)));
  for (const QString& c : Campos) texto += kSeparador + c;
  return texto;
}

// The customer-data command text: the CUIT form for a CUIT on a letter-A voucher.
static QString comandoCliente(const EjecucionFiscal& r, bool general) {
  const bool cuit = !general && r.LeyendaDocumentoFiscal.compare(QLatin1String("CUIT"), Qt::CaseInsensitive) == 0 &&
                    r.LetraCpte.compare(QLatin1String("A"), Qt::CaseInsensitive) == 0;
  return comando(98, {r.NombreClienteFiscal, r.NroDocumentoFiscal, cuit ? QStringLiteral("I") : r.RespIvaFiscal,
                      cuit ? QStringLiteral("C") : r.TipoDocumentoFiscal, r.DomicilioClienteFiscal});
}

void ImpresionCpteFiscal::EnviaCliente() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  const QString tipo = r_.TipoCpteFiscal.toUpper();
  const auto cliente5 = [&] {
    Paso([&] {
      h.DatosCliente(r_.NombreClienteFiscal, r_.NroDocumentoFiscal, r_.TipoDocumentoFiscalCodigo, r_.RespIvaFiscalCodigo,
                     r_.DomicilioClienteFiscal);
    });
  };
  // The four-argument form: no address.
  const auto cliente4 = [&] {
    if (r_.segunda) {
      Paso([&] {
        QString nombre = r_.NombreClienteFiscal, resp = QString::number(r_.RespIvaFiscalCodigo),
                tipoDoc = QString::number(r_.TipoDocumentoFiscalCodigo), domicilio = r_.DomicilioClienteFiscal;
        prnFiscal().hasarkv().CargarDatosCliente(nombre, r_.NroDocumentoFiscal, resp, tipoDoc, domicilio);
      });
      return;
    }
    Paso([&] { h.DatosCliente(r_.NombreClienteFiscal, r_.NroDocumentoFiscal, r_.TipoDocumentoFiscalCodigo, r_.RespIvaFiscalCodigo, QString()); });
  };
  const auto refusalBox = [&](const char* prefijo) {
    Paso([&] {
      if (h.IndicadorError()) ui::MsgBox(QLatin1String(prefijo) + estado(), ui::vbInformation, QStringLiteral("Atencion"));
    });
  };
  if (tipo == QLatin1String("T")) {
    if (esModelo(kModelosTexto)) {
      Paso([&] { h.EnviarComando(comandoCliente(r_, false)); });
      refusalBox("1: ");
    } else {
      cliente4();
    }
  } else if (tipo == QLatin1String("C")) {
    if (esModelo(kModelosTexto)) {
      const QString factura = r_.FacturaAsociada.isEmpty() ? QStringLiteral("0000-00000000") : r_.FacturaAsociada.trimmed();
      Paso([&] { h.EnviarComando(comando(147, {QStringLiteral("1"), factura})); });
      Paso([&] { h.EnviarComando(comandoCliente(r_, false)); });
      refusalBox("2: ");
    } else if (esModelo({"HASAR SMH/P-320F", "HASAR SMH/PL-23F"})) {
      cliente5();
    } else if (esModelo({"HASAR SMH/P-441F"})) {
      Paso([&] { h.EnviarComando(comandoCliente(r_, true)); });
    } else {
      cliente4();
    }
  } else {
    cliente5();
  }
}

void ImpresionCpteFiscal::AbreDocumento() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  const QString letra = r_.LetraCpte.toUpper();
  const bool a = letra == QLatin1String("A");
  if (!a && letra != QLatin1String("B")) return;
  r_.DocumentoAbierto = true;
  const auto abre = [&](int32_t tipo) { Paso([&] { h.AbrirComprobanteFiscal(tipo); }); };
  const auto abre2 = [&](int32_t codigo) { Paso([&] { prnFiscal().hasarkv().AbrirDocumento(codigo); }); };
  const QString apertura = comando(128, {a ? QStringLiteral("R") : QStringLiteral("S"), QStringLiteral("T")});
  if (es(r_.TC, {"FC", "FC-C"})) {
    abre(a ? 48 : 49);
  } else if (es(r_.TC, {"TKFC"})) {
    if (r_.segunda)
      abre2(a ? 81 : 82);
    else
      abre(a ? 65 : 66);
  } else if (es(r_.TC, {"ND"})) {
    abre(a ? 68 : 69);
  } else if (es(r_.TC, {"NC"})) {
    if (esModelo(kModelosTexto)) {
      Paso([&] { h.EnviarComando(apertura); });
    } else if (esModelo({"HASAR SMH/P-441F"})) {
      Paso([&] { h.EnviarComando(comando(147, {QStringLiteral("1"), r_.CpteAsociadoFiscal})); });
      Paso([&] { h.EnviarComando(apertura); });
    } else if (r_.segunda) {
      abre2(a ? 112 : 113);
    } else {
      Paso([&] { h.DocumentoReferencia(1, r_.CpteAsociadoFiscal); });
      Paso([&] { h.AbrirDNFH(a ? 82 : 83); });
    }
  } else {
    r_.DocumentoAbierto = false;
  }
}

void ImpresionCpteFiscal::ReportesA() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  Paso([&] {
    if (h.IndicadorError()) aviso(QStringLiteral("ERROR EN LOS DATOS DEL CLIENTE, VERIFIQUE LOS MISMOS Y VUELVA A INTENTARLO"));
  });
  Paso([&] {
    if (h.IndicadorFaltaPapel()) aviso(kDevuelto + kCrLf + kCrLf + QStringLiteral("FALTA PAPEL"));
  });
  Paso([&] {
    if (h.IndicadorErrorMecanico()) aviso(kDevuelto + kCrLf + kCrLf + QStringLiteral("ERROR MECANICO"));
  });
}

void ImpresionCpteFiscal::ReportesB() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  const QString datos = QStringLiteral("TC:") + r_.TC + QStringLiteral(" LETRA:") + r_.LetraCpte +
                        QStringLiteral(" Controlador:") + modelo();
  Paso([&] {
    if (h.IndicadorError())
      aviso(QStringLiteral("ERROR AL ABRIR EL COMPROBANTE FISCAL ") + kCrLf + datos + kCrLf + estado());
  });
  Paso([&] {
    if (h.IndicadorFaltaPapel()) aviso(kDevuelto + kCrLf + kCrLf + QStringLiteral("FALTA PAPEL") + kCrLf + datos);
  });
  Paso([&] {
    if (h.IndicadorErrorMecanico()) aviso(kDevuelto + kCrLf + kCrLf + QStringLiteral("ERROR MECANICO") + kCrLf + datos);
  });
}

void ImpresionCpteFiscal::RecuadroError() {
  QString texto;
  Paso([&] { texto = estado(); });
  const QString c = kCrLf;
  ui::MsgBox(QStringLiteral("Estado de Impresora : ") + texto + c + c + QStringLiteral("Otros Posibles Origenes del Error: ") + c +
                 c + QString(35, QLatin1Char('-')) + c + QStringLiteral("1: Numero de CUIT Incorrecto ") + c +
                 QStringLiteral("2: Faltan datos del Comprador ") + c + QStringLiteral("3: Impresora Sin Papel o Desconectada ") +
                 c + QStringLiteral("4: El comprobante Anterior Termino con Errores, Debe Cancelarlo ") + c +
                 QStringLiteral("5: Requiere un Cierre Z ") + c + QStringLiteral(" ") + c +
                 QStringLiteral(" Para realizar un Cierre Z ") + c + QStringLiteral(" o Cancelar el Ultimo comprobante") + c +
                 QStringLiteral(" debe ingresar al Menú Utilidades, Impresora Fiscal") + c + QStringLiteral(" "),
             ui::vbCritical | ui::vbOKOnly, QStringLiteral("Error en Impresora Fiscal!"));
}

void ImpresionCpteFiscal::FinPorRechazo() {
  r_.ErrorFiscal = true;
  r_.ImpresionOk = false;
  // A document the refusal left half open would block the next voucher.
  if (r_.DocumentoAbierto) {
    CancelaCpteFiscal();
  }
  throw FinImpresion{};
}

void ImpresionCpteFiscal::Apertura() {
  controlador::PrimeraGeneracion& h = prnFiscal().HASAR1();
  Paso([&] {
    r_.NombreClienteFiscal = SanitizaTextoFiscal(r_.NombreClienteFiscal);
    r_.DomicilioClienteFiscal = SanitizaTextoFiscal(r_.DomicilioClienteFiscal);
    r_.LeyendaDocumentoFiscal = SanitizaTextoFiscal(r_.LeyendaDocumentoFiscal);
  });
  const QString tipo = r_.TipoCpteFiscal.toUpper();
  if (tipo == QLatin1String("G")) {
    r_.DocumentoAbierto = true;
    if (r_.segunda) {
      Paso([&] { prnFiscal().hasarkv().AbrirDocumento(83); });
    } else {
      Paso([&] { h.AbrirComprobanteFiscal(84); });
      Paso([&] { r_.ImpresionOk = Listo(); });
    }
  } else if (tipo == QLatin1String("R")) {
    Paso([&] {
      h.DatosCliente(r_.NombreClienteFiscal, r_.NroDocumentoFiscal, r_.TipoDocumentoFiscalCodigo, r_.RespIvaFiscalCodigo,
                     r_.DomicilioClienteFiscal);
    });
    if (r_.CpteAsociadoFiscal.isEmpty()) Paso([&] { r_.CpteAsociadoFiscal = Campo("IdComprobante"); });
    r_.DocumentoAbierto = true;
    Paso([&] { h.DocumentoReferencia(1, r_.CpteAsociadoFiscal); });
    Paso([&] { h.AbrirDNFH(114, 1); });
  } else if (QStringList{"F", "D", "T", "C"}.contains(tipo)) {
    EnviaCliente();
    if (!r_.segunda) Paso([&] { r_.ImpresionOk = Listo(); });
    if (!r_.ImpresionOk) {
      ReportesA();
      FinPorRechazo();
    }
    AbreDocumento();
    if (!r_.segunda) Paso([&] { r_.ImpresionOk = Listo(); });
    if (!r_.ImpresionOk) {
      ReportesB();
      FinPorRechazo();
    }
  } else {
    Paso([&] { h.ComprobanteSinTipo(); });
  }
  if (!r_.ImpresionOk) {
    RecuadroError();
    r_.ErrorFiscal = true;
  }
}

}  // namespace fiscal
