// The saved voucher's documents written for its mail: a fresh send folder
// ("E-MAILS/ENVIOS/<date>/<time>" in the mail's temporary folder), for every document a page
// file and an attachment in the format of eMail_formatoadjunto (the report's own format
// converted to PDF by default), and a payment order's retention certificates beside it.
#include "common/Archivos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/RuntimeError.h"
#include "printing/GeneraAuxiliarComprobantes.h"
#include "printing/IMP_Recibos.h"
#include "printing/ImprimirComprobante.h"
#include "sending/ArchivosCorreo.h"
#include "sending/FrmEnviar.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace sending {

namespace {

enum class Familia { Caja, Recibo, OrdenPago, General };

// The voucher families and the print data of each, first matching row.
const struct {
  const char* tipos;
  Familia familia;
} kFamilias[] = {
    {"@CJA", Familia::Caja},
    {"CB,CBCT,CBFP", Familia::Recibo},
    {"PG,PGFP,OPG,IBR,IVA,GAN", Familia::OrdenPago},
};

const char kCompras[] = "FCC,NCC,LNCC,NDC,LNDC,RMC,FPC,NCCP";

// The attachment formats: the value of eMail_formatoadjunto and its format code.
const struct {
  const char* formato;
  int codigo;
} kFormatos[] = {{"HTML", 22}, {"HTM", 22}, {"RTF", 15}, {"XLS", 25}, {"PDF", 31}, {"RPT", 7}};

// The attachments the prints wrote: a document whose report is missing is not attached (the
// print has said so), rather than failing the whole send on a file that is not there.
QString escritos(const QString& lista) {
  QStringList r;
  for (const QString& a : lista.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    if (QFileInfo(common::RutaEnDisco(a)).isFile()) r << a;
  return r.join(QLatin1Char(';'));
}

bool enLista(const char* lista, const QString& tipo) {
  return QString::fromLatin1(lista).split(QLatin1Char(',')).contains(tipo, Qt::CaseInsensitive);
}

Familia familiaDe(const QString& tc) {
  for (const auto& f : kFamilias)
    if (enLista(f.tipos, tc)) return f.familia;
  return Familia::General;
}

QString formatoAdjunto() {
  const QString f = data::Cfg(QStringLiteral("eMail_formatoadjunto")).trimmed();
  return f.isEmpty() ? QStringLiteral("PDF") : f;
}

void codigoDe(const QString& formato, int& codigo) {
  for (const auto& f : kFormatos)
    if (formato.compare(QLatin1String(f.formato), Qt::CaseInsensitive) == 0) codigo = f.codigo;
}

// One level of the send folder, made when missing, readable by its owner only.
void CreaCarpetaOculta(const QString& carpeta) {
  const QString ruta = common::RutaEnDisco(carpeta);
  if (QFileInfo::exists(ruta)) return;
  if (!QDir().mkdir(ruta))
    throw rt::RuntimeError(75, QStringLiteral("No se pudo crear la carpeta ") + carpeta, QStringLiteral("VerificaeMail"));
  QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

class Adjunto {
 public:
  Adjunto(FrmEnviar& v, QString& cuenta, QString& tc, const QString& id, bool porPantalla)
      : v_(v), cuenta_(cuenta), tc_(tc), id_(id), porPantalla_(porPantalla) {}

  QString arma(QString& pagina) {
    if (cuenta_.trimmed().isEmpty()) cuenta_ = id_;
    ArmaCarpetaEnvio();
    PreparaArchivoPagina();
    helper::ClsReportes& r = helper::reportes();
    r.Destino = porPantalla_ ? helper::ClsReportes::DestinoPantalla() : helper::ClsReportes::DestinoArchivo();
    seleccion_.clear();
    if (enLista(kCompras, tc_))
      seleccion_ = QStringLiteral("{C_MV_CPTE.CUENTA}= ") + db::textLiteral(cuenta_.trimmed());
    QString lista;
    QString tc = tc_, suc = id_.mid(0, 4), nro = id_.mid(4, 8), letra = id_.mid(12, 1);
    switch (familiaDe(tc_)) {
      case Familia::Caja:
        seleccion_ = QStringLiteral("{V_MV_CIERRECAJA.IDCIERRE}= ") + id_.trimmed();
        break;
      case Familia::Recibo: {
        QString sinCuenta;
        leeCobranzas();
        printing::GeneraAuxiliarRecibo_PagoCobranza(tc, suc, nro, letra, sinCuenta, formulas_, copias_, items_);
        dosImpresiones(QString());
        lista = adjunto_;
        break;
      }
      case Familia::OrdenPago: {
        leeCobranzas();
        printing::GeneraAuxiliarRecibo_PagoCobranza(tc, suc, nro, letra, cuenta_, formulas_, copias_, items_);
        dosImpresiones(QString());
        lista = adjunto_;
        certificados(lista);
        break;
      }
      case Familia::General:
        printing::GeneraAuxiliarComprobantes(tc, suc, nro, letra, QStringLiteral("0"), 3, QString(), QString(), QString(),
                                             QString(), QString(), QString(), QString());
        dosImpresiones(QStringLiteral("Todos"));
        lista = adjunto_;
        break;
    }
    pagina = pagina_;
    return escritos(lista);
  }

 private:
  void ArmaCarpetaEnvio() {
    const helper::ClsUtiles& u = helper::utiles();
    QString c = u.AgregaBarra(CarpetaTemporalCorreo()) + QStringLiteral("E-MAILS");
    CreaCarpetaOculta(c);
    const QDateTime ahora = QDateTime::currentDateTime();
    for (const QString& nivel : {QStringLiteral("ENVIOS"), ahora.toString(QStringLiteral("dd-MM-yyyy")),
                                 ahora.toString(QStringLiteral("HH.mm.ss"))}) {
      c = u.AgregaBarra(c) + nivel;
      CreaCarpetaOculta(c);
    }
    carpeta_ = c;
    v_.CarpetaEnvio = c;
  }

  QString base() const { return helper::utiles().AgregaBarra(carpeta_) + cuenta_ + QLatin1Char('_') + tc_.trimmed(); }

  void PreparaArchivoPagina() {
    pagina_ = base() + QStringLiteral(".htm");
    helper::reportes().AsignaPropiedad(QStringLiteral("PrintFileName"), common::RutaEnDisco(pagina_));
    helper::reportes().AsignaPropiedad(QStringLiteral("PrintFileType"), QStringLiteral("22"));
  }

  void PreparaArchivoAdjunto() {
    QString formato = formatoAdjunto();
    if (formato.compare(QStringLiteral("PDF"), Qt::CaseInsensitive) == 0) formato = QStringLiteral("RPT");
    codigoDe(formato, codigo_);
    adjunto_ = base() + QStringLiteral("1.") + formato;
    helper::reportes().AsignaPropiedad(QStringLiteral("PrintFileName"), common::RutaEnDisco(adjunto_));
    helper::reportes().AsignaPropiedad(QStringLiteral("PrintFileType"), QString::number(codigo_));
  }

  void ConvierteAdjuntoPDF() {
    const QString formato = formatoAdjunto();
    codigoDe(formato, codigo_);
    if (formato.compare(QStringLiteral("PDF"), Qt::CaseInsensitive) != 0) return;
    const QString pdf = base() + QStringLiteral("1.") + formato;
    ExportarArchivo(adjunto_, pdf, 31);
    adjunto_ = pdf;
  }

  void imprime(const QString& reporte) {
    int16_t destino = helper::reportes().Destino;
    bool contable = false;
    v_.ImprimirComprobante(tc_, id_, QStringLiteral("0"), tc_, parametros_, seleccion_, formulas_, destino, false, QString(), reporte,
                           contable, true);
  }

  void dosImpresiones(const QString& reporte) {
    imprime(reporte);
    PreparaArchivoAdjunto();
    imprime(reporte);
    ConvierteAdjuntoPDF();
  }

  void leeCobranzas() {
    const helper::ClsUtiles& u = helper::utiles();
    copias_ = u.TextoALong(data::Cfg(QStringLiteral("CobranzasCopiasPorPagina")));
    items_ = u.TextoALong(data::Cfg(QStringLiteral("CobranzasItems")));
  }

  bool retencion(const QString& tipoOriginal, const char* columna) {
    data::DB_Dll& b = data::Session::current().gDB();
    db::Recordset rs;
    QString sql = QStringLiteral("SELECT TOP 1 TC FROM MV_ASIENTOS WHERE TC = ") + db::textLiteral(tipoOriginal) +
                  QStringLiteral(" AND SUCURSAL + NUMERO + LETRA = ") + db::textLiteral(id_) + QStringLiteral(" AND CUENTA = ") +
                  db::textLiteral(cuenta_) + QStringLiteral(" AND ") + QLatin1String(columna) + QStringLiteral(" > 0");
    b.AbrirRecordset(sql, rs);
    if (rs.State() == db::adStateClosed)
      throw rt::RuntimeError(3704, QStringLiteral("No se pudieron leer las retenciones"), QStringLiteral("VerificaeMail"));
    const bool hay = !rs.EOF();
    b.CierraRecordset(rs);
    return hay;
  }

  // The certificates print under their own code; the type the window and the log carry is the
  // payment order's own, given back once they are printed.
  void certificados(QString& lista) {
    const QString original = tc_;
    const struct {
      const char* codigo;
      const char* columna;
    } kCertificados[] = {{"IBR", "LIVA_Ret_IBtos"}, {"GAN", "LIVA_Ret_Ganancias"}, {"IVA", "LIVA_Ret_Perc"}};
    for (const auto& c : kCertificados) {
      if (!retencion(original, c.columna)) continue;
      tc_ = QLatin1String(c.codigo);
      PreparaArchivoPagina();
      QString tc = tc_, suc = id_.mid(0, 4), nro = id_.mid(4, 8), letra = id_.mid(12, 1);
      printing::GeneraAuxiliarRecibo_PagoCobranza(tc, suc, nro, letra, cuenta_, formulas_, copias_, items_);
      if (tc_ == QLatin1String("GAN")) helper::reportes().Destino = helper::ClsReportes::DestinoArchivo();
      dosImpresiones(QString());
      lista += QLatin1Char(';') + adjunto_;
    }
    tc_ = original;
  }

  FrmEnviar& v_;
  QString& cuenta_;
  QString& tc_;
  const QString id_;
  const bool porPantalla_;
  QString carpeta_, pagina_, adjunto_, seleccion_;
  QStringList formulas_{QString()}, parametros_{QString()};
  long copias_ = 0, items_ = 0;
  int codigo_ = 0;
};

}  // namespace

QString FrmEnviar::ArmaAdjuntoComprobante(QString& Cuenta, QString& TC, const QString& IdComprobante, bool PorPantalla,
                                          QString& Pagina) {
  return Adjunto(*this, Cuenta, TC, IdComprobante, PorPantalla).arma(Pagina);
}

void FrmEnviar::ImprimirComprobante(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                                    const QString& TCReporte, QStringList& Parametros, QString& FormulaSeleccion,
                                    QStringList& Formulas, int16_t& Destino, bool TodosLosComprobantes, const QString& Texto,
                                    const QString& Reporte, bool& EsContable, bool UnaCopia) {
  printing::ImprimirComprobante(TC, IdComprobante, IdComplemento, TCReporte, Parametros, FormulaSeleccion, Formulas, Destino,
                                TodosLosComprobantes, Texto, Reporte, EsContable, UnaCopia);
}

}  // namespace sending
