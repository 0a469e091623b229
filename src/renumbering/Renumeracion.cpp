// The renumbering copy: checks, column lists, the script by placeholder and its execution.
#include "renumbering/Renumeracion.h"

#include "common/AccionesCpte.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "lookup/Periodos.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace renumbering {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTitulo = QStringLiteral("Aviso al operador!!!");

// The column list of a table, from the fields of "SELECT TOP 1 *" (it exists for an empty
// table): every column but the identity "Id" and the replication guid (each row keeps its own),
// bracketed, joined by commas.
QString columnas(const QString& tabla) {
  data::DB_Dll& b = data::gDB();
  db::Recordset rs;
  QString sql = QStringLiteral("SELECT TOP 1 * FROM ") + tabla;
  b.AbrirRecordset(sql, rs);
  QStringList nombres;
  if (rs.State() != 0)
    for (int i = 0; i < rs.fieldCount(); ++i) {
      const QString n = rs.column(i).name.trimmed();
      if (n.compare(QLatin1String("Id"), Qt::CaseInsensitive) == 0 || n.compare(QLatin1String("rowguid"), Qt::CaseInsensitive) == 0)
        continue;
      nombres << QLatin1Char('[') + n + QLatin1Char(']');
    }
  b.CierraRecordset(rs);
  if (nombres.isEmpty()) throw rt::RuntimeError(3265, QStringLiteral("No se pudieron leer las columnas de ") + tabla);
  return nombres.join(QLatin1Char(','));
}

// The select list of a copy: the bracketed names replaced by literal values (names compared
// without regard to case).
QString coloca(QString lista, const QList<std::pair<QString, QString>>& valores) {
  for (const auto& [nombre, valor] : valores)
    lista.replace(QLatin1Char('[') + nombre + QLatin1Char(']'), valor, Qt::CaseInsensitive);
  return lista;
}

bool hayFila(const QString& sql) { return data::gDB().HayFila(sql); }

QString lit(const QString& v) { return db::textLiteral(v); }

// "FECHA" between the window's dates (each one included); empty without dates. A text that is
// no date raises a type mismatch.
QString condicionFechas(const QString& desde, const QString& hasta) {
  auto fecha = [](const QString& t) {
    const QDate d = rt::CDate(rt::Value(t)).date();
    if (!d.isValid()) throw rt::RuntimeError(13, QStringLiteral("No coinciden los tipos"));
    return d;
  };
  QString c;
  if (!desde.isEmpty()) c += QStringLiteral(" AND FECHA >= ") + db::dateLiteral(fecha(desde));
  if (!hasta.isEmpty()) c += QStringLiteral(" AND FECHA < ") + db::dateLiteral(fecha(hasta).addDays(1));
  return c;
}

}  // namespace

const ClaseComprobante& ClaseVentas() {
  static const ClaseComprobante c{{"FP", "NCFP", "FC", "NC", "ND", "NP", "RM", "OT", "PR", "CB", "CBFP", "CBCT", "PG", "OPG",
                                   "TKFC", "TK", "REC"},
                                  QStringLiteral("V_MV_CPTE"),
                                  QStringLiteral("V_mv_CpteTareas"),
                                  QStringLiteral("V_mv_CpteInsumos"),
                                  QStringLiteral("V_MV_CPTE_OBSERV")};
  return c;
}

const ClaseComprobante& ClaseCompras() {
  static const ClaseComprobante c{{"FPC", "NCCP", "FCC", "NCC", "NDC", "OC", "RMC"},
                                  QStringLiteral("C_MV_CPTE"),
                                  QStringLiteral("C_mv_CpteTareas"),
                                  QStringLiteral("C_mv_CpteInsumos"),
                                  QStringLiteral("C_MV_CPTE_OBSERV")};
  return c;
}

void Renumeracion::mensaje(const QString& texto) {
  LblMensaje = texto;
  if (AlMensaje) AlMensaje(texto);
}

void Renumeracion::GeneraFacturaEnBaseAOtra(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                           const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra,
                                           bool SoloDevolverSentencia, QString& SentenciaSQL) {
  copia(false, TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra, SoloDevolverSentencia, SentenciaSQL);
}

void Renumeracion::ControlaNumeroOC(const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                                    const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra) {
  QString sinUso;
  copia(true, TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra, false, sinUso);
}

void Renumeracion::copia(bool MismaLetra, const QString& TC, const QString& Suc, const QString& Nro, const QString& Letra,
                         const QString& Nvo_Suc, const QString& Nvo_Nro, const QString& Nvo_Letra, bool SoloDevolverSentencia,
                         QString& SentenciaSQL) {
  helper::ClsUtiles& u = helper::utiles();
  data::DB_Dll& b = data::gDB();
  const bool enTanda = rt::Val(Cajas.NROHASTA) != 0;
  auto aviso = [&](const QString& texto, const QString& titulo, bool silencioEnTanda) {
    if (!(silencioEnTanda && enTanda)) ui::MsgBox(texto, ui::vbCritical | ui::vbOKOnly, titulo);
  };
  const QString idOrigen = Suc + Nro + Letra;
  const QString idNuevo = Nvo_Suc + Nvo_Nro + Nvo_Letra;
  const QString tipo = TC.trimmed();
  const QString tipoOrigen = u.AjustaCodigo(tipo, 4);
  common::StepRunner paso(MismaLetra ? QStringLiteral("ControlaNumeroOC") : QStringLiteral("GeneraFacturaEnBaseAOtra"));
  paso.ejecuta([&] {
    // 1-2. The date condition and the origin inside it (the same-letter variant has neither).
    QString fechas;
    if (!MismaLetra) paso([&] { fechas = condicionFechas(Cajas.FH_DESDE.trimmed(), Cajas.FH_HASTA.trimmed()); });
    if (!fechas.isEmpty()) {
      bool dentro = false;
      paso([&] {
        dentro = hayFila(QStringLiteral("SELECT TOP 1 * FROM MV_ASIENTOS WHERE TC = ") + lit(TC) + QStringLiteral(" AND SUCURSAL = ") +
                         lit(Suc) + QStringLiteral(" AND NUMERO = ") + lit(Nro) + QStringLiteral(" AND LETRA = ") + lit(Letra) + fechas) &&
                 hayFila(QStringLiteral("SELECT TOP 1 * FROM V_MV_CPTE WHERE TC = ") + lit(TC) + QStringLiteral(" AND IDCOMPROBANTE = ") +
                         lit(idOrigen) + fechas);
      });
      if (!dentro) {
        aviso(QStringLiteral("No existe el comprobante en el rango de fechas informado."), QStringLiteral("Aviso al Operador"), false);
        return;
      }
    }
    // 3-5.
    QString cuenta;
    if (!MismaLetra) SinError = true;
    QString destino = Cajas.TC_D;
    if (destino.trimmed().isEmpty()) destino = Cajas.TC;
    // Both boxes empty: the origin's type (a copy under an empty type would be no voucher).
    if (destino.trimmed().isEmpty()) destino = TC;
    mensaje(QStringLiteral("Generando : ") + destino + QLatin1Char(' ') + Nvo_Suc + QLatin1Char('-') + Nvo_Nro + QLatin1Char('-') +
            Nvo_Letra);
    // 6-7.
    if (nin(QString(), {TC, Suc, Nro, Letra, Nvo_Suc, Nvo_Nro, Nvo_Letra})) {
      aviso(QStringLiteral("Debe informar un campo. NO PUEDE CONTINUAR!!!"), kTitulo, true);
      return;
    }
    if (MismaLetra) {
      const QStringList valores{QString::number(rt::Val(Suc)), QString::number(rt::Val(Nro)), QString::number(rt::Val(Nvo_Suc)),
                                QString::number(rt::Val(Nvo_Nro))};
      if (nin(QStringLiteral("0"), valores)) {
        aviso(QStringLiteral("EL CAMPO DEBE SER <> DE CERO NO PUEDE CONTINUAR!!!"), kTitulo, true);
        return;
      }
    }
    QCoreApplication::processEvents();
    if (MismaLetra && Letra.compare(Nvo_Letra, Qt::CaseInsensitive) != 0) {
      aviso(QStringLiteral("La letra Origen y destino deben ser Iguales"), kTitulo, true);
      return;
    }
    // The same-letter variant keeps tickets out of the sales class: only their entry moves.
    const bool ventas = nin(tipo, ClaseVentas().codigos) &&
                        !(MismaLetra && nin(tipo, {QStringLiteral("TKFC"), QStringLiteral("TK"), QStringLiteral("REC")}));
    const bool compras = nin(tipo, ClaseCompras().codigos);
    const ClaseComprobante* clase = ventas ? &ClaseVentas() : compras ? &ClaseCompras() : nullptr;
    // 8. The destination must be free.
    bool ocupado = false;
    paso([&] {
      if (clase)
        ocupado = hayFila(QStringLiteral("SELECT TOP 1 * FROM ") + clase->cabecera + QStringLiteral(" WHERE TC = ") + lit(destino) +
                          QStringLiteral(" AND IDCOMPROBANTE = ") + lit(idNuevo));
      else
        ocupado = hayFila(QStringLiteral("SELECT TOP 1 * FROM MV_ASIENTOS WHERE TC = ") + lit(destino) + QStringLiteral(" AND SUCURSAL = ") +
                          lit(Nvo_Suc) + QStringLiteral(" AND NUMERO = ") + lit(Nvo_Nro) + QStringLiteral(" AND LETRA = ") + lit(Nvo_Letra));
    });
    if (ocupado) {
      aviso(ventas && !MismaLetra ? QStringLiteral("EL NUEVO COMPROBANTE ") + destino + QLatin1Char(' ') + idNuevo + QStringLiteral(" YA EXISTE!!!")
                   : QStringLiteral("EL NUEVO COMPROBANTE YA EXISTE!!!"),
            kTitulo, true);
      return;
    }
    // 9. The origin row, its period, month and account.
    bool soloAsiento = false;
    QString periodo, mes;
    const QString lineasOrigen = QStringLiteral("SELECT * FROM MV_ASIENTOS WHERE TC = ") + lit(TC) + QStringLiteral(" AND SUCURSAL = ") +
                                 lit(Suc) + QStringLiteral(" AND NUMERO = ") + lit(Nro) + QStringLiteral(" AND LETRA = ") + lit(Letra);
    bool sinOrigen = false;
    paso([&] {
      db::Recordset rs;
      QString sql = clase ? QStringLiteral("SELECT TOP 1 * FROM ") + clase->cabecera + QStringLiteral(" WHERE TC = ") + lit(TC) +
                                QStringLiteral(" AND IDCOMPROBANTE = ") + lit(idOrigen)
                          : lineasOrigen;
      b.AbrirRecordset(sql, rs);
      if (clase && (rs.State() == 0 || rs.EOF())) {
        soloAsiento = true;
        QString otra = lineasOrigen;
        b.AbrirRecordset(otra, rs);
        if (rs.State() == 0 || rs.EOF()) sinOrigen = true;
      }
      if (!clase && (rs.State() == 0 || rs.EOF())) {
        if (MismaLetra) sinOrigen = true;
        else periodo = QStringLiteral("NO");
      }
      if (!sinOrigen && periodo.isEmpty()) {
        // A row without a date belongs to no fiscal year and no month.
        const rt::Value f = rs.value(QStringLiteral("fecha"));
        const QDateTime fecha = f.isNull() ? QDateTime() : rt::CDate(f);
        periodo = fecha.isValid() ? QString::number(lookup::ObtienePeriodo(fecha.toString(QStringLiteral("dd/MM/yyyy"))))
                                  : QStringLiteral("0");
        mes = fecha.isValid() ? QString::number(fecha.date().month()) : QStringLiteral("0");
        if (!MismaLetra) cuenta = rt::toText(u.ValorCampo(rs.value(QStringLiteral("Cuenta"))));
      }
      b.CierraRecordset(rs);
    });
    if (sinOrigen) {
      aviso(QStringLiteral("El Comprobante de Origen no Existe!!!"), kTitulo, true);
      return;
    }
    // 10. Journal and register type.
    const QString diario = ObtieneEQCpteCont(TC);
    const QString registro = ObtieneTipoRegCont(diario);
    if (registro.isEmpty()) {
      aviso(QString::fromUtf8("No se ha informado El Tipo de Registro que generará el Asiento, corrija esto desde configuración y "
                              "vuelva a intentarlo"),
            QStringLiteral("Aviso al Operador"), true);
      return;
    }
    // 11-12. The entry number (read here for the script handed back; the script that runs reads
    // it again under its lock) and the entry's column list.
    int32_t asiento = 0;
    QString colAsientos;
    if (periodo != QLatin1String("NO")) {
      paso([&] { asiento = UltimoNumeroAsiento(mes, periodo, registro); });
      paso([&] { colAsientos = columnas(QStringLiteral("MV_ASIENTOS")); });
    } else if (!clase) {
      return;  // neither class and no entry: nothing to move
    }
    // 13. Column lists.
    QString colCabecera, colInsumos, colTareas, colObservaciones, colStock;
    if (clase && !soloAsiento)
      paso([&] {
        colCabecera = columnas(clase->cabecera);
        colInsumos = columnas(clase->insumos);
        colTareas = columnas(clase->tareas);
        colObservaciones = columnas(clase->observaciones);
      });
    paso([&] { colStock = columnas(QStringLiteral("V_MV_STOCK")); });
    // 14-15. The script.
    const QString lDestino = lit(destino), lNuevo = lit(idNuevo);
    const QString dondeOrigen = QStringLiteral(" WHERE IDCOMPROBANTE = ") + lit(idOrigen) + QStringLiteral(" AND TC = ") + lit(tipoOrigen);
    auto copia = [&](const QString& tabla, const QString& lista, const QList<std::pair<QString, QString>>& valores,
                     const QString& condicion) {
      return QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + lista + QStringLiteral(") SELECT ") +
             coloca(lista, valores) + QStringLiteral(" FROM ") + tabla + condicion + kCrLf + kCrLf;
    };
    const QList<std::pair<QString, QString>> lineas{{QStringLiteral("IdComprobante"), lNuevo}, {QStringLiteral("TC"), lDestino}};
    QString script;
    const bool completo = clase != nullptr;
    if (completo && !soloAsiento) {
      script += copia(clase->cabecera, colCabecera,
                      {{QStringLiteral("IDCOMPROBANTE"), lNuevo}, {QStringLiteral("SUCURSAL"), lit(Nvo_Suc)},
                       {QStringLiteral("NUMERO"), lit(Nvo_Nro)}, {QStringLiteral("LETRA"), lit(Nvo_Letra)},
                       {QStringLiteral("ANULADA"), QStringLiteral("0")}, {QStringLiteral("TC"), lDestino}},
                      dondeOrigen + fechas);
      script += copia(clase->tareas, colTareas, lineas, dondeOrigen);
      script += copia(clase->insumos, colInsumos, lineas, dondeOrigen);
      // Every observation row goes with the voucher: deleted below, none may stay behind uncopied.
      script += copia(clase->observaciones, colObservaciones, lineas, dondeOrigen);
    }
    if (completo) {
      script += copia(QStringLiteral("V_MV_STOCK"), colStock, lineas, dondeOrigen + fechas);
      script += QStringLiteral("UPDATE MV_APLICACION SET NUMERO = ") + lit(Nvo_Nro) + QStringLiteral(", LETRA = ") + lit(Nvo_Letra) +
                QStringLiteral(", SUCURSAL = ") + lit(Nvo_Suc) + QStringLiteral(", TC = ") + lDestino + QStringLiteral(", IDCOMPROBANTE = ") +
                lNuevo + QStringLiteral(" WHERE TC = ") + lit(TC) + QStringLiteral(" AND SUCURSAL = ") + lit(Suc) +
                QStringLiteral(" AND NUMERO = ") + lit(Nro) + QStringLiteral(" AND LETRA = ") + lit(Letra) + kCrLf + kCrLf;
      script += QStringLiteral("UPDATE MV_APLICACION SET NUMERO_ORIGEN = ") + lit(Nvo_Nro) + QStringLiteral(", LETRA_ORIGEN = ") +
                lit(Nvo_Letra) + QStringLiteral(", SUCURSAL_ORIGEN = ") + lit(Nvo_Suc) + QStringLiteral(", TCO_ORIGEN = ") + lDestino +
                QStringLiteral(", IDCOMPROBANTE_ORIGEN = ") + lNuevo + QStringLiteral(" WHERE TCO_ORIGEN = ") + lit(TC) +
                QStringLiteral(" AND SUCURSAL_ORIGEN = ") + lit(Suc) + QStringLiteral(" AND NUMERO_ORIGEN = ") + lit(Nro) +
                QStringLiteral(" AND LETRA_ORIGEN = ") + lit(Letra) + kCrLf + kCrLf;
    }
    // The entry, sequence by sequence, under one new number.
    const QString dondeAsiento = QStringLiteral(" WHERE TC = ") + lit(tipoOrigen) + QStringLiteral(" AND SUCURSAL = ") + lit(Suc) +
                                 QStringLiteral(" AND NUMERO = ") + lit(Nro) + QStringLiteral(" AND LETRA = ") + lit(Letra) + fechas;
    int32_t secuencias = 0;
    if (!colAsientos.isEmpty())
      paso([&] {
        const QString mayor = b.TextoPrimeraFila(QStringLiteral("SELECT MAX(SECUENCIA) AS M FROM MV_ASIENTOS") + dondeAsiento,
                                                 QStringLiteral("M"));
        secuencias = mayor.trimmed().isEmpty() ? 0 : static_cast<int32_t>(rt::Val(mayor));
      });
    const QString diarioCond = registro.trimmed().isEmpty()
                                   ? QStringLiteral("(RTRIM(LTRIM(TIPO_REG)) = CHAR(255) + 'RS' OR RTRIM(LTRIM(TIPO_REG)) = '')")
                                   : QStringLiteral("RTRIM(LTRIM(TIPO_REG)) = ") + lit(registro.trimmed());
    const QString numeroBloqueado =
        QStringLiteral("ISNULL((SELECT MAX([NUMERO ASIENTO]) FROM MV_ASIENTOS WHERE TC = ") + lDestino + QStringLiteral(" AND SUCURSAL = ") +
        lit(Nvo_Suc) + QStringLiteral(" AND NUMERO = ") + lit(Nvo_Nro) + QStringLiteral(" AND LETRA = ") + lit(Nvo_Letra) +
        QStringLiteral("), (SELECT ISNULL(MAX([NUMERO ASIENTO]), 0) + 1 FROM MV_ASIENTOS WITH (UPDLOCK, HOLDLOCK) WHERE MES_OPERATIVO = ") +
        db::numberLiteral(int64_t(rt::Val(mes))) + QStringLiteral(" AND PERIODO = ") + db::numberLiteral(int64_t(rt::Val(periodo))) +
        QStringLiteral(" AND ") + diarioCond + QStringLiteral("))");
    const QString numero = SoloDevolverSentencia ? db::numberLiteral(int(asiento)) : numeroBloqueado;
    QList<std::pair<QString, QString>> entrada{{QStringLiteral("TC"), lDestino},
                                               {QStringLiteral("Sucursal"), lit(Nvo_Suc)},
                                               {QStringLiteral("Numero"), lit(Nvo_Nro)},
                                               {QStringLiteral("Letra"), lit(Nvo_Letra)},
                                               {QStringLiteral("NUMERO ASIENTO"), numero}};
    if (nin(destino.trimmed(), {QStringLiteral("FP"), QStringLiteral("FPC"), QStringLiteral("NCP"), QStringLiteral("NCCP")}))
      entrada.append({QStringLiteral("LIVA_TIPO"), QStringLiteral("NULL")});
    for (int32_t s = 1; s <= secuencias; ++s)
      script += copia(QStringLiteral("MV_ASIENTOS"), colAsientos, entrada,
                      dondeAsiento + QStringLiteral(" AND SECUENCIA = ") + db::numberLiteral(int(s)));
    // The origin goes.
    const QString dondeTC = QStringLiteral(" WHERE IDCOMPROBANTE = ") + lit(idOrigen) + QStringLiteral(" AND TC = ") + lit(TC);
    if (completo) {
      script += QStringLiteral("\rDELETE FROM V_MV_STOCK") + dondeTC + fechas;
      if (!soloAsiento) {
        script += QStringLiteral("\rDELETE FROM ") + clase->insumos + dondeTC;
        script += QStringLiteral("\rDELETE FROM ") + clase->tareas + dondeTC;
        script += QStringLiteral("\rDELETE FROM ") + clase->observaciones + dondeTC;
        script += QStringLiteral("\rDELETE FROM ") + clase->cabecera + dondeTC + fechas;
      }
    }
    script += QStringLiteral("\rDELETE FROM MV_ASIENTOS WHERE SUCURSAL = ") + lit(Suc) + QStringLiteral(" AND NUMERO = ") + lit(Nro) +
              QStringLiteral(" AND LETRA = ") + lit(Letra) + QStringLiteral(" AND TC = ") + lit(TC) + fechas;
    script = QStringLiteral(" BEGIN TRANSACTION ") + QStringLiteral("\r\r") + script;
    // 16.
    if (SoloDevolverSentencia && !MismaLetra) {
      SentenciaSQL = script;
      return;
    }
    // 17. Run, judged by the error collection.
    long filas = 0;
    rt::pasaPorAlto<std::exception>([&] { b.EjecutaConsultaSQL(script, filas); });
    const QString texto = QStringLiteral("RENUMERA ") + TC + QLatin1Char(' ') + idOrigen + QStringLiteral(" X ") + destino +
                          QLatin1Char(' ') + idNuevo;
    if (b.gCnn().errors().Count() > 0) {
      if (!MismaLetra) SinError = false;
      const QString descripcion = b.gCnn().errors().first().description;
      QString vuelta = QStringLiteral("ROLLBACK TRANSACTION");
      long n = 0;
      b.EjecutaConsultaSQL(vuelta, n);
      if (!MismaLetra)
        common::RegistraAccion(TC, idOrigen, QString(), false, false, texto + QStringLiteral(" ERROR"), cuenta, true);
      ui::MsgBox(descripcion, ui::vbOKOnly);
      return;
    }
    QString fin = QStringLiteral(" COMMIT TRANSACTION");
    long n = 0;
    b.EjecutaConsultaSQL(fin, n);
    if (!MismaLetra)
      common::RegistraAccion(TC, idOrigen, QString(), false, false, texto + QStringLiteral(" CORRECTO"), cuenta, false);
    // 18.
    if (filas > 0)
      mensaje(QStringLiteral("Se Ha generado el Comprobante Nro : ") + Nvo_Suc + QLatin1Char('-') + Nvo_Nro + QLatin1Char('-') +
              Nvo_Letra);
  });
}

}  // namespace renumbering
