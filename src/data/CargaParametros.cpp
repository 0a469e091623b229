#include "data/CargaParametros.h"

#include "data/DB_Dll.h"
#include "data/DatosEmpresa.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/db/Trace.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Regional.h"
#include "platform/ui/DialogService.h"

#include <cstdlib>
#include <ctime>
#include <optional>

using namespace helper;

namespace data {

namespace {

const QString kUnidadPorDefecto = QStringLiteral("   1");
constexpr long kColorFondoPorDefecto = 16776960;  // FFFF00: cyan in blue-green-red bytes

AvisoCargaParametros& aviso() {
  static AvisoCargaParametros a;
  return a;
}

QString textoCampo(const rt::Value& v) { return rt::toText(utiles().ValorCampo(v)); }

// One load: each setting read by its rule; a setting that cannot be read (or whose text cannot
// be converted) is named in the result and leaves its field as it was, except the safety ones,
// which are switched on.
class Carga {
 public:
  Carga(Session& s, ResultadoCargaParametros& r) : s_(s), r_(r) {}

  std::optional<QString> lee(const QString& clave) {
    const LecturaCfg l = LeeCfg(clave);
    if (l.fallo) {
      falla(clave);
      return std::nullopt;
    }
    return l.valor;
  }
  void falla(const QString& que) {
    if (!r_.fallidas.contains(que)) r_.fallidas << que;
  }

  template <typename F>
  void convierte(const QString& clave, F&& asigna) {
    const std::optional<QString> v = lee(clave);
    if (!v) return;
    try {
      asigna(*v);
    } catch (const rt::RuntimeError&) {
      falla(clave);
    }
  }

  void si(const QString& clave, bool& campo) {
    convierte(clave, [&](const QString& v) { campo = CfgEsSi(v); });
  }
  void siRecortado(const QString& clave, bool& campo) {
    convierte(clave, [&](const QString& v) { campo = CfgEsSiRecortado(v); });
  }
  void noEsNo(const QString& clave, bool& campo) {
    convierte(clave, [&](const QString& v) { campo = CfgNoEsNo(v); });
  }
  // Safety settings: on unless read and off.
  void siSeguro(const QString& clave, bool& campo) {
    campo = true;
    si(clave, campo);
  }
  void noEsNoSeguro(const QString& clave, bool& campo) {
    campo = true;
    noEsNo(clave, campo);
  }
  void texto(const QString& clave, QString& campo) {
    convierte(clave, [&](const QString& v) { campo = rt::Trim(v); });
  }
  void crudo(const QString& clave, QString& campo) {
    convierte(clave, [&](const QString& v) { campo = v; });
  }
  void entero16(const QString& clave, int16_t& campo) {
    convierte(clave, [&](const QString& v) { campo = rt::CInt(rt::Value(CfgNumero(v))); });
  }
  void entero(const QString& clave, int& campo) {
    convierte(clave, [&](const QString& v) { campo = rt::CInt(rt::Value(CfgNumero(v))); });
  }
  void importe(const QString& clave, rt::Money& campo) {
    convierte(clave, [&](const QString& v) { campo = utiles().TextoACurrency(rt::Trim(v)); });
  }
  void color(const QString& clave, long& campo) {
    convierte(clave, [&](const QString& v) { campo = rt::CLng(rt::Value(utiles().TextoACurrency(v))); });
  }

  // The operator's row of TA_USUARIOS, found by UsuarioLogeado. An operator without a row (or
  // without a unit) works in the unit "   1"; a reload forgets the previous operator's classes.
  void usuario(bool recarga) {
    DB_Dll& base = gDB();
    db::Recordset rs;
    bool hayFila = false;
    QString unidad;
    if (recarga) s_.ClasesPrecioUsuario.clear();
    try {
      QString sql = QStringLiteral("Select * from ta_usuarios  with(nolock)  where Nombre = ") +
                    db::textLiteral(s_.UsuarioLogeado);
      base.AbrirRecordset(sql, rs);
      hayFila = !rs.EOF();
    } catch (const rt::RuntimeError&) {
      falla(QStringLiteral("TA_USUARIOS"));
      unidad = s_.UnegocioSesion;  // unknown: the unit in force stays
    }
    if (hayFila) {
      try {
        unidad = textoCampo(rs.value(QStringLiteral("UNegocio")));
      } catch (const rt::RuntimeError&) {
        falla(QStringLiteral("TA_USUARIOS"));
        unidad = s_.UnegocioSesion;
      }
      if (s_.PermiteProforma) {
        try {
          const rt::Value v = rs.value(QStringLiteral("verproforma"));
          if (!v.isNull()) s_.PermiteProforma = rt::CBool(v);
        } catch (const rt::RuntimeError&) {
        }
      }
      try {
        const ClsUtiles& u = utiles();
        s_.ClasesPrecioUsuario =
            u.QuitaCaracteres(rt::Trim(textoCampo(rs.value(QStringLiteral("clasepusa")))), QStringLiteral(","));
      } catch (const rt::RuntimeError&) {
        falla(QStringLiteral("TA_USUARIOS"));
      }
    }
    try {
      base.CierraRecordset(rs);
    } catch (const rt::RuntimeError&) {
    }
    s_.UnegocioSesion = rt::Trim(unidad).isEmpty() ? kUnidadPorDefecto : unidad;
  }

  // The company's VAT condition: the setting, then the company data of the session's unit.
  void empresa() {
    entero(QStringLiteral("CONDIVAEMPRESA"), s_.CondIvaEmpresa);
    const int delAjuste = s_.CondIvaEmpresa;
    QString razon, cuit, inicio, ingresos, condicion, pdv, domicilio;
    try {
      ObtieneDatosEmpresa(s_.UnegocioSesion, razon, cuit, inicio, ingresos, condicion, pdv, domicilio);
    } catch (const rt::RuntimeError&) {
      s_.CondIvaEmpresa = delAjuste;  // a condition that is no number leaves the setting's value
    }
    if (s_.CondIvaEmpresa == 0) s_.CondIvaEmpresa = 1;
  }

  // The currency digits of the workstation into the regional format.
  void digitosMoneda() {
    const std::optional<int> d = digitos();
    if (!d) return;
    rt::Regional r = rt::regional();
    r.currencyDigits = *d;
    rt::setRegional(r);
  }

  std::optional<int> digitos() {
    const auto numero = [](const QString& v) -> std::optional<int> {
      const QString t = rt::Trim(v);
      if (t.isEmpty() || !rt::IsNumeric(rt::Value(t))) return std::nullopt;
      const double d = rt::CDbl(rt::Value(t));
      if (d < 0 || d > 4 || d != static_cast<int>(d)) return std::nullopt;
      return static_cast<int>(d);
    };
    const std::optional<QString> estacion = lee(QStringLiteral("DigitosMoneda_") + sistema().NombreEquipo());
    if (!estacion) return std::nullopt;
    if (auto d = numero(*estacion)) return d;
    const std::optional<QString> general = lee(QStringLiteral("DigitosMoneda"));
    if (!general) return std::nullopt;
    if (auto d = numero(*general)) return d;
    return 2;
  }

 private:
  Session& s_;
  ResultadoCargaParametros& r_;
};

void avisa(const Session& s) {
  if (aviso()) aviso()(s);
}

// Without a connection nothing can be read: the safety settings go on and the load says so.
bool sinConexion(Session& s, ResultadoCargaParametros& r) {
  if (gDB().gOpenFlag) return false;
  r.sinConexion = true;
  s.PideClaveStockNegativo = s.PideClaveMarkUp = s.PideClaveCredito = true;
  s.ClaveConsultaLikeArticulos = s.BloqueoCuentas = true;
  if (rt::Trim(s.UnegocioSesion).isEmpty()) s.UnegocioSesion = kUnidadPorDefecto;
  return true;
}

}  // namespace

QString ResultadoCargaParametros::mensaje() const {
  if (completa()) return QString();
  QString t = QStringLiteral("No se pudo leer la configuración del sistema");
  if (sinConexion)
    t += QStringLiteral(": no hay conexión con la base de datos.");
  else
    t += QStringLiteral(" (") + fallidas.join(QStringLiteral(", ")) + QStringLiteral(").");
  t += QStringLiteral("\r\nLas autorizaciones por clave quedan activas. Comuniquese con el Administrador del sistema.");
  return t;
}

ResultadoCargaParametros CargaParametros() {
  ResultadoCargaParametros r;
  Session& s = Session::current();
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  s.TablaConfiguracion = QStringLiteral("ta_configuracion");
  if (sinConexion(s, r)) {
    avisa(s);
    return r;
  }
  Carga c(s, r);
  c.si(QStringLiteral("MostrarStockenConsultas"), s.VerStockEnConsultas);
  c.texto(QStringLiteral("TituloClientes"), s.TextoClientes);
  c.texto(QStringLiteral("TituloProveedores"), s.TextoProveedores);
  c.siSeguro(QStringLiteral("EXIGECLAVECONSULTALIKEARTICULOS"), s.ClaveConsultaLikeArticulos);
  c.si(QStringLiteral("UsaConsultaLike"), s.BusquedaLike);
  c.crudo(QStringLiteral("CantidadDecimales"), s.DecimalesImportes);
  if (EsProgramaVentas(gDB().programa())) {
    c.convierte(QStringLiteral("CantidadDecimalesVentas"), [&](const QString& v) {
      if (CfgNumero(v) > 0) s.DecimalesImportes = v;
    });
  }
  c.si(QStringLiteral("UsaMultilesMonedas"), s.MultiplesMonedas);
  c.si(QStringLiteral("UsaFacturaProforma"), s.PermiteProforma);
  c.si(QStringLiteral("USA_STK_STOCK_UDKG"), s.StockUnidadKg);
  c.usuario(false);
  c.texto(QStringLiteral("UNIDADDEMEDIDA_M3"), s.UnidadM3);
  c.texto(QStringLiteral("UNIDADDEMEDIDA_BL"), s.UnidadBL);
  c.texto(QStringLiteral("UNIDADDEMEDIDA_KG"), s.UnidadKG);
  c.entero16(QStringLiteral("PERIODO"), s.PeriodoActual);
  c.siRecortado(QStringLiteral("RazonSocialPorUneg"), s.RazonSocialPorUnegocio);
  c.color(QStringLiteral("CFondo"), s.ColorFondoFoco);
  c.color(QStringLiteral("CLetra"), s.ColorTextoFoco);
  if (s.ColorFondoFoco == 0) s.ColorFondoFoco = kColorFondoPorDefecto;
  c.noEsNo(QStringLiteral("V_ModificaCPrecio"), s.ModificaClasePrecio);
  c.noEsNo(QStringLiteral("MADERERA"), s.ModoMaderera);
  static const char* const kMaderera[] = {"MAD_TIRAS", "MAD_P2",    "MAD_ML",    "MAD_M2",
                                          "MAD_HOJAS", "MAD_ML_P2", "MAD_M2_P2", "MAD_ML_M2"};
  for (size_t i = 0; i < s.UnidadesMaderera.size(); ++i)
    c.texto(QString::fromLatin1(kMaderera[i]), s.UnidadesMaderera[i]);
  c.importe(QStringLiteral("MaxDto"), s.DescuentoMaximo);
  c.importe(QStringLiteral("MaxDtoProforma"), s.DescuentoMaximoProforma);
  c.noEsNoSeguro(QStringLiteral("PideClave_StockNeg"), s.PideClaveStockNegativo);
  c.noEsNoSeguro(QStringLiteral("PideClave_MarkUpBase"), s.PideClaveMarkUp);
  c.noEsNoSeguro(QStringLiteral("PideClave_LimiteCredito"), s.PideClaveCredito);
  c.siSeguro(QStringLiteral("SS_BloqueoActivo"), s.BloqueoCuentas);
  c.si(QStringLiteral("UTILIZARFECHADIA"), s.UsaFechaDelDia);
  c.si(QStringLiteral("AsignacionAutomaticaDeLoteING"), s.LoteAutomaticoIng);
  c.si(QStringLiteral("AsignacionAutomaticaDeLoteINGOP"), s.LoteAutomaticoIngOP);
  c.empresa();
  c.convierte(QStringLiteral("Top_Default"), [&](const QString& v) {
    s.LimiteFilasArticulos = rt::Trim(v).isEmpty() ? QStringLiteral("1000") : v;
  });
  c.digitosMoneda();
  // The statement trace, for supporting an installation; VENTAS_SQL_TRACE=1 turns it on as well.
  c.convierte(QStringLiteral("TrazaSQL"), [](const QString& v) {
    if (CfgEsSi(v)) db::trace::setEnabled(true);
  });
  avisa(s);
  return r;
}

ResultadoCargaParametros CargaParametrosUsuario() {
  ResultadoCargaParametros r;
  Session& s = Session::current();
  if (sinConexion(s, r)) {
    avisa(s);
    return r;
  }
  Carga c(s, r);
  c.si(QStringLiteral("UsaFacturaProforma"), s.PermiteProforma);  // the previous operator's column no longer holds
  c.usuario(true);
  c.empresa();
  avisa(s);
  return r;
}

void ReportaFallaCargaParametros(const ResultadoCargaParametros& resultado) {
  if (resultado.completa()) return;
  ui::MsgBox(resultado.mensaje(), ui::vbExclamation, QStringLiteral("Aviso al Operador"));
}

AvisoCargaParametros setAvisoCargaParametros(AvisoCargaParametros a) {
  AvisoCargaParametros anterior = std::move(aviso());
  aviso() = std::move(a);
  return anterior;
}

int DigitosMonedaEstacion() {
  Session& s = Session::current();
  ResultadoCargaParametros r;
  Carga c(s, r);
  return c.digitos().value_or(2);
}

bool EsProgramaVentas(const QString& programa) {
  static const char* const kProgramas[] = {"V_MV_VENTAS",    "V_MV_COMANDA",   "QB_V_MV_VENTAS",
                                           "QB_V_MV_VENTASH", "QB_V_MV_COMANDA", "QB_V_MV_COMANDAH"};
  const QString p = rt::Trim(programa);
  for (const char* n : kProgramas)
    if (p.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
  return false;
}

bool ObtieneAlicuotasIVA(float Alicuota) {
  const rt::Money tasa = rt::Money::fromDouble(static_cast<double>(Alicuota));
  for (const char* clave : {"PIVA", "PIVAREC", "PIVADIF", "PIVADIF1", "PIVADIF2"})
    if (utiles().TextoACurrency(Cfg(QString::fromLatin1(clave))) == tasa) return true;
  return false;
}

bool ObtieneServidorTPV() { return !rt::Trim(Cfg(QStringLiteral("TPV_SERVER"))).isEmpty(); }

QString CargaCuentasImpuestos() {
  QString lista;
  const auto antepone = [&](const QString& cuenta) {
    if (!cuenta.isEmpty()) lista = db::textLiteral(cuenta) + QStringLiteral(",") + lista;
  };
  for (const char* clave : {"CuentaDesCuentosOtorgados", "CuentaDesCuentosRecibidos", "CuentaPercepcionIVA",
                            "CuentaPercepcionIB", "CuentaImpuestoInterno"})
    antepone(rt::Trim(Cfg(QString::fromLatin1(clave))));
  DB_Dll& base = gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("Select * from Ta_CuentasIVA with(nolock)  ");
  base.AbrirRecordset(sql, rs);
  if (!rs.EOF()) {
    for (const char* campo : {"CFI_IVARI", "CFI_IVARI1", "CFI_IVARI2", "CFI_IVARI3", "CFI_IVARI4", "CFI_IVARI5",
                              "CFI_RETPERC", "CFI_RETIGAN", "CFI_RETIBTOS", "DFI_IVARI", "DFI_IVARNI", "DFI_IVAREC",
                              "DFI_RETPERC", "DFI_RETIBTOS", "DFI_IVARM", "DFI_IVACF"})
      antepone(rt::Trim(textoCampo(rs.value(QString::fromLatin1(campo)))));
  }
  base.CierraRecordset(rs);
  if (lista.endsWith(QLatin1Char(','))) lista.chop(1);
  return lista;
}

bool EsAdminCentral(const QString& Usuario) {
  const QString v = rt::Trim(gDB().DatosTabla(QStringLiteral("TA_USUARIOS"), Usuario, QStringLiteral("ADMINCENTRAL"),
                                              QStringLiteral("NOMBRE"), rt::Value(int32_t(8)), QString(), true, false));
  if (v.isEmpty()) return false;
  return rt::CBool(rt::Value(v));
}

namespace {

// The rows of "AGENTE_<kind>_UN_%" marked "SI": whether there is any, and whether the session's
// unit is among them.
struct MarcasUnidad {
  bool hayFilas = false;
  bool unidadMarcada = false;
};

// Within a pass of work (PasadaCfg) read once, as the settings are: a voucher's re-total asks
// it for every line.
MarcasUnidad marcasUnidad(const QString& prefijo) {
  MarcasUnidad m;
  const QString buscada = prefijo + rt::Trim(Session::current().UnegocioSesion);
  const bool pasada = PasadaCfg::abierta();
  const QString memoria = QStringLiteral("MarcasUnidad|") + buscada;
  QString leido, aux;
  if (pasada && PasadaCfg::busca(memoria, leido, aux)) {
    m.hayFilas = leido.at(0) == QLatin1Char('1');
    m.unidadMarcada = leido.at(1) == QLatin1Char('1');
    return m;
  }
  DB_Dll& base = gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM TA_CONFIGURACION WHERE CLAVE LIKE ") + db::textLiteral(prefijo + u'%') +
                QStringLiteral(" AND VALOR='SI'");
  base.AbrirRecordset(sql, rs);
  const bool leyo = rs.State() != db::adStateClosed;
  m.hayFilas = !rs.EOF();
  while (!rs.EOF() && !m.unidadMarcada) {
    const QString valor = textoCampo(rs.value(QStringLiteral("Valor")));
    const QString clave = rt::Trim(textoCampo(rs.value(QStringLiteral("Clave"))));
    if (CfgEsSi(valor) && clave.compare(buscada, Qt::CaseInsensitive) == 0) m.unidadMarcada = true;
    rs.MoveNext();
  }
  base.CierraRecordset(rs);
  if (pasada && leyo)
    PasadaCfg::guarda(memoria, QLatin1String(m.hayFilas ? "1" : "0") + QLatin1String(m.unidadMarcada ? "1" : "0"), QString());
  return m;
}

}  // namespace

bool EsAgentePercepcion() {
  if (!CfgEsSi(Cfg(QStringLiteral("AGENTEDERETENCION")))) return false;
  const MarcasUnidad m = marcasUnidad(QStringLiteral("AGENTE_RETPERC_UN_"));
  return !m.hayFilas || m.unidadMarcada;
}

bool EsAgenteRetencionGanancias() {
  const bool empresa = CfgEsSi(Cfg(QStringLiteral("AGENTEDERETENCIONGAN")));
  const MarcasUnidad m = marcasUnidad(QStringLiteral("AGENTE_RETGAN_UN_"));
  if (empresa) return !m.hayFilas || m.unidadMarcada;
  return m.unidadMarcada;
}

}  // namespace data
