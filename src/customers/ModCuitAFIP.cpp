/*
 * Looks a taxpayer up in the AFIP register and turns its VAT data into the system's code. The
 * lookup makes the login and query components, checks the certificate files, takes an access
 * ticket from the stored file or from a new login, and queries with it. Its steps share the ticket
 * and the failure flag, which later steps test before going on. The factories and the last
 * components made live in one module-wide object. Provinces are converted by a separate function
 * that the lookup does not call.
 */
#include "customers/ModCuitAFIP.h"

#include "common/Archivos.h"
#include "common/Codigos.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Paths.h"
#include "platform/ui/DialogService.h"

#include <QFile>

#include <array>

namespace customers {

namespace {

struct Modulo {
  std::shared_ptr<ws::WSAA> wsaa;
  std::shared_ptr<ws::WSSrPadronA5> padron;
  FabricasPadron fabricas;
};

Modulo& modulo() {
  static Modulo m;
  return m;
}

// The authority's province numbers, the names the register writes and the system's codes.
struct ProvinciaAfip {
  const char* numero;
  std::array<const char*, 3> nombres;
  const char* codigo;
};

// The authority's number and the system's code differ: number "2" is Catamarca with code "3",
// while code "2" belongs to Entre Ríos, number "5". Accented and plain spellings are both listed
// because the comparison ignores case but not accents.
const ProvinciaAfip kProvincias[] = {
    {"0", {"Ciudad Autónoma de Buenos Aires", "Ciudad Autonoma de Buenos Aires", "CIUDAD AUTONOMA BUENOS AIRES"}, "0"},
    {"1", {"Buenos Aires", nullptr, nullptr}, "1"},
    {"2", {"Catamarca", nullptr, nullptr}, "3"},
    {"3", {"Córdoba", "Cordoba", nullptr}, "4"},
    {"4", {"Corrientes", nullptr, nullptr}, "5"},
    {"5", {"Entre Ríos", "Entre Rios", nullptr}, "2"},
    {"6", {"Jujuy", nullptr, nullptr}, "9"},
    {"7", {"Mendoza", nullptr, nullptr}, "12"},
    {"8", {"La Rioja", nullptr, nullptr}, "11"},
    {"9", {"Salta", nullptr, nullptr}, "15"},
    {"10", {"San Juan", nullptr, nullptr}, "17"},
    {"11", {"San Luis", nullptr, nullptr}, "18"},
    {"12", {"Santa Fe", nullptr, nullptr}, "21"},
    {"13", {"Santiago del Estero", nullptr, nullptr}, "19"},
    {"14", {"Tucumán", "Tucuman", nullptr}, "22"},
    {"16", {"Chaco", nullptr, nullptr}, "6"},
    {"17", {"Chubut", nullptr, nullptr}, "7"},
    {"18", {"Formosa", nullptr, nullptr}, "8"},
    {"19", {"Misiones", nullptr, nullptr}, "13"},
    {"20", {"Neuquén", "Neuquen", nullptr}, "14"},
    {"21", {"La Pampa", nullptr, nullptr}, "10"},
    {"22", {"Río Negro", "Rio Negro", nullptr}, "16"},
    {"23", {"Santa Cruz", nullptr, nullptr}, "20"},
    {"24", {"Tierra del Fuego", nullptr, nullptr}, "23"},
};

// Matches a number exactly, so "02" does not find "2", and a name as a whole in any letter case.
// An unlisted value gives an empty string.
QString codigoDeTabla(const QString& prov) {
  for (const ProvinciaAfip& p : kProvincias) {
    if (prov == QLatin1String(p.numero)) return QLatin1String(p.codigo);
    for (const char* n : p.nombres)
      if (n && prov.compare(QString::fromUtf8(n), Qt::CaseInsensitive) == 0) return QLatin1String(p.codigo);
  }
  return QString();
}

// The first TA_ESTADOS code matching the condition, trimmed; empty when none.
QString estado(const QString& condicion) {
  db::Recordset rs;
  // The condition goes into the statement as it stands, so callers must quote their values with
  // textLiteral first, as CodProvincia does.
  QString sql = QStringLiteral("SELECT Codigo FROM TA_ESTADOS with(nolock) WHERE ") + condicion;
  data::gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  QString codigo;
  if (rs.State() != db::adStateClosed && !rs.EOF()) codigo = db::fieldText(rs, "Codigo", db::Blanks::Trimmed);
  data::gDB().CierraRecordset(rs);
  return codigo;
}

// "12-34567890-1" becomes "12345678901". Other characters stay, and neither the length nor the
// check digit is tested.
QString limpiaCuit(QString cuit) {
  cuit = cuit.trimmed();
  for (const char* s : {"-", " ", "/"}) cuit.remove(QLatin1String(s));
  return cuit;
}

// A blank setting counts as missing. The caller adds the scheme and the path, so the setting must
// hold the host name alone.
QString host(const char* clave, const char* porDefecto) {
  const QString h = data::Cfg(QLatin1String(clave)).trimmed();
  return h.isEmpty() ? QLatin1String(porDefecto) : h;
}

void informa(const QString& texto) { ui::MsgBox(texto, ui::vbInformation + ui::vbOKOnly, QStringLiteral("Atencion")); }

}  // namespace

std::shared_ptr<ws::WSAA> ObtieneWSAA() {
  const auto& f = modulo().fabricas.wsaa;
  auto nuevo = f ? f() : std::make_shared<ws::WSAA>();
  if (nuevo) modulo().wsaa = nuevo;
  return modulo().wsaa;
}

std::shared_ptr<ws::WSSrPadronA5> ObtienePadronA5() {
  const auto& f = modulo().fabricas.padron;
  auto nuevo = f ? f() : std::make_shared<ws::WSSrPadronA5>();
  if (nuevo) modulo().padron = nuevo;
  return modulo().padron;
}

void fijaFabricasPadron(FabricasPadron f) {
  // Dropping the held components first keeps one made by the former factories from being returned
  // when a new factory gives null. An empty FabricasPadron brings back the standard components.
  modulo() = Modulo{};
  modulo().fabricas = std::move(f);
}

// The first value decides, and monotributo counts only when it is NI or N: "N" with "N" gives "2",
// "N" with "S" gives "5". An unlisted impIva ends in "1", the same as AC.
QString CondicionIvaPadron(const QString& impIva, const QString& monotributo) {
  using common::es;
  if (es(impIva, "AC") || es(impIva, "S")) return QStringLiteral("1");
  if (es(impIva, "NI") || es(impIva, "N"))
    return es(monotributo, "N") || es(monotributo, "NI") ? QStringLiteral("2") : QStringLiteral("5");
  if (es(impIva, "EX")) return QStringLiteral("4");
  return QStringLiteral("1");
}

// Gives a code only when TA_ESTADOS holds it. The number "2" maps to "3" in the built-in list; if
// the table has no "3", "03" is tried, and if that is not there either the result is empty.
QString CodProvincia(const QString& prov) {
  // The authority's numbers have at most two digits, so longer text is taken as a name, and the
  // table's own description wins over the built-in list.
  if (prov.size() > 3) {
    const QString porNombre = estado(QStringLiteral("Descripcion = ") + db::textLiteral(prov));
    if (!porNombre.isEmpty()) return porNombre;
  }
  const QString codigo = codigoDeTabla(prov);
  if (codigo.isEmpty()) return QString();
  if (!estado(QStringLiteral("LTRIM(Codigo) = ") + db::textLiteral(codigo)).isEmpty()) return codigo;
  if (codigo.size() == 1) {
    const QString conCero = QLatin1Char('0') + codigo;
    if (!estado(QStringLiteral("LTRIM(Codigo) = ") + db::textLiteral(conCero)).isEmpty()) return conCero;
  }
  return QString();
}

// The digits become part of a file name, so the CUIT must come without separators, as limpiaCuit
// leaves it; a slash would be read as a folder.
QString RutaTicketPadron(const QString& cuitDigitos) {
  return rt::programFile(cuitDigitos + QStringLiteral("_PADRON_A5.xml"));
}

void consultaPadronContribuyentesAFIP(const QString& Cuit, QString& Nombre, QString& Direccion, QString& Localidad,
                                      QString& CodPostal, QString& Provincia, QString& Iva, bool& Fallo,
                                      QString& TextoFallo) {
  Nombre.clear();
  Direccion.clear();
  Localidad.clear();
  Provincia.clear();
  CodPostal.clear();
  Fallo = false;
  TextoFallo.clear();
  // Returns nothing, so "return falla(...)" can end a step. Inside a step it leaves that step
  // only, and the code that follows has to look at Fallo.
  const auto falla = [&](const QString& texto) {
    Fallo = true;
    TextoFallo = texto;
  };
  const QString critico = QStringLiteral("AVISO AL OPERADOR");
  // Only tests that the component can be made; the one that does the work is fetched again after
  // the file checks.
  if (!ObtieneWSAA()) {
    ui::MsgBox(QStringLiteral("No se encuentra la biblioteca WSAA.DLL o la misma no esta registrada correctamente, "
                              "verifiquelo y vuelva a intentarlo"),
               ui::vbCritical + ui::vbOKOnly, critico);
    return falla(QStringLiteral("No se encuentra la biblioteca WSAA.DLL"));
  }
  if (!ObtienePadronA5()) {
    ui::MsgBox(QStringLiteral("No se encuentra la biblioteca ws_sr_padron.DLL o la misma no esta registrada correctamente, "
                              "verifiquelo y vuelva a intentarlo"),
               ui::vbCritical + ui::vbOKOnly, critico);
    return falla(QStringLiteral("No se encuentra la biblioteca ws_sr_padron.DLL"));
  }
  const QString certificado = rt::programFile(QStringLiteral("Certificado.crt"));
  const QString clave = rt::programFile(QStringLiteral("CPrivada.key"));
  QString autoridad = data::Cfg(QStringLiteral("rutaCertificadoAutCertificanteFE")).trimmed();
  if (autoridad.isEmpty()) autoridad = rt::programFile(QStringLiteral("afip_ca_info.crt"));
  if (!common::VerificaArchivo(certificado)) {
    informa(QStringLiteral("La ruta informada del certificado (.crt) es incorrecta, verifiquelo y vuelva a intentarlo"));
    return falla(QStringLiteral("Falta el certificado ") + certificado);
  }
  if (!common::VerificaArchivo(clave)) {
    informa(QStringLiteral("La ruta de la clave privada (.key) informada es incorrecta, verifiquelo y vuelva a intentarlo"));
    return falla(QStringLiteral("Falta la clave privada ") + clave);
  }
  if (!common::VerificaArchivo(autoridad)) {
    informa(QStringLiteral("La ruta informada del certificado de la autoridad certificante(.crt) es incorrecta, "
                           "verifiquelo y vuelva a intentarlo"));
    return falla(QStringLiteral("Falta el certificado de la autoridad certificante ") + autoridad);
  }

  common::StepRunner paso(QStringLiteral("consultaPadronContribuyentesAFIP"));
  paso.ejecuta([&] {
    QString representada, buscada;
    paso([&] {
      representada = limpiaCuit(data::CfgKV(QStringLiteral("CuitSistemas")));
      buscada = limpiaCuit(Cuit);
    });
    if (representada.isEmpty()) {
      falla(QStringLiteral("No está configurada la CUIT de la empresa que consulta el padrón (CuitSistemas)"));
      return;
    }
    std::shared_ptr<ws::WSSrPadronA5> padron;
    std::shared_ptr<ws::WSAA> wsaa;
    paso([&] {
      padron = ObtienePadronA5();
      wsaa = ObtieneWSAA();
    });
    if (!padron || !wsaa) return falla(QStringLiteral("No se pudieron crear los componentes del padrón"));
    QString ticket;
    const QString archivo = RutaTicketPadron(representada);
    paso([&] {
      // A ticket that still lives is used again: the authority refuses a new login meanwhile.
      const QString guardado = ws::LeeTicketAcceso(archivo);
      if (!guardado.isEmpty()) {
        // The time the file was received goes in with its text, and Expirado is asked only after
        // this parsing. An expired ticket leaves the variable empty, which leads to the login
        // below.
        wsaa->AnalizarXml(guardado, ws::RecibidoTicketAcceso(archivo));
        if (!wsaa->Expirado()) ticket = guardado;
      }
      if (!ticket.isEmpty()) return;
      ticket = wsaa->Autenticar(QStringLiteral("ws_sr_padron_a5"), certificado, clave,
                                QStringLiteral("https://") + host("HostLoginPadronAFIP", "wsaa.afip.gov.ar") +
                                    QStringLiteral("/ws/services/LoginCms"),
                                QString(), QString(), autoridad);
      if (ticket.isEmpty()) return falla(wsaa->Excepcion);
      // Saved only after a successful login, so a failed one leaves the stored file as it was.
      ws::GrabaTicketAcceso(archivo, ticket);
    });
    // A failed login ended only its own step; this test keeps the query from running without a
    // ticket.
    if (Fallo || ticket.isEmpty()) return;
    bool respondio = false;
    paso([&] {
      padron->SetTicketAcceso(ticket);
      padron->Cuit = representada;
      padron->Conectar(QString(),
                       QStringLiteral("https://") + host("HostPadronAFIP", "aws.afip.gov.ar") +
                           QStringLiteral("/sr-padron/webservices/personaServiceA5?wsdl"),
                       QString(), QString(), autoridad);
      respondio = padron->Consultar(buscada);
    });
    // The flag starts false, so a query step that ends before its last line also counts as no
    // answer.
    if (!respondio) {
      // A refused ticket is not tried again.
      if (padron->Excepcion.contains(QLatin1String("oken"), Qt::CaseInsensitive)) QFile::remove(archivo);
      return falla(padron->Excepcion.isEmpty() ? QStringLiteral("El padrón no respondió") : padron->Excepcion);
    }
    // Filled only after an answer, so a failed query leaves these outputs empty. Provincia stays
    // as the register wrote it; a caller that needs a code passes it through CodProvincia.
    paso([&] {
      Nombre = padron->Denominacion;
      Direccion = padron->Direccion;
      Localidad = padron->Localidad;
      Provincia = padron->Provincia;
      CodPostal = padron->cod_postal;
    });
    paso([&] { Iva = CondicionIvaPadron(padron->imp_iva, padron->MONOTRIBUTO); });
  });
}

}  // namespace customers
