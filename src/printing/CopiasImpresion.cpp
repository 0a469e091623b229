// The second half of ImprimirComprobante: the destination, the printer, the destinations that
// print no report (selective, fiscal controller, kitchen printer), and the copy loop with its
// labels and per-copy forms. Its failures go through the run's step runner ("ImprimirComprobante").
#include "printing/ImprimirComprobante.h"

#include "common/Archivos.h"
#include "common/Codigos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/ui/DialogService.h"

namespace printing {

namespace {

using R = helper::ClsReportes;

using common::sinBlancos::es;

const char* etiquetaCopia(int copia) {
  if (copia == 1) return "ORIGINAL";
  if (copia == 2) return "DUPLICADO";
  return "TRIPLICADO";
}

db::Connection* conexion() { return &data::gDB().gCnn(); }

}  // namespace

void ImpresionComprobante::FijaDestino() {
  if (Destino == -1) {
    if (es(DestinoDefault, "Pantalla") || es(DestinoDefault, "Ninguno"))
      Destino = R::DestinoPantalla();
    else if (es(DestinoDefault, "Impresora"))
      Destino = R::DestinoImpresora();
    else if (es(DestinoDefault, "E-M@ail"))
      Destino = R::DestinoEmail();
  }
  if (Destino == -1) Destino = 0;
  helper::reportes().Destino = Destino;
  if (helper::reportes().Destino == R::DestinoImpresora()) EligeImpresora(Impresora);
  if (CantCopias == 0) CantCopias = 1;
}

void ImpresionComprobante::EligeImpresora(const QString& texto) {
  QString nombre, complemento;
  PartesImpresora(texto, nombre, complemento);
  helper::ClsReportes& r = helper::reportes();
  r.ImpresoraDispositivo = nombre;
  r.Impresora = nombre;
  r.ImpresoraComplemento = complemento;
}

// True when the default destination prints no report: the selective one, the fiscal controller
// (unless this is the deferred-processing edition) and the kitchen printer, which prints a ticket.
bool ImpresionComprobante::ImprimeSinReporte() {
  const QString destino = DestinoDefault.trimmed();
  if (es(destino, "Selectivo")) return true;
  if (destino.startsWith(QLatin1String("Controlador Fiscal:"), Qt::CaseInsensitive)) return !EsProcesoDiferido();
  if (!destino.contains(QLatin1String("Comandera"), Qt::CaseInsensitive)) return false;
  (*paso_)([&] {
    const QString tc = TC.trimmed();
    if (tc.startsWith(QLatin1String("PE"), Qt::CaseInsensitive))
      ImprimeEnComandera(QStringLiteral("PE"), IdComprobante, DestinoDefault, es(tc, "PECO"),
                         es(tc, "PEBA") || es(tc, "PEBR"));
    else
      ImprimeEnComandera(TC, IdComprobante, DestinoDefault, false, false);
  });
  return true;
}

bool ImpresionComprobante::ExisteFormulario(const QString& archivo) {
  if (common::VerificaArchivo(archivo)) return true;
  // Said once per missing form: the copies after it that use it again print nothing either.
  if (!faltantes_.contains(archivo)) {
    faltantes_.insert(archivo);
    ui::MsgBox(QStringLiteral("No se encuentra el Formulario ") + archivo, ui::vbInformation, QStringLiteral("Atención"));
  }
  return false;
}

void ImpresionComprobante::Copias() {
  QString previo;
  int posicion = 0;
  const int copias = CantCopias;
  for (int copia = 1; copia <= copias; ++copia) {
    (*paso_)([&] {
      if (helper::reportes().Destino == R::DestinoImpresora()) EligeImpresora(Impresora);
    });
    posicion = std::min(posicion + 1, 4);
    (*paso_)([&] { ImprimeCopia(posicion, copia, previo); });
  }
}

QString ImpresionComprobante::NombreDocumento() const {
  const QString id = IdComprobante.trimmed();
  if (TC.trimmed().isEmpty() || id.size() < 13) return QString();
  QString nombre = TipoLetra() + QLatin1Char('-') + id.left(4) + QLatin1Char('-') + id.mid(4, 8);
  // A file name never holds a folder.
  nombre.replace(QLatin1Char('/'), QLatin1Char('_'));
  return nombre;
}

bool ImpresionComprobante::CodigoPropio() const {
  for (const char* c : {"RETIGAN", "RETIBR", "RETIVA", "RETSUSS", "STK5CLIENTE"})
    if (es(ReporteLlamador, c)) return true;
  return false;
}

void ImpresionComprobante::ImprimeCopia(int posicion, int copia, QString& previo) {
  QString archivo = Archivos[posicion - 1];
  // A payment's retention certificate keeps the caller's report and fills no copy slot: its own
  // form is what there is to find.
  if (CodigoPropio() && archivo.trimmed().isEmpty())
    archivo = common::RutaAbsoluta(Reporte.contains(QLatin1Char('.')) ? Reporte : Reporte + QStringLiteral(".rpt"));
  if (es(TC, "T3") || es(TC, "LQ")) {
    if (ExisteFormulario(archivo)) ImprimeCopiaTerceros(posicion);
    previo = archivo;
    return;
  }
  const bool existe = ExisteFormulario(archivo);
  const bool repetida = helper::reportes().Destino == R::DestinoPantalla() && !previo.isEmpty() &&
                        previo.compare(archivo, Qt::CaseInsensitive) == 0;
  if (existe && !repetida) {
    helper::ClsReportes& r = helper::reportes();
    // The copy names its preview and its file: a second copy printed to a PDF keeps the first.
    struct Copia {
      helper::ClsReportes& r;
      ~Copia() {
        r.Copia.clear();
        r.Documento.clear();
      }
    } nombrada{r};
    r.Copia = copia > 1 ? QLatin1String(etiquetaCopia(copia)) : QString();
    r.Documento = NombreDocumento();
    if (helper::utiles().EstaEnLista(TC.trimmed().toUpper(), {QStringLiteral("RMC"), QStringLiteral("OC"), QStringLiteral("FCC"),
                                                              QStringLiteral("NCCP"), QStringLiteral("NCC"), QStringLiteral("LNCC"),
                                                              QStringLiteral("NDC"), QStringLiteral("LNDC"), QStringLiteral("FPC")})) {
      r.Imprime(archivo, OrdenReporte, FormulaSeleccion, conexion(), QString(), QString(), QString(), QString(), QString(),
                QStringLiteral("RP_CPTESER"), QString(), QStringLiteral("RP_CpteObs"));
    } else if (CodigoPropio()) {
      r.Imprime(Reporte, OrdenReporte, FormulaSeleccion, conexion());
    } else if (es(TC, "OPG") || es(TC, "PG")) {
      const QString sub = es(data::Cfg(QStringLiteral("ImpresionPagosConSubReporte")), "SI") ? QStringLiteral("OPGSR") : QString();
      r.Imprime(archivo, OrdenReporte, FormulaSeleccion, conexion(), QString(), QString(), QString(), QString(), QString(), sub);
    } else if (es(TC, "OP")) {
      r.Imprime(archivo, OrdenReporte, FormulaSeleccion, conexion(), QString(), QString(), QString(), QString(), QString(),
                QStringLiteral("opSub"));
    } else {
      const QString etiqueta = QLatin1String(etiquetaCopia(copia));
      if (EsElectronico)
        r.Imprime(archivo, OrdenReporte, FormulaSeleccion, conexion(), helper::FormulaNombrada(QStringLiteral("NombreEmpresa"), RazonSocial),
                  helper::FormulaNombrada(QStringLiteral("Localidad"), QStringLiteral("Ingresos Brutos: ") + IngresosBrutos),
                  helper::FormulaNombrada(QStringLiteral("Direccion"), QStringLiteral("Inicio de Actividades: ") + InicioActividades),
                  helper::FormulaNombrada(QStringLiteral("Encabezado"), Domicilio),
                  helper::FormulaNombrada(QStringLiteral("CodigoPostal"), etiqueta) + QLatin1Char(' '));
      else
        r.Imprime(archivo, OrdenReporte, FormulaSeleccion, conexion(), QString(), QString(), QString(),
                  helper::FormulaNombrada(QStringLiteral("Encabezado"), etiqueta, QLatin1String(" = ")));
      if (es(TC, "NP")) ImprimePorRubro(posicion, etiqueta);
    }
  }
  previo = archivo;
}

void ImpresionComprobante::ImprimeCopiaTerceros(int posicion) {
  helper::reportes().Imprime(Archivos[posicion - 1], OrdenReporte, FormulaSeleccion, conexion(),
                             helper::FormulaNombrada(QStringLiteral("Empresa"), data::Cfg(QStringLiteral("Nombre"))),
                             TxtDireccion, TxtLocalidad, TxtCodigoPostal, TxtTelefono);
}

}  // namespace printing
