#include "sending/ArchivosCorreo.h"

#include "common/Archivos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/report/Exportacion.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>
#include <QFile>
#include <QSaveFile>

namespace sending {

namespace {

common::Reloj& reloj() {
  static common::Reloj r;
  return r;
}

QDateTime ahora() { return reloj() ? reloj()() : QDateTime::currentDateTime(); }

// Lines written as the Windows programs read them.
void escribeLineas(const QString& ruta, const QStringList& lineas) {
  QString texto;
  for (const QString& l : lineas) texto += l + QStringLiteral("\r\n");
  const QByteArray bytes = rt::toCp1252(texto);
  QSaveFile f(common::RutaEnDisco(ruta));
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
    throw rt::RuntimeError(75, QStringLiteral("No se pudo escribir el archivo ") + ruta, QStringLiteral("sending"));
}

// The export step shared by both exports; the existence test is the caller's first step.
void exporta(const QString& reporte, const QString& destino, int formato) {
  report::exportaReporte(common::RutaEnDisco(reporte), common::RutaEnDisco(destino), formato,
                         &data::Session::current().gDB().gCnn());
}

bool avisaSiFalta(const QString& reporte) {
  if (common::ExisteArchivo(reporte)) return false;
  ui::MsgBox(QStringLiteral("No se encontró el Reporte: \r\n") + reporte, ui::vbInformation,
             QStringLiteral("Aviso al Operador!!!"));
  return true;
}

const char* const kEstilo[] = {
    "/* Control de Diferencias: style sheet */",
    "/* Define colores, fuentes y atributos de estilo  */",
    "/* Background de página */",
    "body { background-color: #FFFFFF }",
    "/* Colores de los enlaces */",
    "A:active { COLOR: red; text-decoration: none}",
    "A:link { COLOR: black; text-decoration: none }",
    "A:visited { COLOR: black; text-decoration: none }",
    "A {COLOR: black; text-decoration: none }",
    "/* Colores generales */",
    ".Header { background: #EEEEEE; font-size: 17; FONT-WEIGHT: bolder; color: black;}",
    ".SubroutineHeader { COLOR: #3333cc; FONT-SIZE: 15; FONT-WEIGHT: bolder; Text-Decoration: Underline;}",
    "/* Colores de tabla */",
    ".TableTitulo{ background: #000066; font-size: 11; FONT-FAMILY: Verdana; Text-Decoration: Bold; color: #FFFFFF; }",
    ".TableCaption { background: #000066; font-size: 10; FONT-FAMILY: Verdana; color: #FFFFFF;}",
    ".TableSubcaption { background: #EEEEEE; font-size: 12; FONT-WEIGHT: bolder; color: #AA00AA;}",
    ".TableDetalles{ Border=0 CellPadding=3 CellSpacing=1;}",
    ".TableRow{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableRow2{ background: #f0dab9; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableRowPar{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableRowImpar{ background: white; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableNormal{ background: #E6E6E6; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    nullptr,  // the classifications
    ".TableRowAbierto{  font-size: 10; FONT-FAMILY: Verdana; font-color: black;}",
    ".TableRowColor { background: #FFFFFF; }",
    ".RowHeader { background: #EEEEFF;}",
    ".TableCABDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}",
    ".TableRowDetalle{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Italic;}",
    ".TableCabeceraCaption{ font-size: 11; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}",
    ".TableCabeceraValor{ font-size: 10; FONT-FAMILY: arial; font-color: black; Text-Decoration: Bold;}",
    ".TableCABpIE{ font-size: 10; FONT-FAMILY: verdana; font-color: black; Text-Decoration: Bold;}",
    "/* Barra de navegación */",
    ".BotonEnabled {background-color:#EEEEFF; color:#0000FF;}",
    ".BotonDisabled {background-color:#CCCCFF; color:#000000;}",
};

}  // namespace

QString CarpetaTemporalCorreo() {
  QString carpeta;
  if (!qEnvironmentVariable("TEMP").isEmpty()) carpeta = qEnvironmentVariable("TMP");
  if (carpeta.trimmed().isEmpty()) carpeta = helper::sistema().CarpetaTemporal();
  return helper::utiles().AgregaBarra(carpeta);
}

common::Reloj setRelojArchivos(common::Reloj nuevo) {
  common::Reloj anterior = std::move(reloj());
  reloj() = std::move(nuevo);
  return anterior;
}

QString ArmaArchivoTemporal(const QString& nombre, QString& extension) {
  QString ruta;
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    if (!extension.startsWith(QLatin1Char('.'))) extension = QLatin1Char('.') + extension;
  });
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    const QString carpeta = CarpetaTemporalCorreo();
    ruta = carpeta + (nombre.isEmpty() ? ahora().toString(QStringLiteral("HHmmss")) : nombre) + extension;
  });
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    if (common::VerificaArchivo(ruta)) QFile::remove(common::RutaEnDisco(ruta));
  });
  return ruta;
}

void ExportarReporteArchivo(const QString& reporte, const QString& destino, int formato) {
  if (avisaSiFalta(reporte)) return;
  rt::pasaPorAlto<rt::TodaFalla>([&] { exporta(reporte, destino, formato); });
}

void ExportarArchivo(const QString& reporte, const QString& destino, int formato) {
  rt::StepRunner paso(QStringLiteral("ExportarArchivo"), [](rt::RuntimeError& e) {
    return ui::MsgBox(QStringLiteral("Ha ocurrido el siguiente error al intentar exportar el Archivo ") +
                          QString::number(e.number()) + QLatin1Char(' ') + e.description(),
                      ui::vbAbortRetryIgnore | ui::vbQuestion, QStringLiteral("ExportarArchivo"));
  });
  paso.ejecuta([&] {
    bool falta = false;
    paso([&] { falta = avisaSiFalta(reporte); });
    if (falta) return;
    paso([&] { exporta(reporte, destino, formato); });
  });
}

void GeneraArchivoPie(QString& ruta) {
  common::StepRunner paso(QStringLiteral("GeneraArchivoPie"));
  QString archivo;
  paso.ejecuta([&] {
    paso([&] { archivo = CarpetaTemporalCorreo() + QStringLiteral("PiePag.htm"); });
    paso([&] {
      escribeLineas(archivo, {QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"), QStringLiteral("</HEAD>"),
                              QStringLiteral("<BODY>"), QStringLiteral("<BR>"),
                              QStringLiteral("<B>") + data::Cfg(QStringLiteral("NOMBRE")) + QStringLiteral("</B><BR>"),
                              QStringLiteral("<BR>"), QStringLiteral("<BR>"), QStringLiteral("</BODY>"),
                              QStringLiteral("</HTML>")});
    });
    paso([&] { ruta = archivo; });
  });
}

QString ArmaCuerpoHTML(QString& cuerpo) {
  cuerpo.replace(QLatin1Char('\r'), QStringLiteral("<BR>"));
  return QStringLiteral("<HTML><BODY>") + cuerpo + QStringLiteral("</BODY></HTML>");
}

QString ColorHTML(const QString& color) {
  bool ok = false;
  const QString t = color.trimmed();
  qint64 n = 0;
  if (t.startsWith(QStringLiteral("&H"), Qt::CaseInsensitive)) {
    // The runtime's hexadecimal literal, as the classifications' set-up writes colours.
    n = qint64(t.mid(2).toUInt(&ok, 16));
    if (ok) n = qint32(quint32(n));
  } else {
    n = t.toLongLong(&ok);
  }
  if (!ok) {
    const double d = t.toDouble(&ok);
    if (ok) n = qint64(d);
  }
  if (!ok) throw rt::RuntimeError(13, QStringLiteral("El color \"%1\" no es un número").arg(color), QStringLiteral("ColorHTML"));
  // Hex() of a negative colour writes its 32-bit form.
  const quint64 bits = n < 0 ? quint64(quint32(qint32(n))) : quint64(n);
  const QString hex = (QStringLiteral("00000") + QString::number(bits, 16).toUpper()).right(6);
  return QLatin1Char('#') + hex.mid(4, 2) + hex.mid(2, 2) + hex.mid(0, 2);
}

void GeneraEstiloCtrlDiff(const QString& carpeta) {
  const helper::ClsUtiles& u = helper::utiles();
  QStringList lineas;
  for (const char* l : kEstilo) {
    if (l) {
      lineas << QString::fromUtf8(l);
      continue;
    }
    data::DB_Dll& base = data::Session::current().gDB();
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT Codigo, Color FROM ta_clasificaciones with(nolock) WHERE NOT Color IS NULL");
    base.AbrirRecordset(sql, rs);
    if (rs.State() == db::adStateClosed)
      throw rt::RuntimeError(3704, QStringLiteral("No se pudieron leer las clasificaciones"), QStringLiteral("GeneraEstiloCtrlDiff"));
    for (; !rs.EOF(); rs.MoveNext())
      lineas << QStringLiteral(".TableRowClasificacion") + db::fieldText(rs, "Codigo", db::Blanks::Trimmed) +
                    QStringLiteral("{ background: ") + ColorHTML(db::fieldText(rs, "Color", db::Blanks::Trimmed)) +
                    QStringLiteral("; font-size: 10; FONT-FAMILY: Verdana; font-color: black;}");
    base.CierraRecordset(rs);
  }
  escribeLineas(u.AgregaBarra(carpeta) + QStringLiteral("Style_CtrlDIFF.css"), lineas);
}

}  // namespace sending
