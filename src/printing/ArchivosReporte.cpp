#include "printing/ArchivosReporte.h"

#include "common/Archivos.h"
#include "common/Codigos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Paths.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QDate>

namespace printing {

namespace {

// The messages one NombreReporte call has shown: its slots are checked one by one, and the same
// missing file is said once per call, not once per slot.
QStringList* gAvisados = nullptr;

QString carpetaPrograma() { return helper::utiles().AgregaBarra(rt::programFolder()); }

using common::sinBlancos::es;

// The file of `base` + `nombre` + ".RPT" when it exists, else empty.
QString siExiste(const QString& ruta) { return common::VerificaArchivo(ruta) ? ruta : QString(); }

bool esCompras(const QString& tipo) {
  const QString sistema = data::gDB().DatosTabla(QStringLiteral("V_TA_CPTE"), tipo.trimmed(), QStringLiteral("SISTEMA"),
                                                 QStringLiteral("CODIGO"));
  return es(sistema, "Compras");
}

// A stored file as the table holds it: Null reads empty.
QString columna(const db::Recordset& rs, const char* nombre) { return db::fieldText(rs, nombre); }

// The voucher's date as the electronic voucher table keeps it ("YYYYMMDD", or a date).
QDate fechaElectronica(const rt::Value& v) {
  if (v.isNull() || v.isEmpty()) return QDate();
  if (v.isDate()) return rt::CDate(v).date();
  const QString t = rt::CStr(v).trimmed();
  const QDate d = QDate::fromString(t.left(8), QStringLiteral("yyyyMMdd"));
  if (d.isValid()) return d;
  return rt::IsDate(v) ? rt::CDate(v).date() : QDate();
}

// Step 6 of NombreReporte: "RM-R.rpt" of the note's business unit (the slots only), else of the
// electronic forms' folder (the result too); a folder without the form changes nothing.
void formaDeRemito(const QString& id, CopiasReporte& Archivos, QString& resultado) {
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  const QString unidad = base.DatosTabla(QStringLiteral("V_MV_CPTE"), id, QStringLiteral("UNEGOCIO"), QStringLiteral("IDCOMPROBANTE"),
                                         rt::Value(int32_t(8)), QStringLiteral("TC = 'RM'"));
  if (unidad.trimmed().isEmpty()) return;
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO with(nolock) WHERE CODIGO = ") + db::textLiteral(u.AjustaCodigo(unidad, 4));
  base.AbrirRecordset(sql, rs);
  const bool hay = rs.State() != db::adStateClosed && !rs.EOF();
  const QString carpeta = hay ? db::fieldText(rs, "ruta_reporte", db::Blanks::Trimmed, db::Absent::ColumnEmpty) : QString();
  base.CierraRecordset(rs);
  if (!carpeta.isEmpty()) {
    const QString f = u.AgregaBarra(carpeta) + QStringLiteral("RM-R.rpt");
    if (common::VerificaArchivo(f)) Archivos.fill(f);
    return;
  }
  const QString formularios = data::CarpetaFormulariosEfactura();
  if (formularios.isEmpty()) return;
  const QString f = u.AgregaBarra(formularios) + QStringLiteral("RM-R.rpt");
  if (!common::VerificaArchivo(f)) return;
  resultado = f;
  Archivos.fill(f);
}

// The first day electronic vouchers print with the QR code (day/month/year; 1 March 2021).
QDate inicioQR() {
  QString inicio = data::Cfg(QStringLiteral("FechaInicioeFacQR")).trimmed();
  if (inicio.isEmpty()) inicio = QStringLiteral("01/03/2021");
  const QDate d = QDate::fromString(inicio, QStringLiteral("dd/MM/yyyy"));
  return d.isValid() ? d : rt::CDate(rt::Value(inicio)).date();
}

// Step 7's folder of the electronic forms: the point of sale's unit's own when it invoices with
// its own data, else the settings'; no unit keeps a workstation row's choice (`propia`).
QString carpetaElectronica(const QString& id, bool propia) {
  data::DB_Dll& base = data::gDB();
  const QString ajustes = data::CarpetaFormulariosEfactura();
  if (id.isEmpty()) return ajustes;
  QString P;
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_TA_UNIDADNEGOCIO with(nolock) WHERE LTRIM(PDV) = ") + db::textLiteral(id.left(4).trimmed());
  base.AbrirRecordset(sql, rs);
  if (rs.State() != db::adStateClosed && !rs.EOF()) {
    const QString usa = db::fieldText(rs, "usaefc", db::Blanks::Trimmed, db::Absent::ColumnEmpty);
    const bool propios = usa == u"1" || usa.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    const QString ruta = db::fieldText(rs, "ruta_reporte", db::Blanks::Trimmed, db::Absent::ColumnEmpty);
    P = propios && !ruta.isEmpty() ? ruta : ajustes;
  } else if (!propia) {
    P = ajustes;
  }
  base.CierraRecordset(rs);
  return P;
}

}  // namespace

QString ValidaArchivoReporte(const QString& Archivo, const QString& Reporte) {
  const QString carpeta = carpetaPrograma();
  const QString R = Reporte;
  QString archivo = Archivo;
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (!archivo.isEmpty()) return;
    archivo = carpeta + R + QStringLiteral(".rpt");
    if (common::VerificaArchivo(archivo)) return;
    if (R.size() == 4 && R[2] == u'-') archivo = siExiste(carpeta + R.left(2) + QStringLiteral(".RPT"));
    else if (R.size() == 5 && R[3] == u'-') archivo = siExiste(carpeta + R.left(3) + QStringLiteral(".RPT"));
    else if (R.size() == 6 && R[4] == u'-') archivo = siExiste(carpeta + R.left(4) + QStringLiteral(".RPT"));
    else archivo = esCompras(R) ? carpeta + QStringLiteral("CpteCompras.RPT") : QString();
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (!archivo.isEmpty()) return;
    const qsizetype guion = R.indexOf(u'-');
    archivo = esCompras(guion >= 0 ? R.left(guion) : R) ? carpeta + QStringLiteral("CpteCompras.RPT") : QString();
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (!archivo.trimmed().endsWith(QLatin1String(".RPT"), Qt::CaseInsensitive))
      archivo = carpeta + archivo + QStringLiteral(".rpt");
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    if (common::VerificaArchivo(archivo)) return;
    const QString sustituto = carpeta + R + QStringLiteral(".rpt");
    const QString mensaje = QStringLiteral("No se encuentra el Archivo ") + archivo + QStringLiteral(" (") + R + QStringLiteral(")") +
                            QStringLiteral(" por favor verifique la configuración de Reportes") + QStringLiteral("\r\n") +
                            QStringLiteral(" Se tomara en su lugar el formulario ") + sustituto;
    archivo = sustituto;
    if (gAvisados && gAvisados->contains(mensaje)) return;
    if (gAvisados) gAvisados->append(mensaje);
    ui::MsgBox(mensaje, ui::vbCritical | ui::vbOKOnly, QStringLiteral("Aviso al Operador"));
  });
  return archivo;
}

QString NombreReporte(const QString& Reporte, const QString& Marca, CopiasReporte& Archivos, const QString& IdComprobante) {
  data::DB_Dll& base = data::gDB();
  const helper::ClsUtiles& u = helper::utiles();
  QString resultado;
  QStringList avisados;
  QStringList* anteriores = gAvisados;
  gAvisados = &avisados;
  struct Restituye {
    QStringList* anteriores;
    ~Restituye() { gAvisados = anteriores; }
  } restituye{anteriores};
  common::StepRunner paso(QStringLiteral("NombreReporte$"));
  paso.ejecuta([&] {
    const QString id = IdComprobante.trimmed();
    // Steps 1 to 3: the kind, whether the voucher is electronic (and its date), the export kinds.
    const qsizetype guion = Reporte.indexOf(u'-');
    const QString T = guion >= 0 ? Reporte.left(guion) : QString();
    bool electronico = false;
    QDate fecha;
    paso([&] {
      db::Recordset rs;
      QString sql = QStringLiteral("SELECT * FROM V_MV_CPTE_ELECTRONICOS with(nolock) WHERE TC = ") + db::textLiteral(T) +
                    QStringLiteral(" AND IDCOMPROBANTE = ") + db::textLiteral(id);
      base.AbrirRecordset(sql, rs);
      electronico = rs.State() != db::adStateClosed && !rs.EOF();
      if (electronico && rs.hasField(QStringLiteral("Fecha_CPTE"))) fecha = fechaElectronica(rs.value(QStringLiteral("Fecha_CPTE")));
      base.CierraRecordset(rs);
    });
    QString N = Reporte;
    if (es(N, "EEFC-E") || es(N, "EENC-E") || es(N, "EEND-E")) N = N.mid(2);
    // Step 4.
    const QString K = Marca.trimmed().isEmpty()
                          ? helper::sistema().NombreEquipo() + QLatin1Char('|') + helper::sistema().UsuarioWindows() +
                                QLatin1Char('|') + N
                          : N;
    const auto check = [&](const QString& archivo) { return ValidaArchivoReporte(archivo, N); };
    // Step 5: the report table.
    bool propia = false;
    paso([&] {
      const auto fila = [&](const QString& condicion, db::Recordset& rs) {
        QString sql = QStringLiteral("SELECT * FROM TA_REPORTES with(nolock) WHERE ") + condicion;
        base.AbrirRecordset(sql, rs);
        return rs.State() != db::adStateClosed && !rs.EOF();
      };
      const auto todas = [&](const db::Recordset& rs) {
        resultado = check(columna(rs, "Archivo"));
        Archivos[0] = check(columna(rs, "Archivo"));
        Archivos[1] = check(columna(rs, "Archivo2"));
        Archivos[2] = check(columna(rs, "Archivo3"));
        Archivos[3] = check(columna(rs, "Archivo4"));
      };
      db::Recordset rs;
      if (fila(QStringLiteral("LTRIM(RTRIM(NOMBRE)) = ") + db::textLiteral(K.trimmed()), rs)) {
        propia = true;
        todas(rs);
      } else if (fila(QStringLiteral("LTRIM(RTRIM(NOMBRE)) = ") + db::textLiteral(N.trimmed()), rs)) {
        resultado = check(columna(rs, "Archivo"));
        Archivos[0] = check(columna(rs, "Archivo"));
        const char* siguientes[] = {"Archivo2", "Archivo3", "Archivo4"};
        for (int i = 1; i < 4; ++i) {
          const QString a = columna(rs, siguientes[i - 1]);
          Archivos[size_t(i)] = a.isEmpty() ? Archivos[size_t(i - 1)] : check(a);
        }
      } else if (N.compare(QLatin1String("LiqOpg"), Qt::CaseInsensitive) == 0 &&
                 fila(QStringLiteral("LTRIM(RTRIM(NOMBRE)) IN ('OPG-X', 'PG-X')"), rs)) {
        todas(rs);
      } else {
        resultado = check(QString());
        for (QString& a : Archivos) a = check(QString());
      }
      base.CierraRecordset(rs);
    });
    // Step 6: a delivery note of letter R may take its business unit's form.
    paso([&] {
      if (es(T, "RM") && id.endsWith(u'R', Qt::CaseInsensitive)) formaDeRemito(id, Archivos, resultado);
    });
    // Step 7: an electronic voucher's form.
    paso([&] {
      if (!electronico) return;
      const QDate desde = inicioQR();
      QString P = carpetaElectronica(id, propia);
      // A workstation's own row of a voucher whose point of sale has no unit keeps its form.
      if (P.trimmed().isEmpty() && propia && !base.ExisteEnTabla(QStringLiteral("V_TA_UNIDADNEGOCIO"), QString(), QString(), nullptr,
                                                                 rt::Value(int32_t(8)),
                                                                 QStringLiteral("LTRIM(PDV) = ") + db::textLiteral(id.left(4).trimmed())))
        return;
      QString nombre = QStringLiteral("e") + N + QStringLiteral(".RPT");
      if (fecha.isValid() && desde.isValid() && fecha < desde)
        nombre.replace(QStringLiteral(".RPT"), QStringLiteral("_SINQR.RPT"), Qt::CaseInsensitive);
      // An electronic voucher never prints on a plain form: without a folder, or when the folder
      // lacks the form, the electronic form the program carries.
      QString r = P.trimmed().isEmpty() ? QString() : u.AgregaBarra(P) + nombre;
      if (r.isEmpty() || !common::VerificaArchivo(r)) {
        const QString propio = carpetaPrograma() + nombre;
        if (common::VerificaArchivo(propio)) r = propio;
      }
      if (r.isEmpty()) return;  // no folder and no electronic form of the kind: the table's choice
      resultado = check(r);
      Archivos.fill(resultado);
    });
  });
  return resultado;
}

}  // namespace printing
