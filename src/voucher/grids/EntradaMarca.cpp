// Lines added by brand and supplier code: the brand list filled as the operator types,
// "Agregar", and the current line's brand shown while the frame is on.
#include "voucher/grids/Grillas.h"

#include "common/LineRecord.h"
#include "common/Rt_BusquedaTextual.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridView.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/validation/Validacion.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

namespace voucher {

namespace {

constexpr int kColCodigo = common::ColArticulo::IdArticulo;
constexpr int kColCantidad = common::ColArticulo::Cant;
constexpr int kAnchoArticulo = 25;
const char kTipMarca[] = "MARCA";

bool confirma(int KeyCode) {
  return KeyCode == ui::vbKeyReturn || KeyCode == ui::vbKeyUp || KeyCode == ui::vbKeyDown;
}

QString estiloCaja(long fondo, long letra) {
  return QStringLiteral("QLineEdit { background-color: %1; color: %2; }")
      .arg(rt::colorFromBgr(fondo).name(), rt::colorFromBgr(letra).name());
}

}  // namespace

void Grillas::focoMarca(QLineEdit* caja, bool entra) {
  const data::Session& s = data::Session::current();
  if (!entra) {
    caja->setStyleSheet(estiloCaja(0xFFFFFF, 0));
    return;
  }
  caja->setStyleSheet(estiloCaja(s.ColorFondoFoco, s.ColorTextoFoco));
  if (caja == form.FrmMarca->TxtMarca_Cantidad) {
    form.UtilKit1->setPermiteConsulta(false);
    return;
  }
  estado.mCampoActivo = caja;
  form.UtilKit1->setPermiteConsulta(true);
  if (caja == form.FrmMarca->TxtMarca_CodArtProv) {
    form.ListBuscaTextual->clear();
    form.ListBuscaTextual->hide();
  }
}

void Grillas::TxtMarca_Nombre_KeyDown(int& KeyCode, int) {
  QLineEdit* marca = form.FrmMarca->TxtMarca_Nombre;
  if (KeyCode == ui::vbKeyDown && form.ListBuscaTextual->isVisible()) {
    rt::pasaPorAlto<rt::RuntimeError>([&] {
      if (form.ListBuscaTextual->count() > 0) form.ListBuscaTextual->setCurrentRow(0);
    });
    rt::pasaPorAlto<rt::RuntimeError>([&] { form.ListBuscaTextual->setFocus(); });
    return;
  }
  if (confirma(KeyCode)) {
    rt::pasaPorAlto<rt::RuntimeError>([&] {
      form.ListBuscaTextual->clear();
      form.ListBuscaTextual->hide();
    });
    rt::pasaPorAlto<rt::RuntimeError>([&] { form.FrmMarca->TxtMarca_CodArtProv->setFocus(); });
    return;
  }
  // The text as it was before this key changed it.
  const QString texto = marca->text();
  if (texto.size() < 2) {
    rt::pasaPorAlto<rt::RuntimeError>([&] {
      form.ListBuscaTextual->clear();
      form.ListBuscaTextual->hide();
    });
    return;
  }
  rt::pasaPorAlto<rt::RuntimeError>([&] { form.ListBuscaTextual->setToolTip(QString::fromLatin1(kTipMarca)); });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    const QPoint arriba = marca->mapTo(form.ListBuscaTextual->parentWidget(), QPoint(0, marca->height()));
    form.ListBuscaTextual->move(arriba);
    form.ListBuscaTextual->resize(std::max(form.ListBuscaTextual->width(), 2 * marca->width()), 160);
    form.ListBuscaTextual->show();
    form.ListBuscaTextual->raise();
  });
  rt::pasaPorAlto<rt::RuntimeError>([&] {
    // A literal "contains": neither quotes nor LIKE's wildcards of the typed text act.
    QString sql = QStringLiteral("SELECT Descripcion, idTipo FROM V_TA_TIPOARTICULO with(nolock) WHERE CHARINDEX(") +
                  db::textLiteral(rt::Trim(texto)) + QStringLiteral(", Descripcion) > 0 ORDER BY Descripcion");
    data::gDB().AbrirRecordset(sql, form.mRsBusqueda, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    common::LlenaListaRapida(*form.ListBuscaTextual, form.mRsBusqueda, QStringLiteral("Descripcion"), QStringLiteral("idTipo"));
  });
}

void Grillas::ListBuscaTextual_KeyDown(int& KeyCode, int) {
  if (KeyCode != ui::vbKeyReturn) return;
  common::StepRunner paso(QStringLiteral("ListBuscaTextual_KeyDown"));
  paso.ejecuta([&] {
    paso([&] {
      if (form.ListBuscaTextual->toolTip() == QLatin1String(kTipMarca)) {
        const QListWidgetItem* elegido = form.ListBuscaTextual->currentItem();
        const QString entrada = elegido ? elegido->text() : QString();
        form.FrmMarca->TxtMarca_Nombre->setText(rt::Trim(rt::Left(entrada, common::kAnchoTextoLista)));
        form.FrmMarca->TxtMarca_Nombre->setStyleSheet(estiloCaja(0xFFFFFF, 0));
        form.FrmMarca->TxtMarca_CodArtProv->setFocus();
      }
    });
    paso([&] { form.ListBuscaTextual->hide(); });
  });
}

void Grillas::TxtMarca_CodArtProv_KeyDown(int& KeyCode, int) {
  if (confirma(KeyCode)) form.FrmMarca->TxtMarca_Cantidad->setFocus();
}

void Grillas::TxtMarca_Cantidad_KeyDown(int& KeyCode, int) {
  if (confirma(KeyCode)) CmdAceptarMarca_Click();
}

void Grillas::TxtMarca_Cantidad_Validate(bool& Cancel) {
  Cancel = false;
  CmdAceptarMarca_Click();
}

void Grillas::CmdAceptarMarca_Click() {
  // "Agregar" moves the focus out of the quantity box, whose Validate runs "Agregar" again:
  // that second run must not add the line once more.
  if (estado.mAgregandoMarca) return;
  estado.mAgregandoMarca = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{estado.mAgregandoMarca};

  ui::FlexGrid& g = form.MSFlexGrid2;
  common::StepRunner paso(QStringLiteral("CmdAceptarMarca_Click"));
  paso.ejecuta([&] {
    paso([&] {
      form.ListBuscaTextual->clear();
      form.ListBuscaTextual->hide();
    });
    const QString marca = form.FrmMarca->TxtMarca_Nombre->text();
    const QString codigo = form.FrmMarca->TxtMarca_CodArtProv->text();
    if (rt::Trim(marca).isEmpty() && rt::Trim(codigo).isEmpty()) return;
    if (rt::Trim(codigo).isEmpty()) {
      ui::MsgBox(QStringLiteral("No existe el articulo, verifique los datos ingresados"), ui::vbInformation,
                 QStringLiteral("Atencion"));
      return;
    }
    // After a refused quantity the same brand and code go on with the line already added.
    const int pendiente = estado.mFilaMarcaPendiente;
    const bool sigueLinea = pendiente > 0 && pendiente < g.Rows() && marca == estado.mMarcaPendiente &&
                            codigo == estado.mCodArtProvPendiente &&
                            !rt::Trim(form.TxtAux1->text()).isEmpty() &&
                            rt::Trim(g.TextMatrix(pendiente, kColCodigo)) == rt::Trim(form.TxtAux1->text());
    estado.mFilaMarcaPendiente = 0;
    if (sigueLinea) {
      paso([&] { g.setRow(pendiente); });
    } else {
      paso([&] { ValidaMarca_CodArtProv(); });
      // No article for the brand and code: there is no line for the quantity.
      if (rt::Trim(form.TxtAux1->text()).isEmpty()) return;
    }
    paso([&] {
      g.setCol(kColCantidad);
      estado.mCampoActivo = form.FrmMarca->TxtMarca_Cantidad;
      ui::setDataField(form.FrmMarca->TxtMarca_Cantidad, QStringLiteral("Cantidad"));
      form.validacion().CampoValida(*form.FrmMarca->TxtMarca_Cantidad);
    });
    if (estado.mErrorValidacion) {
      estado.mFilaMarcaPendiente = g.Row();
      estado.mMarcaPendiente = marca;
      estado.mCodArtProvPendiente = codigo;
      return;
    }
    paso([&] {
      g.setRows(g.Rows() + 1);
      g.setRow(g.Rows() - 1);
      // The new empty line stays in view: one row down when it falls below the grid's bottom.
      if (form.VistaMSFlexGrid2 && form.VistaMSFlexGrid2->Height() < form.VistaMSFlexGrid2->CellTop() + form.VistaMSFlexGrid2->CellHeight())
        g.setTopRow(g.TopRow() + 1);
    });
    paso([&] { form.FrmMarca->TxtMarca_Nombre->setFocus(); });
    paso([&] {
      form.FrmMarca->TxtMarca_Nombre->clear();
      form.FrmMarca->TxtMarca_CodArtProv->clear();
      form.FrmMarca->TxtMarca_Cantidad->clear();
      form.FrmMarca->lblDescArticulo->clear();
      form.TxtAux1->clear();
      form.TxtAux2->clear();
    });
  });
}

void Grillas::ValidaMarca_CodArtProv() {
  const QString marca = form.FrmMarca->TxtMarca_Nombre->text();
  const QString codigo = rt::Trim(form.FrmMarca->TxtMarca_CodArtProv->text());
  auto sinArticulo = [&] {
    form.FrmMarca->lblDescArticulo->clear();
    form.TxtAux1->clear();
    form.FrmMarca->CmdAceptarMarca->setToolTip(QString());
  };
  common::StepRunner paso(QStringLiteral("ValidaMarca_CodArtProv"));
  paso.ejecuta([&] {
    if (codigo.isEmpty() || rt::Trim(marca).isEmpty()) {
      paso(sinArticulo);
      return;
    }
    paso([&] {
      QString sql = QStringLiteral(
                        "SELECT A.Descripcion, A.idarticulo FROM V_MA_ARTICULOS A with(nolock) INNER JOIN "
                        "V_TA_TIPOARTICULO T with(nolock) ON A.idTipo = T.IdTipo WHERE T.Descripcion = ") +
                    db::textLiteral(marca) + QStringLiteral(" AND A.CodigoArtProveedor = ") +
                    db::textLiteral(helper::utiles().AjustaCodigo(codigo, kAnchoArticulo));
      data::gDB().AbrirRecordset(sql, form.mRsBusqueda, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
    paso([&] {
      if (form.mRsBusqueda.State() == 0 || form.mRsBusqueda.EOF()) {
        sinArticulo();
        return;
      }
      const QString articulo = rt::Trim(rt::toText(form.mRsBusqueda.value(QStringLiteral("idarticulo"))));
      form.FrmMarca->lblDescArticulo->setText(rt::toText(form.mRsBusqueda.value(QStringLiteral("Descripcion"))));
      form.TxtAux1->setText(articulo);
      form.FrmMarca->CmdAceptarMarca->setToolTip(articulo);
    });
    paso([&] { AgregaCodigoMarca(); });
  });
}

void Grillas::AgregaCodigoMarca() {
  if (rt::Trim(form.TxtAux1->text()).isEmpty()) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  estado.mCargandoGrilla = true;
  struct Fin {
    bool& b;
    ~Fin() { b = false; }
  } fin{estado.mCargandoGrilla};
  common::StepRunner paso(QStringLiteral("AgregaCodigoMarca"));
  paso.ejecuta([&] {
    paso([&] {
      if (g.Rows() < 2) g.setRows(2);
      g.setRow(g.Rows() - 1);
      g.setCol(kColCodigo);
      if (!rt::Trim(g.TextMatrix(g.Rows() - 1, kColCodigo)).isEmpty()) {
        g.setRows(g.Rows() + 1);
        g.setRow(g.Rows() - 1);
      }
    });
    paso([&] {
      form.mCmnCptes.TextPropiedades(*form.TxtAux1, kColCodigo);
      estado.mCampoActivo = form.TxtAux1;
      form.validacion().CampoValida(*form.TxtAux1);
    });
  });
}

void Grillas::MostrarMarcaCodArtProv(const QString& Articulo) {
  common::StepRunner paso(QStringLiteral("MostrarMarcaCodArtProv"));
  paso.ejecuta([&] {
    paso([&] {
      QString sql =
          QStringLiteral(
              "SELECT A.CodigoArtProveedor, A.Descripcion, T.Descripcion AS DescripcionMarca FROM V_MA_ARTICULOS A "
              "with(nolock) INNER JOIN V_TA_TIPOARTICULO T with(nolock) ON A.idTipo = T.IdTipo WHERE A.idarticulo = ") +
          db::textLiteral(helper::utiles().AjustaCodigo(rt::Trim(Articulo), kAnchoArticulo));
      data::gDB().AbrirRecordset(sql, form.mRsBusqueda, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
    paso([&] {
      if (form.mRsBusqueda.State() == 0 || form.mRsBusqueda.EOF()) {
        form.FrmMarca->TxtMarca_Nombre->clear();
        form.FrmMarca->TxtMarca_CodArtProv->clear();
        form.FrmMarca->lblDescArticulo->clear();
        return;
      }
      form.FrmMarca->TxtMarca_Nombre->setText(rt::toText(form.mRsBusqueda.value(QStringLiteral("DescripcionMarca"))));
      form.FrmMarca->TxtMarca_CodArtProv->setText(rt::toText(form.mRsBusqueda.value(QStringLiteral("CodigoArtProveedor"))));
      form.FrmMarca->lblDescArticulo->setText(rt::toText(form.mRsBusqueda.value(QStringLiteral("Descripcion"))));
    });
  });
}

}  // namespace voucher
