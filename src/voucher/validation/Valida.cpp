// The field validation frame (CampoValida): prologue, dispatch on the field name, acceptance,
// refusal and the "CAMPO_VALIDA" error protocol. An error that ends a validation refuses the
// field: a field is never taken as valid because its check failed to run.
#include "voucher/validation/Validacion.h"

#include "common/Codigos.h"
#include "common/LineRecord.h"
#include "common/ManejaError.h"
#include "common/StepRunner.h"
#include "data/DB_Dll.h"
#include "data/Session.h"
#include "data/Settings.h"
#include "platform/helper/ClsProgreso.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/FlexGridEditor.h"
#include "platform/ui/WidgetRegistry.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/grids/FrmMarca.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/rules/Reglas.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>

using namespace data;

namespace voucher {

namespace {

using common::es;

// The fields a save requires: a field name found anywhere in this text (so "Nombre" is, and
// "AP_NUMERO" is not).
const QString kRequeridos = QStringLiteral(
    "CUENTA, SUCURSAL , NUMERO , LETRA , NOMBRE , DOMICILIO , LOCALIDAD ,  CondicionIVA , DOCUMENTOTIPO , "
    "IDCOND_CPRA_VTA ,  CLASEPR, IdMotivoVta");

// The fields whose refusal goes into the article line in barcode and automatic entry.
bool esCampoDeLinea(const QString& campo) {
  return es(campo, "IDARTICULO") || es(campo, "IDUNIDAD") || es(campo, "CANTIDAD");
}

}  // namespace

// In the order the rules are tried; a null rule keeps the least behaviour until it lands.
const std::vector<ReglaCampo>& TablaReglasCampo() {
  static const std::vector<ReglaCampo> tabla = {
      {"CodigoPostal", &Validacion::AceptaSinControl},
      {"IDREPARTO", &Validacion::ValidaIdReparto},
      {"FECHA", &Validacion::ValidaFecha},
      {"CUENTA", &Validacion::ValidaCuenta},
      {"SUCURSALCUENTA", &Validacion::ValidaCuenta},
      {"SUCURSAL", &Validacion::ValidaSucursal},
      {"NUMERO", &Validacion::ValidaNumero},
      {"LETRA", &Validacion::ValidaLetra},
      {"IdMotivoVta", &Validacion::ValidaMotivoVta},
      {"DOCUMENTOTIPO", &Validacion::ValidaCodigoCabecera},
      {"IdDeposito", &Validacion::ValidaDepositoCabecera},
      {"IDLISTA", &Validacion::ValidaIdLista},
      {"IdListaPrecioArticulo", &Validacion::ValidaListaLinea},
      {"IdDepositoArt", &Validacion::ValidaDepositoLinea},
      {"IdUnidad", &Validacion::ValidaUnidadLinea},
      {"UD_PR", &Validacion::ValidaUnidadPrecio},
      {"IdUnidadEquiv", &Validacion::ValidaUnidadEquiv},
      {"IDCOND_CPRA_VTA", &Validacion::ValidaCondicionVenta},
      {"IDPROVINCIA", &Validacion::ValidaCodigoCabecera},
      {"AP_SUCURSAL", &Validacion::ValidaAPSucursal},
      {"AP_NUMERO", &Validacion::ValidaAPNumero},
      {"AP_LETRA", &Validacion::ValidaAPLetra},
      {"IDARTICULO", &Validacion::ValidaArticulo},
      {"CANTIDAD", &Validacion::ValidaCantidad},
      {"PorcDtoArticulo", &Validacion::ValidaDescuentoLinea},
      {"ARTIMPORTE", &Validacion::ValidaImporteLinea},
      {"Importe_Ud", &Validacion::ValidaImporteUd},
      {"Impuestos", &Validacion::ValidaImpuestosLinea},
      {"ITC", &Validacion::ValidaImpuestosLinea},
      {"LARGO", &Validacion::ValidaLargo},
      {"Espesor", &Validacion::ValidaMedida},
      {"Ancho", &Validacion::ValidaMedida},
      {"IDTAREA", &Validacion::ValidaTarea},
      {"HORASESTIMADAS", &Validacion::ValidaHorasTarea},
      {"VALORHORA", &Validacion::ValidaValorHora},
      {"OCDESCRIPCION", &Validacion::ValidaConceptoTexto},
      {"OCIMPORTESINIVA", &Validacion::ValidaConceptoSinIva},
      {"OCIMPORTE", &Validacion::ValidaConceptoImporte},
  };
  return tabla;
}

int IndiceReglaCampo(const QString& Campo) {
  // The table does not change and the fields are few: each name's answer is kept as it was asked.
  static QHash<QString, int> vistos;
  if (const auto it = vistos.constFind(Campo); it != vistos.cend()) return it.value();
  const auto& tabla = TablaReglasCampo();
  int indice = -1;
  for (size_t i = 0; i < tabla.size() && indice < 0; ++i)
    if (es(Campo, tabla[i].campo)) indice = static_cast<int>(i);
  if (vistos.size() < 1024) vistos.insert(Campo, indice);
  return indice;
}

void Validacion::Rechaza(ContextoValidacion& c, const QString& Mensaje) {
  c.Mensaje = Mensaje;
  estado.mErrorValidacion = true;
  throw RechazoCampo{};
}

void Validacion::AceptaSinControl(ContextoValidacion&) {}

bool Validacion::CampoValida(QLineEdit& Control) {
  // The rules ask for some settings more than once: one reading each for this validation.
  const data::PasadaCfg pasada;
  ContextoValidacion c(Control);
  common::StepRunner paso(QStringLiteral("CAMPO_VALIDA"), 18,
                          [this, &c](const rt::RuntimeError& e, int botones, const QString&) { return reportaError(c, e, botones); });
  try {
    const bool completa = paso.ejecuta([&] {
      paso([&] { form.grillas().CierraBusquedaCodigo(); });
      paso([&] { prologo(c); });
      const int i = IndiceReglaCampo(c.Campo);
      const auto regla = i >= 0 ? TablaReglasCampo()[static_cast<size_t>(i)].regla : nullptr;
      paso([&] {
        if (regla) (this->*regla)(c);
        else formaMinima(c);
      });
      // A rule or helper that set the flag without refusing goes the refusal's way.
      if (estado.mErrorValidacion) throw RechazoCampo{};
      if (ui::Name(&Control).compare(QLatin1String("TXTFIELDS"), Qt::CaseInsensitive) == 0) {
        paso([&] { form.reglas().CampoValida2(Control, c.CondicionIVACliente); });
      }
      paso([&] {
        if (!form.propiedadesCampo().tag(&form).isEmpty() && !estado.mRevalidando) form.cabecera().VerRelacion();
      });
    });
    if (!completa) {
      // An error ended the validation: the field is refused (the error was already reported).
      estado.mErrorValidacion = true;
      return false;
    }
  } catch (const RechazoCampo&) {
    muestraRechazo(c);
    return false;
  } catch (const FinValidacion&) {
    return !estado.mErrorValidacion;
  }
  return !estado.mErrorValidacion;
}

void Validacion::prologo(ContextoValidacion& c) {
  Tipos& tipos = form.tipos();
  const auto caja = [this](const char* campo) { return form.CampoCabecera(QLatin1String(campo)); };
  const auto texto = [&](const char* campo) {
    QLineEdit* b = caja(campo);
    return b ? b->text() : QString();
  };

  const QString tc = tipos.FNTC().trimmed();
  c.SinIncluirIVA = (es(tc, "FP") || es(tc, "NCFP")) && estado.PreciosFinales && !estado.RobaIvaProforma;
  c.PrecioEsp = rt::Money();
  estado.mErrorValidacion = false;

  c.AP_SucNroLetra = texto("AP_SUCURSAL") + texto("AP_NUMERO") + texto("AP_LETRA");
  const bool facturable = es(tc, "FC") || es(tc, "FP") || es(tc, "TKFC") || es(tc, "TK");
  const bool aplicado = facturable && !c.AP_SucNroLetra.trimmed().isEmpty();
  const QString tipoAplicado = form.lblTC ? form.lblTC->text().trimmed() : QString();
  c.FacturacionRemitos = aplicado && es(tipoAplicado, "RM");
  c.FacturacionPedidos = aplicado && es(tipoAplicado, "NP");
  c.FacturacionOTS = aplicado && es(tipoAplicado, "OT");

  c.Valor = c.Texto.text().trimmed();
  PropiedadesCajas& propias = form.propiedadesCampo();
  c.Campo = propias.campo(&c.Texto).trimmed();
  propias.ponTag(&form, propias.tag(&c.Texto).trimmed());
  c.CondicionIVACliente = texto("CONDICIONIVA").trimmed();

  if (estado.CondicionIVAEmpresa.trimmed().isEmpty())
    Rechaza(c, QStringLiteral("No se ha Informado la Condición de Iva de la empresa, no podrá continuar. Infórmela en la "
                              "configuración y vuelva a intentarlo!!!"));

  estado.mTCActual = tc;
  estado.mCpteActual = (texto("SUCURSAL") + texto("NUMERO") + texto("LETRA")).trimmed();
  c.ClasePrecio = helper::utiles().TextoAInteger(texto("CLASEPR").trimmed());
  c.ListaPrecio = helper::utiles().AjustaCodigo(texto("IdLista"), 4);

  if (estado.mRevalidando && !c.Campo.isEmpty() && kRequeridos.contains(c.Campo, Qt::CaseInsensitive) && c.Valor.isEmpty())
    Rechaza(c, QStringLiteral("Se debe informar el Campo: ") + c.Campo);

  if (QLineEdit* cuenta = ui::WidgetRegistry::of(&form).as<QLineEdit>(QStringLiteral("TXTFIELDS"), 0))
    estado.mCuentaValidada = cuenta->text();
}

// Until its rule lands, a grid box's text goes into its grid's current cell, as the editors and
// the quick-entry bar expect; any other field is accepted as it stands.
void Validacion::formaMinima(ContextoValidacion& c) {
  QLineEdit* control = &c.Texto;
  if (control == form.TxtAux1 || control == form.TxtAux2 || (form.FrmMarca && control == form.FrmMarca->TxtMarca_Cantidad))
    form.MSFlexGrid2.setText(rt::Trim(control->text()));
  else if (control == form.TxtEdit) form.MSFlexGrid1.setText(control->text());
  else if (control == form.txtEdit2) form.MSFlexGrid2.setText(control->text());
  else if (control == form.txtEdit3) form.MSFlexGrid3.setText(control->text());
}

void Validacion::marcaLinea(ContextoValidacion& c) {
  if (!esCampoDeLinea(c.Campo)) return;
  if (!(form.ChkCodigoBarra && form.ChkCodigoBarra->isChecked()) && !estado.mCargaAutomatica) return;
  ui::FlexGrid& g = form.MSFlexGrid2;
  if (g.Row() < 0 || g.Row() >= g.Rows() || g.Cols() < 2) return;
  g.setCellFontBold(true);
  // The operator is told in the box; a line that already holds its article keeps its
  // description (a refused quantity or unit does not overwrite it).
  if (!estado.mCargaAutomatica && !es(c.Campo, "IDARTICULO") &&
      !g.TextMatrix(g.Row(), common::ColArticulo::IdArticulo).trimmed().isEmpty())
    return;
  g.setTextMatrix(g.Row(), 1, c.Mensaje);
}

void Validacion::muestraRechazo(ContextoValidacion& c) {
  helper::progreso().Cierra();
  if (c.Mensaje.trimmed().isEmpty())
    c.Mensaje = QStringLiteral("Error en validacion del campo ") + c.Campo + QStringLiteral(" valor ") + c.Valor;
  marcaLinea(c);
  if (estado.mCargaAutomatica) return;
  helper::utiles().RelojArena(0);
  ui::MsgBox(c.Mensaje, ui::vbCritical + ui::vbOKOnly, QStringLiteral("Aviso al operador"));
}

int Validacion::reportaError(ContextoValidacion& c, const rt::RuntimeError& e, int botones) {
  helper::progreso().Cierra();
  if (c.Mensaje.trimmed().isEmpty() || estado.mCargaAutomatica)
    c.Mensaje = QStringLiteral("Error en validacion del campo ") + c.Campo + QStringLiteral(" valor ") + c.Valor;
  marcaLinea(c);
  if (estado.mCargaAutomatica) {
    // Nobody to ask: logged, and the field refused.
    QString proceso = QStringLiteral("CAMPO_VALIDA");
    common::RegistraError(QString(), proceso, e.number(), e.description());
    return 0;
  }
  helper::utiles().RelojArena(0);
  return gDB().TratamientoErrores(e, botones, QStringLiteral("CAMPO_VALIDA"));
}

void Validacion::AchicoCampoValida() {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  g.setTextMatrix(r, 69, g.TextMatrix(r, 5));
  g.setTextMatrix(r, 86, g.TextMatrix(r, 9));
  const QString maderera = data::Cfg(QStringLiteral("MADERERA")).trimmed();
  if (maderera.isEmpty() || es(maderera, "NO")) g.setTextMatrix(r, 14, g.TextMatrix(r, 5));
  g.setTextMatrix(r, 15, g.TextMatrix(r, 16));
}

}  // namespace voucher
