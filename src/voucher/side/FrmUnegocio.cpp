#include "voucher/side/FrmUnegocio.h"

#include "data/CargaParametros.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsSistema.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/StepProtocol.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace voucher {

namespace {

// Every step of the window goes on past its failure, silently.
template <class F>
void ignora(F&& paso) {
  rt::pasaPorAlto<std::exception>(std::forward<F>(paso));
}

QString item(const db::Recordset& rs, const char* codigo, const char* descripcion) {
  return helper::utiles().RellenaDerecha(db::fieldText(rs, codigo), 4) + QLatin1Char(' ') + db::fieldText(rs, descripcion);
}

void seleccionaPrimero(QComboBox& lista) {
  if (lista.count() > 0) lista.setCurrentIndex(0);
}

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

FrmUnegocio::FrmUnegocio(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmUnegocio"));
  setWindowTitle(QStringLiteral("Cambiar Unidad de Negocio"));
  auto* v = new QVBoxLayout(this);
  auto* campos = new QFormLayout;
  auto lista = [&](const QString& nombre, const QString& etiqueta) {
    auto* c = new QComboBox(this);
    c->setObjectName(nombre);
    c->setEditable(false);
    campos->addRow(new QLabel(etiqueta, this), c);
    return c;
  };
  cboUnegocio = lista(QStringLiteral("cboUnegocio"), QStringLiteral("Unidad de Negocio"));
  cboCaja = lista(QStringLiteral("cboCaja"), QStringLiteral("Caja a Utilizar"));
  CboPDV = lista(QStringLiteral("CboPDV"), QStringLiteral("Punto de Venta"));
  v->addLayout(campos);
  cmdSiguiente = new QPushButton(QStringLiteral("&Siguiente >>>"), this);
  cmdSiguiente->setObjectName(QStringLiteral("cmdSiguiente"));
  v->addWidget(cmdSiguiente, 0, Qt::AlignRight);
  connect(cmdSiguiente, &QPushButton::clicked, this, &FrmUnegocio::cmdSiguiente_Click);
  connect(cboUnegocio, QOverload<int>::of(&QComboBox::activated), this, [this] { cboUnegocio_Click(); });
}

void FrmUnegocio::Form_Load() {
  data::DB_Dll& base = data::gDB();
  const QString operador = db::textLiteral(data::Session::current().UsuarioLogeado);
  QString propia;
  ignora([&] { helper::utiles().CentraFormulario(*this); });
  ignora([&] { esAdmin_ = data::EsAdminCentral(data::Session::current().UsuarioLogeado); });
  ignora([&] {
    cboUnegocio->clear();
    QString sql = QStringLiteral(
                      "SELECT u.CODIGO, u.DESCRIPCION FROM TA_USUARIOS t INNER JOIN v_ta_unidadnegocio u ON "
                      "t.UNEGOCIO COLLATE Latin1_General_CI_AI = u.CODIGO COLLATE Latin1_General_CI_AI "
                      "WHERE t.NOMBRE = ") +
                  operador;
    db::Recordset rs;
    base.AbrirRecordset(sql, rs);
    if (rs.State() != db::adStateClosed && !rs.EOF()) {
      cboUnegocio->addItem(item(rs, "CODIGO", "DESCRIPCION"));
      propia = helper::utiles().AjustaCodigo(db::fieldText(rs, "CODIGO"), 4);
    }
    base.CierraRecordset(rs);
  });
  if (esAdmin_) {
    ignora([&] {
      QString sql = QStringLiteral("SELECT CODIGO, DESCRIPCION FROM v_ta_unidadnegocio with(nolock) ORDER BY CODIGO");
      db::Recordset rs;
      base.AbrirRecordset(sql, rs);
      while (rs.State() != db::adStateClosed && !rs.EOF()) {
        if (!igual(helper::utiles().AjustaCodigo(db::fieldText(rs, "CODIGO"), 4), propia))
          cboUnegocio->addItem(item(rs, "CODIGO", "DESCRIPCION"));
        rs.MoveNext();
      }
      base.CierraRecordset(rs);
    });
  }
  ignora([&] { seleccionaPrimero(*cboUnegocio); });
  // Every operator gets the boxes of the unit: the one taken by "Siguiente" must be offered.
  CargaCajas();
  CargaPuntosVenta();
}

QString FrmUnegocio::UnidadElegida() const { return cboUnegocio->currentText().left(4).trimmed(); }

void FrmUnegocio::cboUnegocio_Click() {
  CargaCajas();
  CargaPuntosVenta();
}

void FrmUnegocio::CargaCajas() {
  data::DB_Dll& base = data::gDB();
  const QString unidad = UnidadElegida();
  QString propiaTexto, propiaCodigo;
  ignora([&] {
    cboCaja->clear();
    QString sql = QStringLiteral(
                      "SELECT c.IDCAJAS, c.DESCRIPCION FROM TA_USUARIOS t INNER JOIN V_TA_CAJAS c ON t.IDCAJA = c.IDCAJAS "
                      "WHERE t.NOMBRE = ") +
                  db::textLiteral(data::Session::current().UsuarioLogeado);
    db::Recordset rs;
    base.AbrirRecordset(sql, rs);
    if (rs.State() != db::adStateClosed && !rs.EOF()) {
      propiaTexto = item(rs, "IDCAJAS", "DESCRIPCION");
      propiaCodigo = helper::utiles().AjustaCodigo(db::fieldText(rs, "IDCAJAS"), 4);
    }
    base.CierraRecordset(rs);
  });
  ignora([&] {
    QString sql = QStringLiteral(
                      "SELECT IDCAJAS, DESCRIPCION FROM @ADMIN_V_TA_CAJAS with(nolock) WHERE LTRIM(UNIDADNEGOCIO) = ") +
                  db::textLiteral(unidad) +
                  QStringLiteral(" OR LTRIM(UNIDADNEGOCIO) = '' OR UNIDADNEGOCIO IS NULL ORDER BY IDCAJAS");
    db::Recordset rs;
    base.AbrirRecordset(sql, rs);
    while (rs.State() != db::adStateClosed && !rs.EOF()) {
      if (!propiaCodigo.isEmpty() && igual(helper::utiles().AjustaCodigo(db::fieldText(rs, "IDCAJAS"), 4), propiaCodigo))
        cboCaja->insertItem(0, propiaTexto);
      else
        cboCaja->addItem(item(rs, "IDCAJAS", "DESCRIPCION"));
      rs.MoveNext();
    }
    base.CierraRecordset(rs);
  });
  ignora([&] { seleccionaPrimero(*cboCaja); });
}

void FrmUnegocio::CargaPuntosVenta() {
  data::DB_Dll& base = data::gDB();
  const QString unidad = UnidadElegida();
  ignora([&] {
    CboPDV->clear();
    QStringList electronicos;
    if (eFAC) {
      electronicos << data::Cfg(QStringLiteral("PV_eFactura_") + helper::sistema().NombreEquipo())
                   << data::Cfg(QStringLiteral("PV_eFactura"));
      for (int i = 1; i <= 5; ++i) electronicos << data::Cfg(QStringLiteral("PV_eFactura%1").arg(i));
    }
    QString sql = QStringLiteral("SELECT A_SUC_DEFAULT FROM V_TA_Cpte WHERE LTRIM(RTRIM(CODIGO)) = ") +
                  db::textLiteral(TCpte.trimmed()) + QStringLiteral(" AND (UNEGOCIO IS NULL OR LTRIM(RTRIM(UNEGOCIO)) = ") +
                  db::textLiteral(unidad) +
                  QStringLiteral(") AND A_SUC_DEFAULT IS NOT NULL GROUP BY A_SUC_DEFAULT");
    db::Recordset rs;
    base.AbrirRecordset(sql, rs);
    while (rs.State() != db::adStateClosed && !rs.EOF()) {
      const QString valor = db::fieldText(rs, "A_SUC_DEFAULT").trimmed();
      rs.MoveNext();
      if (valor.isEmpty()) continue;
      const QString pdv = QStringLiteral("%1").arg(valor.toLongLong(), 4, 10, QLatin1Char('0'));
      // A setting or a unit may hold the number as "3" or as "0003".
      bool lista = !eFAC;
      for (const QString& e : electronicos)
        if (!lista && (igual(e.trimmed(), valor) || igual(e.trimmed(), pdv))) lista = true;
      if (!lista)
        lista = base.ExisteEnTabla(QStringLiteral("v_ta_unidadnegocio"), valor, QStringLiteral("PDV")) ||
                base.ExisteEnTabla(QStringLiteral("v_ta_unidadnegocio"), pdv, QStringLiteral("PDV"));
      if (lista) CboPDV->addItem(pdv);
    }
    base.CierraRecordset(rs);
  });
  ignora([&] { seleccionaPrimero(*CboPDV); });
}

void FrmUnegocio::cmdSiguiente_Click() {
  data::Session& s = data::Session::current();
  // An empty list leaves that session value as it was.
  if (cboCaja->count() > 0) s.IdCaja = cboCaja->currentText().left(4);
  if (cboUnegocio->count() > 0) s.UnegocioSesion = cboUnegocio->currentText().left(4);
  accept();
}

}  // namespace voucher
