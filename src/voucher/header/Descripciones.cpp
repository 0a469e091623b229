// The descriptions of the header codes (VerRelacion), the sale motive's accounts
// (ObtieneCuentaImputacion) and the operator's rights on the price list and the condition of sale.
#include "voucher/header/Cabecera.h"

#include "common/Codigos.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/reset/ConfigCpte.h"
#include "voucher/types/Tipos.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>

#include <vector>

using namespace data;

namespace voucher {

namespace {

using common::es;

// Table and column names come from the boxes' tags: only plain names reach the SQL.
void exigeNombre(const QString& nombre) {
  static const QRegularExpression plano(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
  if (!plano.match(nombre).hasMatch()) throw rt::RuntimeError(5, QStringLiteral("Nombre no válido: ") + nombre);
}

// A query run without any message: a failure raises to the caller.
void abreCallado(const QString& sql, db::Recordset& rs) {
  DB_Dll& db = gDB();
  rs.Open(db.SS_TSinonimos(sql), &db.gCnn(), db::adOpenForwardOnly, db::adLockReadOnly);
}

// The column of the first row whose trimmed code equals the trimmed code, as DatosTabla reads
// it. The stored forms of the code are tried first, so that the key's index answers; only a
// code stored some other way needs the scan of the trimmed column.
QString descripcion(const QString& tabla, const QString& codigo, const QString& columna, const QString& campo,
                    const QString& condicion) {
  exigeNombre(tabla);
  exigeNombre(columna);
  exigeNombre(campo);
  const QString c = codigo.trimmed();
  const helper::ClsUtiles& u = helper::utiles();
  QStringList formas;
  for (const QString& f : {c, u.AjustaCodigo(c, 4), rt::RellenaIzquierda(c, 4), rt::RellenaDerecha(c, 4)})
    if (!formas.contains(f)) formas << f;
  QString literales;
  for (const QString& f : formas) literales += (literales.isEmpty() ? QString() : QStringLiteral(", ")) + db::textLiteral(f);
  const QString base = QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM ") + tabla + QStringLiteral(" with(nolock) WHERE ");
  const QString recortado = QStringLiteral("LTRIM(RTRIM(") + campo + QStringLiteral(")) = ") + db::textLiteral(c);
  const QString extra = condicion.isEmpty() ? QString() : QStringLiteral(" AND ") + condicion;
  for (const QString& sql : {base + campo + QStringLiteral(" IN (") + literales + QStringLiteral(") AND ") + recortado + extra,
                             base + recortado + extra}) {
    db::Recordset rs;
    abreCallado(sql, rs);
    if (!rs.EOF()) return rt::toText(helper::utiles().ValorCampo(rs.value(0))).trimmed();
  }
  return QString();
}

// The operator's row of TA_USUARIOS: the right's value, empty when there is no row.
rt::Value derechoOperador(const QString& Usuario, const QString& columna, bool callado) {
  QString sql = QStringLiteral("SELECT ") + columna + QStringLiteral(" FROM TA_USUARIOS with(nolock) WHERE NOMBRE = ") +
                db::textLiteral(Usuario.trimmed());
  db::Recordset rs;
  if (callado)
    abreCallado(sql, rs);
  else
    gDB().AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
  rt::Value v;
  if (!rs.EOF()) v = rs.value(0);
  gDB().CierraRecordset(rs);
  return v;
}

}  // namespace

void Cabecera::VerRelacion() {
  // Any failure ends the refresh where it stands, without a message.
  try {
    ui::WidgetRegistry& registro = ui::WidgetRegistry::of(&form);
    PropiedadesCajas& propiedades = form.propiedadesCajas();
    if (const std::pair<quint64, quint64> version{registro.version(), propiedades.version()}; version != versionPares_) {
      const ui::ControlArray etiquetas = registro.array(QStringLiteral("lblDesc"));
      const ui::ControlArray cajas = registro.array(QStringLiteral("TXTFIELDS"));
      // Each box's field and table read once, not once for every label.
      struct CajaCodigo {
        QLineEdit* caja;
        QString campo;
        QString tabla;
      };
      std::vector<CajaCodigo> conTabla;
      for (int j : cajas.indexes()) {
        QLineEdit* caja = cajas.as<QLineEdit>(j);
        if (!caja) continue;
        // Most boxes name no table: their field is not read.
        const PropiedadesCajas::Propiedades p = propiedades.de(caja);
        QString tabla = p.tag.trimmed();
        if (tabla.isEmpty() || es(tabla, "FECHA")) continue;
        QString campo = p.campo.trimmed();
        if (campo.isEmpty()) continue;
        conTabla.push_back({caja, std::move(campo), std::move(tabla)});
      }
      pares_.clear();
      for (int i : etiquetas.indexes()) {
        QLabel* etiqueta = etiquetas.as<QLabel>(i);
        if (!etiqueta) continue;
        const PropiedadesCajas::Propiedades pe = propiedades.de(etiqueta);
        const QString campoEtiqueta = pe.campo.trimmed();
        for (const CajaCodigo& c : conTabla)
          if (c.campo.compare(campoEtiqueta, Qt::CaseInsensitive) == 0)
            pares_.push_back({etiqueta, c.caja, c.tabla, campoEtiqueta, pe.tag.trimmed(),
                              es(campoEtiqueta, "idprovincia") || es(campoEtiqueta, "Condicioniva"),
                              es(campoEtiqueta, "IdLista"), es(campoEtiqueta, "IdMotivoVta")});
      }
      // The readings above change no version.
      versionPares_ = version;
    }
    // A copy: a message shown below lets the operator's events run.
    const std::vector<ParRelacion> pares = pares_;
    for (const ParRelacion& par : pares) {
      QLabel* etiqueta = par.etiqueta.data();
      QLineEdit* caja = par.caja.data();
      if (!etiqueta || !caja) continue;
      const QString codigo = caja->text();
      if (codigo.trimmed().isEmpty()) {
        etiqueta->setText(QStringLiteral("..."));
        continue;
      }
      QString columna = par.porCodigo ? QStringLiteral("CODIGO") : par.campoEtiqueta;
      QString tablaCodigo = par.tabla;
      QString condicion;
      if (par.esLista) {
        condicion = QStringLiteral("TipoLista = ") + db::textLiteral(estado.SistemaCuenta);
      } else if (par.esMotivo && estado.DebitosProveedores) {
        tablaCodigo = QStringLiteral("V_TA_MotivoCpra");
        columna = QStringLiteral("IdMotivoCpra");
      }
      const QString& columnaEtiqueta = par.columnaEtiqueta;
      // Every field validated refreshes the labels: one whose code is as it was keeps its text.
      if (const auto vista = relaciones_.find(etiqueta); vista != relaciones_.end()) {
        const RelacionMostrada& v = vista->second;
        if (v.codigo == codigo && v.tabla == tablaCodigo && v.columnaEtiqueta == columnaEtiqueta && v.columna == columna &&
            v.condicion == condicion && etiqueta->text() == v.texto)
          continue;
      }
      const QString texto = NombrePropio(descripcion(tablaCodigo, codigo, columnaEtiqueta, columna, condicion));
      etiqueta->setText(texto);
      // A code not found is looked up, and reported, every time.
      if (texto.isEmpty()) relaciones_.erase(etiqueta);
      else relaciones_[etiqueta] = {tablaCodigo, codigo, columnaEtiqueta, columna, condicion, etiqueta->text()};
      if (texto.isEmpty()) {
        estado.mErrorValidacion = true;
        ui::MsgBox(QStringLiteral("Codigo Inexistente, Tabla ") + ui::Tag(caja), ui::vbInformation + ui::vbOKOnly,
                   QStringLiteral("Aviso al operador..."));
        if (QLineEdit* activa = registro.array(QStringLiteral("TXTFIELDS")).as<QLineEdit>(estado.mIndiceCampo))
          activa->setSelection(0, static_cast<int>(activa->text().trimmed().size()));
      }
    }
    // A quotation falls due after its validity.
    QLineEdit* fecha = form.CampoCabecera(QStringLiteral("Fecha"));
    if (es(form.tipos().FNTC().trimmed(), "PR") && fecha && !fecha->text().isEmpty() && rt::IsDate(rt::Value(fecha->text())))
      form.lblDescVencimiento->setText(
          rt::CStr(rt::Value(rt::DateAdd(QStringLiteral("d"), estado.VigenciaPresupuestos, rt::Value(fecha->text())))));
  } catch (const std::exception&) {
  }
}

void Cabecera::ObtieneCuentaImputacion(const QString& Motivo, QString& Mensaje, bool& Resultado) {
  const bool compras = estado.DebitosProveedores;
  if (!Motivo.trimmed().isEmpty()) {
    const helper::ClsUtiles& u = helper::utiles();
    QLineEdit* iva = form.CampoCabecera(QStringLiteral("CONDICIONIVA"));
    const QString condicion = db::textLiteral(u.AjustaCodigo(iva ? iva->text().trimmed() : QString(), 4));
    const QString motivo = db::textLiteral(u.AjustaCodigo(Motivo.trimmed(), 4));
    QString sql = compras ? QStringLiteral("SELECT * FROM V_TA_INPUT_COMPRAS with(nolock) WHERE Condiva = ") + condicion +
                                QStringLiteral(" AND IdMotivoCPRA = ") + motivo
                          : QStringLiteral("SELECT * FROM V_TA_INPUT_VENTAS with(nolock) WHERE Condiva = ") + condicion +
                                QStringLiteral(" AND IdMotivoVta = ") + motivo;
    Resultado = gDB().HayFila(sql, data::DB_Dll::SiNoAbre::Levanta, nullptr, db::adOpenForwardOnly, db::adLockReadOnly);
    if (!Resultado)
      Mensaje = compras ? QStringLiteral(
                              "No se han informado Cuentas para asignar al Motivo de Compra especificado y la condición de IVA "
                              "Especificada... -Verifique las Tablas de Motivos de Compra! ")
                        : QStringLiteral(
                              "No se han informado Cuentas para asignar al Motivo de Venta especificado y la condición de IVA "
                              "Especificada... -Verifique las Tablas de Motivos de Venta! ");
    return;
  }
  QLineEdit* imputacion = form.CampoCabecera(QStringLiteral("CodigoImputacion"));
  Resultado = imputacion && !imputacion->text().trimmed().isEmpty();
  if (!Resultado)
    Mensaje = compras ? QStringLiteral("Debe Informar el Motivo de Compra o el Codigo de Imputación")
                      : QStringLiteral("Debe Informar el Motivo de Venta o el Codigo de Imputación");
}

bool Cabecera::PermiteModificarLista(const QString& Usuario) {
  const rt::Value v = derechoOperador(Usuario, QStringLiteral("ModificaListaPrecios"), false);
  return !v.isNull() && !v.isEmpty() && rt::CBool(v);
}

// An operator whose right cannot be read may not change the condition: only no row or a null
// right leave it open.
bool Cabecera::PermiteModificarCondicion(const QString& Usuario) {
  try {
    const rt::Value v = derechoOperador(Usuario, QStringLiteral("CondicionVenta"), true);
    return v.isNull() || v.isEmpty() || rt::CBool(v);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace voucher
