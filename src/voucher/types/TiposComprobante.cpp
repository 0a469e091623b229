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

  // The list's text is asked for a dozen times a scan and seldom changes: its row is looked up
  // once for each text (the flags above and below are set at every call all the same).
  struct Leida {
    QString entrada, tc;
    int fila = -1;
    bool valida = false;
  };
  thread_local Leida ultima;
  if (!ultima.valida || ultima.entrada != entrada) {
    const QString codigo = entrada.right(4).trimmed();
    int fila = -1;
    for (size_t i = 0; i < kTabla.size() && fila < 0; ++i) {
      // Case folding maps one character to one, so a code of another length never matches.
      const QLatin1String clave(kTabla[i].codigo);
      if (codigo.size() == clave.size() && codigo.compare(clave, Qt::CaseInsensitive) == 0) fila = static_cast<int>(i);
    }
    ultima = {entrada, fila >= 0 ? QString(QLatin1String(kTabla[static_cast<size_t>(fila)].base)) : codigo, fila, true};
  }
  ResultadoFNTC r;
  r.tc = ultima.tc;
  if (ultima.fila >= 0) {
    const Fila& f = kTabla[static_cast<size_t>(ultima.fila)];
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
