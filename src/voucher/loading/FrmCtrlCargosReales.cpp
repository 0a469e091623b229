// The real-charges dialog and the outstanding total of an account.
#include "voucher/loading/FrmCtrlCargosReales.h"

#include "common/Formato.h"
#include "data/DB_Dll.h"
#include "data/FormSetup.h"
#include "data/Session.h"
#include "platform/db/FieldText.h"
#include "platform/db/Literals.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/StepProtocol.h"
#include "platform/runtime/Units.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FrmMenus.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace voucher {

namespace {

QString importeTexto(rt::Money importe) {
  return helper::utiles().RellenaIzquierda(common::FmtMoneda(rt::CStr(rt::Value(importe)), -1, false, 0), 15);
}

QRect twips(int x, int y, int w, int h) { return rt::twipsToPixels(QRect(x, y, w, h)); }

}  // namespace

std::vector<CargoSeleccionado>& gCargosSeleccionados() {
  return data::estado<EstadoCargosReales>().gCargosSeleccionados;
}

rt::Money ImporteCargosReales(const QString& Cuenta) {
  data::DB_Dll& base = data::gDB();
  rt::Money total;
  rt::StepRunner paso(QStringLiteral("ImporteCargosReales@"),
                      [&](rt::RuntimeError& e) { return base.TratamientoErrores(e, 18, QStringLiteral("ImporteCargosReales@")); });
  paso.ejecuta([&] {
    paso([&] {
      total = rt::toMoney(helper::utiles().ValorCampo(rt::Value(base.TextoPrimeraFila(
          QStringLiteral("SELECT SUM(SALDO) AS IMPORTE FROM V_MV_CargosAplicados WHERE CUENTA = ") +
              db::textLiteral(Cuenta.trimmed()),
          QStringLiteral("IMPORTE")))));
    });
  });
  return total;
}

void ControlDeCargosReales(FrmCtrlCargosReales& Frm, const QString& Cliente, const QString& Matricula) {
  Frm.Cliente = Cliente;
  Frm.Matricula = Matricula;
  Frm.Form_Load();
  ui::dialogs().showModal(Frm);
}

FrmCtrlCargosReales::FrmCtrlCargosReales(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmCtrlCargosReales"));
  setWindowTitle(QStringLiteral("Control de cargos Reales"));
  Label1 = new QLabel(QStringLiteral("Control de Cargos Reales"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignCenter);
  QFont titulo(QStringLiteral("Liberation Serif"));
  titulo.setPointSizeF(8.25);
  titulo.setBold(true);
  titulo.setItalic(true);
  Label1->setFont(titulo);
  Label1->setAutoFillBackground(true);
  QPalette p = Label1->palette();
  p.setColor(QPalette::Window, rt::colorFromBgr(rt::vbInfoBackground));
  Label1->setPalette(p);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);  // no editing in place
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListView1, &QWidget::customContextMenuRequested, this, [this] { ListView1_MouseDown(2); });
  LblMensaje = new QLabel(
      QStringLiteral("Puede modifcar el Importe a Aplicar, seleccionandolo con el boton derecho del mouse..."), this);
  LblMensaje->setObjectName(QStringLiteral("LblMensaje"));
  CmdAceptar = new QPushButton(QStringLiteral("&Aceptar"), this);
  CmdAceptar->setObjectName(QStringLiteral("CmdAceptar"));
  CmdAceptar->setAutoDefault(false);
  connect(CmdAceptar, &QPushButton::clicked, this, [this] { CmdAceptar_Click(); });
  resize(rt::twipsToPixels(QSize(9615, 4620)));
  Label1->setGeometry(twips(0, 0, 9615, 255));
  ListView1->setGeometry(twips(0, 240, 9615, 3975));
  LblMensaje->setGeometry(twips(120, 4320, 6495, 255));
  CmdAceptar->setGeometry(twips(6720, 4320, 2895, 255));
}

template <typename F>
void FrmCtrlCargosReales::conPasos(const char* rutina, F&& cuerpo) {
  const QString nombre = QString::fromLatin1(rutina);
  rt::StepRunner paso(nombre, [nombre](rt::RuntimeError& e) { return helper::utiles().MuestraError(e, nombre); });
  paso.ejecuta([&] { cuerpo(paso); });
}

void FrmCtrlCargosReales::Form_Load() {
  helper::utiles().CentraFormulario(*this);
  data::ConfiguraFormulario(*this);
  InicializaGrid();
  CargarDatos();
}

void FrmCtrlCargosReales::InicializaGrid() {
  conPasos("InicializaGrid", [&](rt::StepRunner& paso) {
    paso([&] {
      ListView1->clear();
      ListView1->setColumnCount(5);
      ListView1->setHeaderLabels({QStringLiteral("Fecha"), QStringLiteral("Matricula"), QStringLiteral("Concepto"),
                                  QStringLiteral("Importe Pendiente"), QStringLiteral("Observaciones")});
      const QFontMetrics fm(font());
      const int letras[] = {14, 10, 25, 15, 30};
      for (int i = 0; i < 5; ++i) ListView1->setColumnWidth(i, fm.horizontalAdvance(QString(letras[i], QLatin1Char('X'))));
    });
  });
}

void FrmCtrlCargosReales::CargarDatos() {
  conPasos("CargarDatos", [&](rt::StepRunner& paso) {
    data::DB_Dll& base = data::gDB();
    paso([&] {
      Label1->setText(Cliente + QStringLiteral(" ") +
                      base.DatosTabla(QStringLiteral("ma_cuentas"), Cliente, QStringLiteral("Descripcion"), QStringLiteral("Codigo")));
    });
    db::Recordset rs;
    paso([&] {
      QString sql = QStringLiteral("SELECT * FROM V_MV_CARGOSAPLICADOS with(nolock) WHERE CUENTA = ") + db::textLiteral(Cliente) +
                    QStringLiteral(" AND (SALDO <> 0 OR SALDO IS NULL)");
      base.AbrirRecordset(sql, rs, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
    });
    for (; rs.State() != 0 && !rs.EOF(); rs.MoveNext()) {
      paso([&] {
        const auto texto = [&](const char* c) { return db::fieldText(rs, c, db::Blanks::Trimmed); };
        const rt::Value saldo = rs.value(QStringLiteral("SALDO"));
        const rt::Money importe = rt::toMoney(helper::utiles().ValorCampo(saldo.isNull() ? rs.value(QStringLiteral("Importe")) : saldo));
        auto* fila = new QTreeWidgetItem(ListView1, {db::fieldText(rs, "fecha"), texto("Matricula"), texto("concepto"),
                                                     importeTexto(importe), texto("Observaciones")});
        fila->setData(0, Qt::UserRole, QStringLiteral("D") + texto("ID"));
        fila->setFlags(fila->flags() | Qt::ItemIsUserCheckable);
        fila->setCheckState(0, Qt::Unchecked);
      });
    }
    base.CierraRecordset(rs);
  });
}

void FrmCtrlCargosReales::ListView1_MouseDown(int Button) {
  conPasos("Listview1_MouseDown", [&](rt::StepRunner& paso) {
    paso([&] {
      QTreeWidgetItem* fila = ListView1->currentItem();
      if (Button != 2 || !fila || !fila->isSelected() || fila->checkState(0) != Qt::Checked) return;
      ui::FrmMenus& menus = ui::frmMenus();
      menus.PopupMenu(QStringLiteral("MNU_EmergenteXXVIII"));
      if (menus.PRespuesta.compare(QLatin1String("CambiarImporte"), Qt::CaseInsensitive) == 0) CambiaImporte();
    });
  });
}

void FrmCtrlCargosReales::CambiaImporte() {
  QTreeWidgetItem* fila = ListView1->currentItem();
  if (!fila) return;
  auto& u = helper::utiles();
  const QString mostrado = fila->text(3);
  QString respuesta = ui::InputBox(QStringLiteral("Ingrese el Nuevo Importe debe ser Menor o Igual a ") + mostrado,
                                   QStringLiteral("Control de Cargos Reales"), mostrado);
  if (u.TextoACurrency(respuesta) > u.TextoACurrency(mostrado)) {
    ui::MsgBox(QStringLiteral("El Importe debe ser menor o igual al Importe original"), ui::vbCritical,
               QStringLiteral("Cambio de Importe"));
    respuesta = mostrado;
  }
  const rt::Money nuevo = u.TextoACurrency(respuesta);
  if (nuevo > rt::Money()) fila->setText(3, importeTexto(nuevo));
}

void FrmCtrlCargosReales::CmdAceptar_Click() {
  conPasos("CmdAceptar_Click", [&](rt::StepRunner& paso) {
    std::vector<CargoSeleccionado> lista(1);
    paso([&] {
      auto& u = helper::utiles();
      for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* fila = ListView1->topLevelItem(i);
        if (fila->checkState(0) != Qt::Checked) continue;
        const QString clave = fila->data(0, Qt::UserRole).toString();
        lista.back().Id = rt::CLng(rt::Value(rt::Val(clave.mid(1))));
        lista.back().Importe = u.TextoACurrency(fila->text(3));
        lista.emplace_back();
      }
    });
    gCargosSeleccionados() = std::move(lista);
    accept();
  });
}

void FrmCtrlCargosReales::keyPressEvent(QKeyEvent* event) {
  // Esc accepts: the ticked rows are written, as with the button.
  if (event->key() == Qt::Key_Escape) {
    CmdAceptar_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FrmCtrlCargosReales::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  rt::pasaPorAlto<rt::TodaFalla>([&] {
    const int x240 = rt::twipsToPixels(240), x1100 = rt::twipsToPixels(1100), x180 = rt::twipsToPixels(180);
    ListView1->resize(width() - x240, height() - x1100);
    CmdAceptar->move(CmdAceptar->x(), height() - CmdAceptar->height() - Label1->height() - x180);
    Label1->resize(ListView1->width(), Label1->height());
  });
}

}  // namespace voucher
