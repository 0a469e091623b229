#include "einvoice/ModFacturacionElectronica.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"

#include <initializer_list>

namespace einvoice {

namespace {

struct CodigoCpte {
  const char* clave;
  int16_t codigo;
  int16_t mipyme;
};

constexpr CodigoCpte kCodigosCpte[] = {
    {"FCA", 1, 201},  {"NDA", 2, 202},  {"NCA", 3, 203},  {"FCB", 6, 206},  {"NDB", 7, 207},
    {"NCB", 8, 208},  {"FCC", 11, 211}, {"NDC", 12, 212}, {"NCC", 13, 213}, {"FCM", 51, 51},
    {"NDM", 52, 52},  {"NCM", 53, 53},  {"FCE", 19, 19},  {"NDE", 20, 20},  {"NCE", 21, 21},
};

struct CodigoTexto {
  const char* texto;
  int16_t codigo;
};

// The program's own document-type codes that need no query.
constexpr CodigoTexto kDocumentosFijos[] = {{"1", 80}, {"2", 86}, {"3", 96}, {"4", 89}, {"80", 80}};

constexpr CodigoTexto kDocumentosPorDescripcion[] = {
    {"CUIT", 80}, {"CUIL", 86}, {"CDI", 87}, {"LE", 89}, {"LC", 90},
    {"CI EXTRANJERA", 91}, {"DNI", 96}, {"PASAPORTE", 94},
};
constexpr int16_t kDocumentoOtro = 99;

struct Alicuota {
  int64_t porcentajeDiezMilesimos;  // the rate as Money's raw count
  int16_t id;
};
constexpr Alicuota kAlicuotas[] = {{0, 3}, {105000, 4}, {210000, 5}, {270000, 6}, {50000, 8}, {25000, 9}};

struct Unidad {
  std::initializer_list<const char*> nombres;
  const char* codigo;
};
// Tried in this order.
const Unidad kUnidades[] = {
    {{"Unidad", "Unidades"}, "7"},
    {{"kg", "kgs", "kilo", "kilos", "Kilogramos"}, "1"},
    {{"lt", "litr", "litro", "Litros"}, "5"},
    {{"ml", "Mililitros", "mililitro"}, "47"},
    {{"gr", "grs", "gramos", "gramo"}, "14"},
    {{"mt", "metro", "metros"}, "2"},
    {{"miligramos", "miligramo"}, "41"},
    {{"m2", "mt2", "metro cuadrado", "metros cuadrados"}, "3"},
    {{"mt3", "m3", "metros cubicos"}, "4"},
    {{"cm3", "centimetros cubicos"}, "27"},
    {{"km", "Kilometro", "kilometros"}, "17"},
};
constexpr char kUnidadOtra[] = "7";

using common::es;

// A description as the document table compares it: without dots, blanks and underscores.
QString sinSeparadores(QString s) {
  s.remove(QLatin1Char('.')).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
  return s;
}

}  // namespace

int16_t ObtieneTipoCpteAFIP(const QString& tc, const QString& letra, int16_t mipyme) {
  const QString clave = tc.trimmed() + letra;
  for (const CodigoCpte& c : kCodigosCpte)
    if (es(clave, c.clave)) return mipyme != 0 ? c.mipyme : c.codigo;
  return 0;
}

int16_t ObtieneTipoDocAFIP(const QString& tipoDoc) {
  const QString codigo = tipoDoc.trimmed();
  for (const CodigoTexto& d : kDocumentosFijos)
    if (codigo == QLatin1String(d.texto)) return d.codigo;
  const QString descripcion = sinSeparadores(
      data::gDB().DatosTabla(QStringLiteral("TA_TIPODOCUMENTO"), codigo, QStringLiteral("DESCRIPCION"),
                             QStringLiteral("CODIGO"), rt::Value(int32_t(8)), QString(), true, false));
  for (const CodigoTexto& d : kDocumentosPorDescripcion)
    if (descripcion.compare(sinSeparadores(QLatin1String(d.texto)), Qt::CaseInsensitive) == 0) return d.codigo;
  return kDocumentoOtro;
}

int16_t ObtieneIdAlicuotaIVA(rt::Money alicuota) {
  for (const Alicuota& a : kAlicuotas)
    if (alicuota.raw() == a.porcentajeDiezMilesimos) return a.id;
  return 0;
}

QString ObtieneCodigoUnidadAfip(const QString& idUnidad) {
  data::DB_Dll& base = data::gDB();
  const QString descripcion =
      base.TextoPrimeraFila(QStringLiteral("SELECT DESCRIPCION FROM V_TA_UNIDAD WHERE LTRIM(IDUNIDAD) = ") +
                                db::textLiteral(idUnidad.trimmed()),
                            QStringLiteral("DESCRIPCION"), data::DB_Dll::SiNoAbre::SinFila, nullptr, db::adOpenForwardOnly,
                            db::adLockReadOnly)
          .trimmed();
  for (const Unidad& u : kUnidades)
    for (const char* nombre : u.nombres)
      if (es(descripcion, nombre)) return QLatin1String(u.codigo);
  return QLatin1String(kUnidadOtra);
}

}  // namespace einvoice
