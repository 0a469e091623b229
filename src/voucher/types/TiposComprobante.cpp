#include "voucher/types/TiposComprobante.h"

#include "data/Settings.h"

#include <array>

using namespace data;

namespace voucher {

namespace {

enum Marca : unsigned {
  kNinguna = 0,
  kElectronica = 1u << 0,
  kMiPyME = 1u << 1,
  kExportacion = 1u << 2,
  kContado = 1u << 3,
  kYRemito = 1u << 4,
  kAnticipo = 1u << 5,
  kRemitoOProformaContado = 1u << 6,
  kTransporte = 1u << 7,
  kRemitoTR = 1u << 8,
};

struct Fila {
  const char* codigo;
  const char* base;
  unsigned marcas;
};

constexpr std::array<Fila, 28> kTabla{{
    {"FC", "FC", kNinguna},
    {"EFC", "FC", kElectronica},
    {"ENC", "NC", kElectronica},
    {"END", "ND", kElectronica},
    {"EFCE", "FC", kElectronica | kMiPyME},
    {"ENCE", "NC", kElectronica | kMiPyME},
    {"ENDE", "ND", kElectronica | kMiPyME},
    {"EEFC", "FC", kElectronica | kExportacion},
    {"EENC", "NC", kElectronica | kExportacion},
    {"EEND", "ND", kElectronica | kExportacion},
    {"FC-C", "FC", kContado},
    {"FC-R", "FC", kYRemito},
    {"RM-F", "RM", kYRemito},
    {"FC-A", "FC", kAnticipo},
    {"NC", "NC", kNinguna},
    {"NCFP", "NCFP", kNinguna},
    {"ND", "ND", kNinguna},
    {"RM", "RM", kNinguna},
    {"RM-C", "RM", kRemitoOProformaContado},
    {"RM-T", "RM", kTransporte},
    {"RM-O", "RM", kRemitoTR},
    {"FP-C", "FP", kRemitoOProformaContado},
    {"FP", "FP", kNinguna},
    {"NP", "NP", kNinguna},
    {"TK", "TK", kContado},
    {"TKFC", "TKFC", kNinguna},
    {"PR", "PR", kNinguna},
    {"REC", "REC", kNinguna},
}};

}  // namespace

ResultadoFNTC FNTC(const QString& entrada, FormState& s, EstadoVentas& m) {
  m.gEsMiPyMEsFCE = false;
  m.gEsExportacion = false;
  s.RemitoTR = false;
  m.gEsElectronica = false;
  s.EsRemitoOProformaContado = false;
  s.EsFacturaContado = false;
  s.EsFacturaYRemito = false;
  s.EsFacturaAnticipo = false;
  s.EsRemitoTransporte = false;

  ResultadoFNTC r;
  const QString codigo = entrada.right(4).trimmed();
  r.tc = codigo;
  for (const Fila& f : kTabla) {
    // Case folding maps one character to one, so a code of another length never matches.
    const QLatin1String clave(f.codigo);
    if (codigo.size() != clave.size() || codigo.compare(clave, Qt::CaseInsensitive) != 0) continue;
    r.tc = QLatin1String(f.base);
    m.gEsElectronica = f.marcas & kElectronica;
    m.gEsMiPyMEsFCE = f.marcas & kMiPyME;
    m.gEsExportacion = f.marcas & kExportacion;
    s.EsFacturaContado = f.marcas & kContado;
    s.EsFacturaYRemito = f.marcas & kYRemito;
    s.EsFacturaAnticipo = f.marcas & kAnticipo;
    s.EsRemitoOProformaContado = f.marcas & kRemitoOProformaContado;
    s.EsRemitoTransporte = f.marcas & kTransporte;
    if (f.marcas & kRemitoTR) {
      s.RemitoTR = true;
      s.SoloRemitos = true;
    }
    r.sucursal9999 = s.EsRemitoOProformaContado;
    break;
  }
  if (s.ModificacionFacturas) m.gEsElectronica = false;
  return r;
}

int16_t ObtieneIndexTC(const QStringList& entradas, const QString& TcDefault) {
  const QString buscado = TcDefault.trimmed();
  for (int i = 0; i < entradas.size(); ++i)
    if (entradas[i].right(4).toUpper().trimmed().compare(buscado, Qt::CaseInsensitive) == 0) return static_cast<int16_t>(i);
  return 0;
}

QString CpteDefaultEstacion(const QString& equipo) {
  QString codigo = Cfg(equipo.toUpper() + QStringLiteral("_VELM_CPTE_PC")).trimmed();
  if (codigo.isEmpty() && CfgEsSi(Cfg(QStringLiteral("USAFCELECTRONICA")))) codigo = QStringLiteral("eFC");
  return codigo;
}

Banner MensajeMedio(const QString& Mensaje, const FormState& s, const QString& ParametroAdicional) {
  Banner b;
  if (!s.FacturacionPedidosPlinto && !s.FacturacionPedidosGorve) return b;
  b.visible = true;
  b.texto = QStringLiteral("  ") + Mensaje;
  b.fondo = 0xFF0000;
  b.letra = 0xFFFFFF;
  if (ParametroAdicional.contains(QLatin1String("FacturaElectronica"), Qt::CaseInsensitive)) {
    b.texto = QStringLiteral(" ELECTRONICA ") + Mensaje;
    b.fondo = 0x00FF00;
    b.letra = 0x000000;
  }
  if (ParametroAdicional.contains(QLatin1String("FP"), Qt::CaseInsensitive)) {
    b.texto = QStringLiteral(" PROFORMA ") + Mensaje;
    b.fondo = 0x000000;
    b.letra = 0xFFFFFF;
  }
  return b;
}

}  // namespace voucher
