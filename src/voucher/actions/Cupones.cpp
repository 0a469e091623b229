// The coupons a saved sale earns: the first rule whose dates, amount band and article list the
// voucher meets grants its coupons; each is recorded with a 13-digit bar code, put in the
// operator's print buffer and printed through the rule's report on the rule's printer; one row
// of the action log closes the grant. The voucher is already stored: every step passes its
// errors over, nothing reaches the save.
#include "voucher/actions/Acciones.h"

#include "common/Archivos.h"
#include "common/Formato.h"
#include "common/Scripts.h"
#include "common/SqlBuilders.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsImagenCampo.h"
#include "platform/helper/ClsReportes.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>

#include <array>
#include <optional>

using namespace data;

namespace voucher {

namespace {

constexpr int32_t kOpcionSorteo = 2;
constexpr int kLargoCodigoBarra = 13;
constexpr double kTopeControl = 100000000.0;

QString texto(const QString& v) { return gDB().SQLValue(rt::Value(v), QStringLiteral("'")); }
QString numero(const rt::Value& v) { return gDB().SQLValue(v, QStringLiteral("@")); }

// Runs one statement; the first error the connection reports, or nothing.
std::optional<QString> corre(const QString& sentencia, long* filas = nullptr) {
  DB_Dll& base = gDB();
  base.gCnn().errors().Clear();
  QString sql = sentencia;
  long afectadas = 0;
  base.EjecutaConsultaSQL(sql, afectadas);
  if (filas) *filas = afectadas;
  const db::Errors& e = base.gCnn().errors();
  if (e.isEmpty()) return std::nullopt;
  return e.first().description;
}

void abre(const QString& sentencia, db::Recordset& rs) {
  QString sql = sentencia;
  gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
}

bool hayFila(const db::Recordset& rs) { return rs.State() != 0 && !rs.EOF() && !rs.BOF(); }


int32_t entero(const rt::Value& v) { return v.isNull() || v.isEmpty() ? 0 : rt::CLng(v); }

QString operador() { return Session::current().UsuarioLogeado; }

QString textoIdentidad(double id) { return rt::CStr(rt::Value(id)); }

}  // namespace

double Acciones::Aleatorio() { return QRandomGenerator::global()->generateDouble(); }

QString Acciones::CodigoBarraCupon(int32_t Identidad, const QString& Sucursal, int32_t Control) {
  bool ok = false;
  const qlonglong punto = Sucursal.trimmed().toLongLong(&ok);
  const QString codigo = QString::number(Identidad) + (ok ? QString::number(punto) : Sucursal.trimmed()) +
                         QString::number(Control);
  return codigo.rightJustified(kLargoCodigoBarra, QLatin1Char('0'));
}

QStringList Acciones::ImpresorasCupon(const QString& Impresora) {
  QString primera, segunda;
  const QString t = Impresora.trimmed();
  if (!t.isEmpty()) {
    const int barra = t.indexOf(QLatin1Char('|'));
    if (barra >= 0) {
      primera = t.left(barra).trimmed();
      segunda = t.mid(barra + 1).trimmed();
    } else {
      segunda = t;
    }
  }
  return {primera, primera, segunda};
}

void Acciones::ImprimeCupones(const QString& TC, const QString& IdComprobante, bool) {
  if (Cfg(QStringLiteral("USA_CUPONES_DESCUENTO")) != QLatin1String("SI")) return;
  ReglaCupon regla;
  bool aplica = false;
  rt::pasaPorAlto<rt::TodaFalla>([&] { aplica = ObtieneReglasCupon(TC, IdComprobante, regla); });
  if (!aplica) return;

  const int32_t cantidad = regla.Cantidad;
  const QString id = textoIdentidad(regla.IdRegla);
  for (int32_t i = 1; i <= cantidad; ++i) {
    if (i == 1) rt::pasaPorAlto<rt::TodaFalla>([&] { ObtieneLogoCupon(regla.IdRegla); });
    QString seleccion = QStringLiteral("{V_MA_PUNTOS.ID}=") + id;
    helper::ClsReportes& r = helper::reportes();
    const bool indicador = r.Indicador, indicador2 = r.Indicador2;
    const int opcion = r.Opcion;
    const std::array<QString, 3> impresoras = r.Impresoras;
    r.Indicador = true;
    r.Indicador2 = true;
    r.Opcion = 1;
    int32_t identidad = 0;
    rt::pasaPorAlto<rt::TodaFalla>([&] { identidad = RegistraCuponImpreso(regla.IdRegla, IdComprobante.left(4), regla.Opcion); });
    seleccion += QStringLiteral(" and {AUX_MA_PUNTOS.ID_BARRA}=") + QString::number(identidad);
    r.Destino = helper::ClsReportes::DestinoImpresora();
    const QStringList textos = ImpresorasCupon(regla.Impresora);
    r.Impresoras = {textos.at(0), textos.at(1), textos.at(2)};
    rt::pasaPorAlto<rt::TodaFalla>([&] { CargaAuxCupones(identidad, regla.IdRegla); });
    seleccion += QStringLiteral(" and {AUX_MA_PUNTOS.USUARIO}=") + db::textLiteral(operador());
    rt::pasaPorAlto<rt::TodaFalla>([&] {
      const QString nombre = Cfg(QStringLiteral("NOMBRE")), calle = Cfg(QStringLiteral("CALLE")),
                    nro = Cfg(QStringLiteral("NUMERO")), localidad = Cfg(QStringLiteral("LOCALIDAD")),
                    postal = Cfg(QStringLiteral("CPOSTAL")), telefono = Cfg(QStringLiteral("TELEFONO"));
      // The report reads through the session's open connection: no connection text travels.
      r.Imprime(regla.Formulario, QStringList{QString()}, seleccion, &gDB().gCnn(),
                QStringLiteral("EMPRESA = ") + db::textLiteral(nombre),
                QStringLiteral("DIRECCION = ") + db::textLiteral(calle + QLatin1Char(' ') + nro + QLatin1Char(' ') +
                                                                 localidad + QLatin1Char('(') + postal + QLatin1Char(')')),
                QStringLiteral("TELEFONO = ") + db::textLiteral(telefono));
    });
    // The coupon printer is this print's only: the next report goes where its own settings say.
    r.Indicador = indicador;
    r.Indicador2 = indicador2;
    r.Opcion = opcion;
    r.Impresoras = impresoras;
    // The raffle number was taken with the coupon (ReservaNumeroSorteo): no second raise here.
  }
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    RegistraAccionCupon(TC, IdComprobante, QStringLiteral("0"), QStringLiteral("I"), id, QString::number(cantidad));
  });
}

bool Acciones::ObtieneReglasCupon(const QString& TC, const QString& IdComprobante, ReglaCupon& Regla) {
  double importe = 0;
  QString literalFecha;
  {
    db::Recordset rs;
    abre(QStringLiteral("SELECT IMPORTE,FECHA FROM V_MV_CPTE WHERE TC=") + texto(TC) + QStringLiteral(" AND IDCOMPROBANTE=") +
             texto(IdComprobante),
         rs);
    if (!hayFila(rs)) {
      gDB().CierraRecordset(rs);
      return false;
    }
    rt::pasaPorAlto<rt::TodaFalla>([&] { importe = rt::CDbl(rt::Value(helper::utiles().TextoACurrency(db::fieldText(rs, "IMPORTE")))); });
    rt::pasaPorAlto<rt::TodaFalla>([&] { literalFecha = db::dateLiteral(rt::CDate(rs.value(QStringLiteral("FECHA")))); });
    gDB().CierraRecordset(rs);
  }
  if (literalFecha.isEmpty()) return false;

  int32_t cantidad = 0;
  db::Recordset reglas;
  abre(QStringLiteral("SELECT a.id,a.condicion,a.cupon_hasta, a.cupon_proximo,a.lista_condiciones,b.cantidad,a.impresora, "
                      "a.opcion,a.valor,a.ruta_formulario,a.solo_vigencia FROM V_MA_PUNTOS a LEFT JOIN V_MA_PUNTOS_DET b on "
                      "a.ID = b.id_padre ") +
           QStringLiteral(" WHERE a.baja=0 and (b.desde<=") + numero(rt::Value(importe)) + QStringLiteral(" and b.hasta>=") +
           numero(rt::Value(importe)) + QStringLiteral(") and (a.fh_desde<=") + literalFecha +
           QStringLiteral(" and a.fh_hasta>=") + literalFecha + QStringLiteral(")"),
       reglas);
  // The voucher's article codes and categories, read once each: every candidate rule asks the same.
  std::array<std::optional<QStringList>, 2> valores;
  const auto valoresDe = [&](bool articulos) -> const QStringList& {
    std::optional<QStringList>& v = valores[articulos ? 1 : 0];
    if (v) return *v;
    v.emplace();
    db::Recordset rs;
    if (articulos)
      abre(QStringLiteral("SELECT idarticulo as valor FROM V_MV_CpteInsumos WHERE TC=") + texto(TC) +
               QStringLiteral(" AND IDCOMPROBANTE=") + texto(IdComprobante) + QStringLiteral(" GROUP BY idarticulo"),
           rs);
    else
      abre(QStringLiteral("SELECT b.IDRUBRO as valor FROM V_MV_CpteInsumos a LEFT JOIN V_MA_ARTICULOS b ON a.IDARTICULO = "
                          "b.IDARTICULO WHERE a.TC=") +
               texto(TC) + QStringLiteral(" AND a.IDCOMPROBANTE=") + texto(IdComprobante) +
               QStringLiteral(" GROUP BY b.IDRUBRO"),
           rs);
    if (rs.State() != 0)
      for (; !rs.EOF(); rs.MoveNext()) v->append(db::fieldText(rs, "valor").trimmed());
    gDB().CierraRecordset(rs);
    return *v;
  };

  bool encontrada = false;
  if (reglas.State() != 0) {
    for (; !reglas.EOF() && !encontrada; reglas.MoveNext()) {
      rt::pasaPorAlto<rt::TodaFalla>([&] {
        const int32_t condicion = entero(reglas.value(QStringLiteral("condicion")));
        const QStringList lista = db::fieldText(reglas, "lista_condiciones").split(QLatin1Char(','));
        if (helper::utiles().TextoACurrency(db::fieldText(reglas, "solo_vigencia")) == rt::Money::fromUnits(1)) {
          encontrada = true;
        } else {
          for (const QString& v : valoresDe(condicion != 0))
            if (common::BuscaEnArreglo(lista, v, 0) >= 0) {
              encontrada = true;
              break;
            }
        }
        if (!encontrada) return;
        Regla.Opcion = entero(reglas.value(QStringLiteral("opcion")));
        cantidad = entero(reglas.value(QStringLiteral("cantidad")));
        Regla.Impresora = db::fieldText(reglas, "impresora");
        Regla.Formulario = db::fieldText(reglas, "ruta_formulario");
        Regla.IdRegla = rt::CDbl(reglas.value(QStringLiteral("id")));
        if (Regla.Opcion == kOpcionSorteo) {
          const int64_t proximo = entero(reglas.value(QStringLiteral("cupon_proximo")));
          const int64_t hasta = entero(reglas.value(QStringLiteral("cupon_hasta")));
          // The number equal to cupon_hasta itself is never handed out.
          if (proximo + cantidad > hasta) cantidad = static_cast<int32_t>(hasta - proximo);
        }
      });
      if (encontrada) break;
    }
  }
  gDB().CierraRecordset(reglas);
  if (!encontrada) return false;
  if (Regla.Opcion == kOpcionSorteo && cantidad < 1) return false;
  Regla.Cantidad = cantidad;
  return true;
}

int32_t Acciones::ReservaNumeroSorteo(double IdRegla) {
  const QString id = numero(rt::Value(IdRegla));
  if (corre(QStringLiteral("BEGIN TRANSACTION"))) return 0;
  long filas = 0;
  int32_t reservado = 0;
  // Raised only inside the range: a counter another workstation spent gives no number.
  if (!corre(QStringLiteral("UPDATE V_MA_PUNTOS SET CUPON_PROXIMO=CUPON_PROXIMO+1 WHERE ID=") + id +
                 QStringLiteral(" AND CUPON_PROXIMO < CUPON_HASTA"),
             &filas) &&
      filas == 1) {
    rt::pasaPorAlto<rt::TodaFalla>([&] {
      db::Recordset rs;
      abre(QStringLiteral("SELECT CUPON_PROXIMO FROM V_MA_PUNTOS WHERE ID=") + id, rs);
      if (hayFila(rs)) reservado = static_cast<int32_t>(rt::CLng(rs.value(QStringLiteral("CUPON_PROXIMO")))) - 1;
      gDB().CierraRecordset(rs);
    });
  }
  if (reservado > 0 && !corre(QStringLiteral("COMMIT TRANSACTION"))) return reservado;
  corre(QStringLiteral("ROLLBACK TRANSACTION"));
  return 0;
}

int32_t Acciones::RegistraCuponImpreso(double IdRegla, const QString& Sucursal, int32_t Opcion) {
  QString sorteo = QStringLiteral("NULL");
  if (Opcion == kOpcionSorteo) {
    const int32_t n = ReservaNumeroSorteo(IdRegla);
    if (n <= 0) return 0;
    sorteo = QString::number(n);
  }
  const int32_t control = static_cast<int32_t>(Aleatorio() * kTopeControl + 1);

  QString hoy;
  rt::pasaPorAlto<rt::TodaFalla>([&] { hoy = common::FechaServidor().toString(QStringLiteral("dd/MM/yyyy")); });
  common::ListaParesSQL& pares = common::ParesSQL();
  pares.clear();
  pares.append({QStringLiteral("Id_padre"), numero(rt::Value(IdRegla))});
  pares.append({QStringLiteral("fh_impreso"), texto(hoy)});
  pares.append({QStringLiteral("Sucursal"), numero(rt::Value(Sucursal))});
  pares.append({QStringLiteral("numero_control"), QString::number(control)});
  pares.append({QStringLiteral("Caja_emision"), texto(helper::utiles().AjustaCodigo(Session::current().IdCaja, 4))});
  pares.append({QStringLiteral("Numero_sorteo"), sorteo});
  QString sql = QStringLiteral(" INSERT INTO V_MV_PUNTOS_IMPRESOS ");
  common::ArmaInsert(sql, pares, true);
  if (corre(sql)) return 0;

  int32_t identidad = 0;
  {
    db::Recordset rs;
    abre(QStringLiteral("SELECT @@IDENTITY as last_id"), rs);
    if (hayFila(rs)) rt::pasaPorAlto<rt::TodaFalla>([&] { identidad = rt::CLng(rs.value(QStringLiteral("last_id"))); });
    gDB().CierraRecordset(rs);
  }
  if (identidad == 0) return 0;

  const QString codigo = CodigoBarraCupon(identidad, Sucursal, control);
  if (const auto error = corre(QStringLiteral("UPDATE V_MV_PUNTOS_IMPRESOS SET CODIGOBARRA=") + texto(codigo) +
                               QStringLiteral(" WHERE ID=") + QString::number(identidad)))
    ui::MsgBox(*error, ui::vbInformation, QStringLiteral("Error al registrar codigo de barras"));
  return identidad;
}

void Acciones::CargaAuxCupones(int32_t IdImpreso, double IdRegla) {
  corre(QStringLiteral("DELETE FROM AUX_MA_PUNTOS WHERE Usuario=") + texto(operador()));
  QString barra;
  {
    db::Recordset rs;
    abre(QStringLiteral("SELECT * FROM V_MV_PUNTOS_IMPRESOS WHERE ID=") + numero(rt::Value(IdImpreso)), rs);
    const bool hay = hayFila(rs);
    if (hay) barra = db::fieldText(rs, "codigobarra").trimmed();
    gDB().CierraRecordset(rs);
    if (!hay) return;
  }
  if (const auto error = corre(QStringLiteral("INSERT INTO AUX_MA_PUNTOS (usuario, id_barra, cbarra, es_pruebas, id_padre) VALUES (") +
                               texto(operador()) + QLatin1Char(',') + QString::number(IdImpreso) + QLatin1Char(',') +
                               texto(barra) + QStringLiteral(",0,") + numero(rt::Value(IdRegla)) + QStringLiteral(" )")))
    ui::MsgBox(*error, ui::vbInformation, QStringLiteral("Aviso"));
}

void Acciones::ObtieneLogoCupon(double IdRegla) {
  QString ruta;
  {
    db::Recordset rs;
    abre(QStringLiteral("SELECT * FROM TA_LOGOS WHERE LTRIM(RTRIM(IDLOGO)) = 'LOGOEMPRESA'"), rs);
    if (hayFila(rs)) ruta = db::fieldText(rs, "ruta");
    if (!ruta.isEmpty() && !common::VerificaArchivo(ruta)) ruta.clear();
    gDB().CierraRecordset(rs);
  }
  if (ruta.isEmpty()) return;
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT * FROM V_MA_PUNTOS WHERE ID=") + numero(rt::Value(IdRegla));
  gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenDynamic, db::adLockOptimistic);
  if (hayFila(rs)) {
    QString archivo = ruta;
    archivo.remove(QLatin1Char('"'));
    rt::pasaPorAlto<rt::TodaFalla>([&] {
      if (helper::imagenCampo().CargaArchivoEnCampo(rs.Fields(QStringLiteral("logo")), archivo)) rs.Update();
    });
  }
  gDB().CierraRecordset(rs);
}

void Acciones::RegistraAccionCupon(const QString& TC, const QString& IdComprobante, const QString& IdComplemento,
                                   const QString& Accion, const QString& NumeroAsiento, const QString& Periodo) {
  common::ListaParesSQL& pares = common::ParesSQL();
  pares.clear();
  pares.append({QStringLiteral("TC"), texto(helper::utiles().AjustaCodigo(TC.trimmed(), 4))});
  pares.append({QStringLiteral("IdComprobante"), texto(IdComprobante)});
  pares.append({QStringLiteral("IdComplemento"), texto(IdComplemento)});
  pares.append({QStringLiteral("Tipo_accion"), texto(Accion)});
  pares.append({QStringLiteral("FECHAHORA"),
                texto(rt::Format(rt::Value(QDateTime::currentDateTime()), common::FormatoFechaHora()))});
  pares.append({QStringLiteral("Usuario"), texto(operador())});
  pares.append({QStringLiteral("PC"), texto(helper::sistema().NombreEquipo())});
  pares.append({QStringLiteral("SYSTEMUSER"),
                texto(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName())});
  pares.append({QStringLiteral("NUMEROASIENTO"), numero(rt::Value(rt::CCur(rt::Value(NumeroAsiento))))});
  pares.append({QStringLiteral("Tipo_Reg"), QStringLiteral("'CUPO'")});
  pares.append({QStringLiteral("Periodo"), texto(Periodo.isEmpty() ? QStringLiteral("0") : Periodo)});
  QString sql = QStringLiteral("INSERT INTO V_MV_CPTEACCIONES ");
  common::ArmaInsert(sql, pares, true);
  corre(sql);
}

}  // namespace voucher
