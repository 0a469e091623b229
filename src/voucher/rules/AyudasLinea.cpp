// Helpers of the task and article line rules: a task line filled from its task and its
// additional data asked, a model's quantity spread over its size and colour variants, and the
// lumber-yard metre totals of the article grid.
#include "voucher/rules/Reglas.h"

#include "articles/FrmSexoTalleColor.h"

#include "common/Formato.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/FieldText.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/Grillas.h"
#include "voucher/side/FrmDatosAdicTareas.h"
#include "voucher/validation/Validacion.h"

#include <QLabel>
#include <QLineEdit>

#include <memory>

namespace voucher {

namespace {

namespace tarea = common::ColTarea;
namespace col = common::ColArticulo;


}  // namespace

// DatosTarea: rules/ServiciosTareas.cpp.

void Reglas::DatosAdic(const QString& IdTarea, db::Recordset& LrcsTemp) {
  ui::FlexGrid& g = form.MSFlexGrid1;
  const int r = g.Row();
  auto dlg = std::make_unique<FrmDatosAdicTareas>(&form);
  dlg->CodigoTarea = IdTarea;
  dlg->Descripcion = db::fieldText(LrcsTemp, "Descripcion").trimmed();
  dlg->DatosAdicionales = g.TextMatrix(r, tarea::AuxObservAdic);
  dlg->FechaEstInicio = g.TextMatrix(r, tarea::AuxFechaInicio);
  dlg->FechaEstFin = g.TextMatrix(r, tarea::AuxFechaFin);
  // The line's technician goes in too, so that closing the dialog does not erase it.
  dlg->IdTecnico = g.TextMatrix(r, tarea::AuxIdTecnico);
  dlg->FechaInicioComprobante = form.TextoCaja("Fecha");
  dlg->Form_Load();
  ui::dialogs().showModal(*dlg);
  g.setTextMatrix(r, tarea::AuxObservAdic, dlg->DatosAdicionales);
  g.setTextMatrix(r, tarea::AuxFechaInicio, dlg->FechaEstInicio);
  g.setTextMatrix(r, tarea::AuxFechaFin, dlg->FechaEstFin);
  g.setTextMatrix(r, tarea::AuxIdTecnico, dlg->IdTecnico);
}

bool Reglas::verificaTalle(const QString& IdArticulo) {
  // A failing step is passed over: the routine goes on with what it reached.
  rt::StepRunner paso(QStringLiteral("verificaTalle"), [](rt::RuntimeError&) { return rt::kRespuestaIgnorar; });
  const helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  ui::FlexGridEditor* editor = form.txtEdit2;
  int r = g.Row();
  bool resultado = false;
  bool hay = false;
  // A file's import read once which models have variants.
  if (estado.mTotalAlFinal && estado.mModelosArchivo && !estado.mModelosArchivo->contains(IdArticulo.trimmed().toCaseFolded()))
    return false;
  paso([&] {
    QString sql = articles::SentenciaVariantes(IdArticulo);
    db::Recordset rs;
    data::gDB().AbrirRecordset(sql, rs);
    hay = rs.State() == db::adStateOpen && !rs.BOF();
    data::gDB().CierraRecordset(rs);
  });
  if (!hay) return false;

  std::unique_ptr<articles::FrmSexoTalleColor> dlg;
  paso([&] { dlg = std::make_unique<articles::FrmSexoTalleColor>(); });
  if (!dlg) return false;
  paso([&] {
    if (editor && rt::IsNumeric(rt::Value(editor->text()))) dlg->pCantOriginal = u.TextoADouble(editor->text());
  });
  paso([&] { dlg->pArticulo = IdArticulo; });
  paso([&] {
    const QLineEdit* dep = form.CampoCabecera(QStringLiteral("IDDEPOSITO"));
    dlg->DepositoBuscado = dep ? dep->text().trimmed() : QString();
  });
  paso([&] { dlg->Form_Load(); });
  paso([&] { ui::dialogs().showModal(*dlg); });

  if (dlg->pAceptar) {
    paso([&] { g.setRow(r); });
    if (dlg->pCantCero) {
      paso([&] {
        if (editor) editor->setText(QStringLiteral("0"));
        g.setTextMatrix(r, col::Cant, QStringLiteral("0"));
      });
    } else {
      const ui::FlexGrid& variantes = dlg->MSFlexGrid1;
      for (int i = 1; i < variantes.Rows(); ++i) {
        bool salta = true;
        paso([&] { salta = !(u.TextoACurrency(variantes.TextMatrix(i, articles::FrmSexoTalleColor::kColCantidad)) > rt::Money()); });
        if (salta) continue;
        paso([&] {
          if (g.Row() == g.Rows() - 1) g.AddItem(QString());
        });
        paso([&] {
          const QString codigo = variantes.TextMatrix(i, articles::FrmSexoTalleColor::kColArticulo);
          g.setTextMatrix(r, col::IdArticulo, codigo);
          g.setRow(r);
          g.setCol(col::IdArticulo);
          if (!editor) return;
          editor->setText(codigo);
          form.grillas().TextPropiedades(*editor, col::IdArticulo);
          form.validacion().CampoValida(*editor);
        });
        paso([&] { g.setTextMatrix(r, col::Cant, variantes.TextMatrix(i, articles::FrmSexoTalleColor::kColCantidad)); });
        resultado = true;
        ++r;
      }
    }
  }
  dlg.reset();
  // An empty line follows the lines written.
  paso([&] {
    if (g.Row() == g.Rows() - 1) g.AddItem(QString());
  });
  return resultado;
}

void Reglas::MostrarTotalML() {
  const data::Session& sesion = data::Session::current();
  if (!sesion.ModoMaderera) return;
  const helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  if (form.lblStockInfo[3]) g.setTextMatrix(g.Row(), col::ControladoPor, form.lblStockInfo[3]->text());
  const rt::Money factor = u.TextoACurrency(sesion.UnidadesMaderera[7]);
  rt::Money ml;
  double m2 = 0;
  // Every row, the empty last one included (it adds nothing).
  for (int r = 1; r < g.Rows(); ++r) {
    const rt::Money lm = u.TextoACurrency(g.TextMatrix(r, col::AuxCoeficiente)) * u.TextoACurrency(g.TextMatrix(r, col::Cant));
    ml = ml + lm;
    m2 += ((u.TextoACurrency(g.TextMatrix(r, col::Ancho)) * factor) * lm).toDouble();
  }
  if (form.LblMsj)
    form.LblMsj->setText(QStringLiteral("ML= ") + rt::CStr(rt::Value(ml)) + QStringLiteral(" M2=") + rt::CStr(rt::Value(m2)));
}

}  // namespace voucher
