// The article code of an article line ("IDARTICULO"): the typed text resolved into an article,
// the checks of the article against the voucher, the line completed from the article master,
// and the tail that checks the base unit and the printed form's capacity. Also the line refresh
// and the voucher re-total step that the other line rules end with.
#include "voucher/validation/Validacion.h"

#include "articles/FrmArtAlta.h"
#include "accounting/ast.h"
#include "common/AccionesCpte.h"
#include "common/Codigos.h"
#include "common/Formato.h"
#include "common/Grillas.h"
#include "common/LineRecord.h"
#include "data/DB_Dll.h"
#include "data/LecturasDeAntemano.h"
#include "data/Session.h"
#include "lookup/ExisteArticulo.h"
#include "platform/db/Recordset.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/Conversions.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/FlexGridEditor.h"
#include "stock/Stock.h"
#include "totals/clsTotales.h"
#include "voucher/FrmMvVentas.h"
#include "voucher/pending/AplicacionPendientes.h"
#include "voucher/grids/Grillas.h"
#include "voucher/header/Cabecera.h"
#include "voucher/pricing/Precios.h"
#include "voucher/rules/Reglas.h"
#include "voucher/side/Laterales.h"
#include "voucher/types/Tipos.h"
#include "voucher/validation/AyudasLinea.h"
#include "voucher/validation/ContextoValidacion.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <utility>

using namespace data;

namespace voucher {

namespace col = common::ColArticulo;
using common::es;

void Validacion::ValidaArticulo(ContextoValidacion& c) {
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const QString tc = form.tipos().FNTC().trimmed();
  const bool maderera = Session::current().ModoMaderera;
  QString codigo = c.Valor;
  QString udBase, udCompra, lote;
  int32_t filaRepetida = 0;
  bool encontrado = false;

  if (codigo.trimmed().isEmpty()) {
    common::LimpiaFilaGrilla(g, r, 1);
  } else {
    encontrado = ResuelveArticulo(c, codigo, udBase, lote);
  }

  if (encontrado) {
    db::Recordset& rs = c.LrcsTemp;
    // First fills, before any check.
    udCompra = db::fieldText(rs, "UD_CPRA", db::Blanks::Kept, db::Absent::Empty);
    g.setTextMatrix(r, col::IdArticulo, codigo.trimmed());
    c.Texto.setText(codigo.trimmed());
    if (c.CantidadEsp != 0) form.reglas().EspecialPDV(c.CantidadEsp);
    if (c.PrecioEsp != rt::Money()) g.setTextMatrix(r, col::Importe, common::FmtMoneda(c.PrecioEsp, -1, false, 0));
    if (!lote.trimmed().isEmpty()) {
      g.setTextMatrix(r, col::AuxNroLote, QStringLiteral("|") + lote.trimmed() + QChar(255) + QStringLiteral("|"));
      g.setTextMatrix(r, col::AuxNroSerie, QStringLiteral("|1|"));
    }

    // Checks, the first that fails refuses.
    ChequeaArticulo(c, codigo, filaRepetida);

    CompletaLineaArticulo(c, codigo, udBase);
  }

  // Tail: after the completion, after an empty code, and after an unknown code while the whole
  // voucher is validated.
  if (lineas::marcada(form.chkDatosImg)) form.laterales().cargarArticulo(codigo, estado.mRevalidando);
  if (estado.MostrarStockenConsultas && !estado.mRevalidando) form.precios().ValidaStockDepositoFecha(g, false);
  if (!codigo.trimmed().isEmpty() && !estado.mRevalidando && maderera) form.reglas().CampoValida4(c.LrcsTemp);
  if (!estado.mRevalidando) {
    bool largo = false;
    if (es(tc, "NP") && estado.SoloNotasPedidoCD) {
      form.precios().CalculaLineaArticulo(largo, nullptr, QString());
      form.precios().CalculaMedidasLinea(largo);
      g.setTextMatrix(r, col::IdUnidadGrabada, g.TextMatrix(r, col::UD));
      g.setTextMatrix(r, col::UD, udCompra.isEmpty() ? g.TextMatrix(r, col::UD).trimmed() : udCompra.trimmed());
      form.precios().CalculaLineaArticulo(largo, nullptr, QString());
      form.precios().CalculaMedidasLinea(largo);
    } else if (g.TextMatrix(r, col::UD).trimmed().compare(udBase.trimmed(), Qt::CaseInsensitive) != 0) {
      if (stock::ObtieneIdUnidad(g.TextMatrix(r, col::IdArticulo).trimmed()).isEmpty())
        Rechaza(c, QStringLiteral("El Articulo Informado no Tiene Informada una Unidad Base"));
      form.precios().CalculaLineaArticulo(largo, nullptr, QString());
      form.precios().CalculaMedidasLinea(largo);
      g.setTextMatrix(r, col::IdUnidadGrabada, g.TextMatrix(r, col::UD));
    }
    AchicoCampoValida();
  }
  if (maderera && !estado.mRevalidando) form.grillas().UnificaLineaRepetida(codigo, static_cast<int16_t>(r));
  if (!LineasCaben(0)) {
    common::LimpiaFilaGrilla(g, r, 0);
    Rechaza(c, QStringLiteral("La Cantidad de Lineas del Comprobante Supera a las autorizadas desde la Asignación de Comprobantes"));
  }
  bool largo = false;
  form.precios().CalculaMedidasLinea(largo);
  RegistraAccionLinea();
}

// The typed code resolved into an article (c.LrcsTemp then holds its row): own code, barcode,
// or registered on the spot; an unknown code refuses, but while the whole voucher is validated.
bool Validacion::ResuelveArticulo(ContextoValidacion& c, QString& codigo, QString& udBase, QString& lote) {
  const QString tc = form.tipos().FNTC().trimmed();
  // Resolution. A code already tried is not tried again, so that a barcode fallback that
  // leads back to a code that cannot be resolved ends as not found.
  QStringList probados;
  for (;;) {
    probados << codigo.trimmed();
    bool barra = lineas::marcada(form.ChkCodigoBarra);
    QString descripcion;
    int16_t aviso = 0;
    if (lookup::ExisteArticulo(codigo, c.LrcsTemp, true, barra, descripcion, QString(), udBase, QString(), c.CantidadEsp,
                               c.PrecioEsp, lote, tc, aviso)) {
      // The own code as the line shows it; each lookup below fits it to its column.
      codigo = codigo.trimmed();
      return true;
    }
    probados << codigo.trimmed();
    db::Recordset rs;
    if (gDB().ExisteEnTabla(QStringLiteral("V_MA_ARTICULOS"), codigo, QStringLiteral("CODIGOBARRA"), &rs,
                            rt::Value(int32_t(8)), QString(), true)) {
      const QString propio = db::fieldText(rs, "IdArticulo", db::Blanks::Kept, db::Absent::Empty).trimmed();
      gDB().CierraRecordset(rs);
      if (!propio.isEmpty() && !probados.contains(propio, Qt::CaseInsensitive)) {
        codigo = propio;
        continue;
      }
    } else {
      gDB().CierraRecordset(rs);
    }
    if (estado.mRevalidando) return false;
    // A line entered in bulk opens no window: an unknown code is refused and marked.
    if (estado.mCargaAutomatica ||
        !es(gDB().Cfg(QStringLiteral("ArticulosPermitealtaAutomatica")).trimmed(), "SI"))
      Rechaza(c, QStringLiteral("Codigo Inexistente"));
    QLineEdit* lista = form.CampoCabecera(QStringLiteral("idlista"));
    articles::MuestraFrmArtAlta(false, codigo, lista ? lista->text() : QString());
    const articles::EstadoArtAlta& alta = articles::estadoArtAlta();
    const bool aceptado = alta.pAceptar;
    const QString nuevo = alta.CodArtNuevo;
    articles::FrmArtAlta::Descarga();
    if (aceptado && !nuevo.trimmed().isEmpty() && !probados.contains(nuevo.trimmed(), Qt::CaseInsensitive)) {
      codigo = nuevo;
      continue;
    }
    if (form.TxtAux1 && form.TxtAux1->isVisible()) form.cabecera().TxtAux1_GotFocus();
    // The refused code leaves the line: the next code is typed into an empty cell, and the next
    // voucher does not find it there.
    const QString rechazado = codigo;
    c.Texto.clear();
    if (&c.Texto == form.txtEdit2) form.MSFlexGrid2.setTextMatrix(form.MSFlexGrid2.Row(), common::ColArticulo::IdArticulo, QString());
    Rechaza(c, QStringLiteral("No existe el codigo de Articulo (") + rechazado + QStringLiteral(") "));
  }
}

// The found article against the voucher: the first check that fails refuses.
void Validacion::ChequeaArticulo(ContextoValidacion& c, QString& codigo, int32_t& filaRepetida) {
  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  const QString tc = form.tipos().FNTC().trimmed();
  db::Recordset& rs = c.LrcsTemp;
  const bool cuentaYOrden = form.CmbTC && form.CmbTC->currentText().contains(QStringLiteral("Factura por Cuenta y Orden"));
  const QString destino = estado.gUnegocioDestino.trimmed();
  const bool transferencia =
      (es(destino, "cd") || es(destino, "cd1") || es(destino, "MM")) && estado.RemitoTransferencia;
  QString mensaje;
  if (!cuentaYOrden && !transferencia && !form.precios().ValidaArticuloEnLista(codigo, mensaje)) Rechaza(c, mensaje);
  if (c.FacturacionRemitos && estado.CargandoPendientes &&
      !form.pendientes().ValidaArticulosRemito(codigo, c.AP_SucNroLetra, mensaje))
    Rechaza(c, mensaje);
  if (!estado.mRevalidando &&
      ((es(tc, "RM") && lineas::tipoOrigen(form).isEmpty()) || (es(tc, "NP") && estado.FacturaNPPreparadas)) &&
      form.mCmnCptes.ArticuloRepetido(g, codigo, r, filaRepetida))
    Rechaza(c, QStringLiteral("No Puede Repetir el codigo de Articulo (") + codigo +
                   QStringLiteral(") en el mismo comprobante Para permitir grabar articulos repetidos en el mismo "
                                  "comprobante, debera habilitarlo desde Configuracion - Ventas - Facturacion -> Facturar "
                                  "Solamente NP Preparadas (desmarcar)"));
  if (c.FacturacionPedidos && estado.CargandoPendientes) {
    const auto texto = [this](const char* n) {
      QLineEdit* b = form.CampoCabecera(QLatin1String(n));
      return b ? b->text() : QString();
    };
    if (!form.cabecera().ValidaArticuloEnPedido(codigo, texto("AP_SUCURSAL"), texto("AP_NUMERO"), texto("AP_LETRA")))
      Rechaza(c, QStringLiteral("El codigo ") + codigo + QStringLiteral("No se encuentra en el remito original"));
  }
  if (common::TextoABooleano(db::fieldText(rs, "suspendido", db::Blanks::Kept, db::Absent::Empty), true) &&
      !(u.TextoACurrency(g.TextMatrix(r, col::Cant)) == rt::Money() && estado.mRevalidando))
    Rechaza(c, QStringLiteral("El Código ") + codigo +
                   QStringLiteral(" Informado se encuentra suspendido, para utilizarlo debe habilitarlo desde Maestro de Articulos"));
  if (estado.ModoComodato && !common::TextoABooleano(db::fieldText(rs, "EnComodato", db::Blanks::Kept, db::Absent::Empty), true))
    Rechaza(c, QStringLiteral("El Código  ") + codigo + QStringLiteral("  Informado no se encuenta en Comodato") +
                   QStringLiteral("\r\n") + QStringLiteral("Solo se permiten cargar Artículos en Comodato"));
  const QString proveedor = db::fieldText(rs, "CuentaProveedor", db::Blanks::Kept, db::Absent::Empty).trimmed();
  if (es(tc, "NP") && estado.SoloNotasPedidoCD && !proveedor.isEmpty()) {
    const QString local = gDB().DatosTabla(QStringLiteral("ma_cuentasadic"), proveedor, QStringLiteral("ProveedorLocal"),
                                           QStringLiteral("codigo"), rt::Value(int32_t(8)), QString(), true);
    if (common::TextoABooleano(local, true))
      Rechaza(c, QStringLiteral("El Proveedor del articulo  ") + codigo + QStringLiteral("  es un Proveedor Local"));
  }
  form.reglas().CampoValida6(rs, c.Mensaje, codigo, filaRepetida);
  if (estado.mErrorValidacion) Rechaza(c, c.Mensaje);
}

bool Validacion::LineasCaben(int Agregar) {
  if (form.CmbTC && form.CmbTC->currentText().contains(QStringLiteral("Factura por Cuenta y Orden"))) return true;
  QLineEdit* letra = form.CampoCabecera(QStringLiteral("LETRA"));
  const QString tc = form.tipos().FNTC(), l = letra ? letra->text().trimmed() : QString();
  // The capacity is read once per voucher for each type and letter (as the cell editor keeps it);
  // only a read that succeeded is kept.
  EstadoGrillas::CapacidadLineas& cap = estado.mCapacidadLineas;
  const bool conocida = estado.mLineasAnteriores == 0 && cap.leida && cap.TC == tc && cap.Letra == l;
  int cantidad = conocida ? cap.CantLineas : 0, usadas = 0;
  form.mCmnCptes.CapacidadLeida = false;
  const bool caben =
      form.grillas().ValidaCantidadLineasCpte(tc, l, cantidad, usadas, Agregar, conocida ? -1 : estado.mLineasAnteriores);
  if (!conocida && estado.mLineasAnteriores == 0 && !form.mCmnCptes.esElectronica && form.mCmnCptes.CapacidadLeida)
    cap = {tc, l, cantidad, true};
  return caben;
}

void Validacion::CompletaLineaArticulo(ContextoValidacion& c, QString& Codigo, const QString& UdBase) {
  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  db::Recordset& rs = c.LrcsTemp;
  const QString tc = form.tipos().FNTC().trimmed();
  const auto celda = [&](int k) { return g.TextMatrix(r, k); };
  const auto pon = [&](int k, const QString& t) { g.setTextMatrix(r, k, t); };
  const auto cabecera = [this](const char* n) {
    QLineEdit* b = form.CampoCabecera(QLatin1String(n));
    return b ? b->text() : QString();
  };
  // An empty header deposit takes the configured default deposit.
  const auto deposito = [&] {
    QString d = cabecera("IdDeposito").trimmed();
    if (d.isEmpty()) d = gDB().Cfg(QStringLiteral("DEPOSITODEFAULT")).trimmed();
    return d;
  };

  if (!estado.PideDepositoEnCptes) pon(col::Dep, deposito());
  double tasa = u.TextoADouble(db::fieldText(rs, "TasaIVA", db::Blanks::Kept, db::Absent::Empty));
  if (es(estado.CondicionIVAEmpresa.trimmed(), "5") || tasa == 0) tasa = estado.PIVA;
  if (!estado.DivisionPedidoEnCurso) {
    if (!(es(tc, "NCFP") && es(lineas::tipoOrigen(form), "FP"))) pon(col::IVA, rt::CStr(rt::Value(tasa)));
    if (es(tc, "FP") && !estado.RobaIvaProforma) pon(col::IVA, QStringLiteral("0"));
  }
  form.precios().AsignaIvaProformaEspecial(static_cast<int16_t>(r), db::fieldText(rs, "Descripabrev", db::Blanks::Kept, db::Absent::Empty));
  form.precios().ExentoPorLey(static_cast<int16_t>(r), db::fieldText(rs, "procedencia", db::Blanks::Kept, db::Absent::Empty), c.CondicionIVACliente);
  const QString condicion = cabecera("CondicionIva").trimmed();
  if (condicion == QLatin1String("2") || condicion == QLatin1String("6")) {
    const rt::Money tasaArticulo = u.TextoACurrency(db::fieldText(rs, "TasaIVA", db::Blanks::Kept, db::Absent::Empty));
    pon(col::RecargoIVANoInscripto, rt::CStr(rt::Value(tasaArticulo == rt::Money() ? estado.PIVA / 2 : tasaArticulo.toDouble() / 2)));
  } else {
    pon(col::RecargoIVANoInscripto, QStringLiteral("0"));
  }
  pon(col::AuxCodigoPercepcion, db::fieldText(rs, "IdPercepcion", db::Blanks::Kept, db::Absent::Empty));
  // Read again below, after the rules that complete the line, unless the voucher is revalidated.
  QString descripcion = estado.mRevalidando ? db::fieldText(rs, "Descripcion", db::Blanks::Kept, db::Absent::Empty) : QString();

  if (!estado.mRevalidando) {
    if (estado.DescuentoRecAuto) form.reglas().establecerDescuento(Codigo);
    form.precios().AchicoCampoValida1(rs, UdBase);
    form.grillas().MuestraMarca();
    descripcion = db::fieldText(rs, "Descripcion", db::Blanks::Kept, db::Absent::Empty).trimmed();
    if (estado.UsaTipoArtEnDescripcionDeArt) descripcion += QStringLiteral(" (") + celda(col::Marca).trimmed() + QStringLiteral(")");
    if (estado.UsaPresentacionEnDescripcionDeArt) descripcion += QStringLiteral(" ") + celda(col::Presentacion).trimmed();
    pon(col::Descripcion, descripcion.trimmed());
    form.reglas().AsignaRSArtic(rs, estado.CondicionIVAEmpresa);
    if (celda(col::Cant).trimmed().isEmpty()) pon(col::Cant, QStringLiteral("1"));

    // Every equivalence of the article in one read: this pair and the base-unit conversions of
    // the code and of the quantity are then answered from it.
    stock::LeeEquivalencias({Codigo});
    const QString udStock = db::fieldText(rs, "UD_STOCK", db::Blanks::Kept, db::Absent::Empty);
    if (celda(col::PIDEEQUIVALENCIA) != QLatin1String("-1") && stock::SinEquivalenciaEnPasada(Codigo, udStock, celda(col::UD))) {
      pon(col::UDEquiv, celda(col::UD));
      pon(col::CantEquiv, celda(col::Cant));
    } else if (celda(col::PIDEEQUIVALENCIA) != QLatin1String("-1")) {
      DB_Dll& base = gDB();
      QString sql = QStringLiteral("SELECT * FROM s_ta_equiv with(nolock) WHERE idarticulo = ") +
                    base.SQLValue(rt::Value(u.AjustaCodigo(Codigo, 25)), QStringLiteral("'")) +
                    QStringLiteral(" AND idunidad = ") +
                    base.SQLValue(rt::Value(u.AjustaCodigo(db::fieldText(rs, "UD_STOCK", db::Blanks::Kept, db::Absent::Empty), 4)), QStringLiteral("'")) +
                    QStringLiteral(" AND idunidad_equiv = ") +
                    base.SQLValue(rt::Value(u.AjustaCodigo(celda(col::UD), 4)), QStringLiteral("'"));
      db::Recordset eq;
      if (!data::LecturasDeAntemano::abre(sql, eq))
        base.AbrirRecordset(sql, eq, nullptr, db::adOpenForwardOnly, db::adLockReadOnly, -1, true);
      if (eq.State() != 0 && !eq.EOF()) {
        const double coeficiente = u.TextoADouble(db::fieldText(eq, "Coeficiente", db::Blanks::Kept, db::Absent::Empty));
        pon(col::UDEquiv, db::fieldText(eq, "IdUnidad", db::Blanks::Kept, db::Absent::Empty).trimmed());
        pon(col::CantEquiv, rt::CStr(rt::Value(coeficiente * u.TextoADouble(celda(col::Cant)))));
        estado.CoefEquivalencia = rt::Money::fromDouble(coeficiente);
      } else {
        pon(col::UDEquiv, celda(col::UD));
        pon(col::CantEquiv, celda(col::Cant));
      }
      base.CierraRecordset(eq);
    }
    if (celda(col::Dep).trimmed().isEmpty()) pon(col::Dep, deposito());
    if (!celda(col::Lista).trimmed().isEmpty()) c.ListaPrecio = u.AjustaCodigo(celda(col::Lista), 4);
    form.Totales().gDevolucionProveedor = estado.DevolucionProveedores;
    c.Espesor = u.TextoASingle(celda(col::Espesor));
    c.Ancho = u.TextoACurrency(celda(col::Ancho));
    c.ColorDefault = celda(col::ColorDefault);
    c.SexoDefault = celda(col::SexoDefault);
    form.reglas().VerPrecioEsp(c.PrecioEsp, c.ListaPrecio, Codigo, c.ListaConIVA, c.PrecioConIVA, c.ImporteSinIVA, c.PrecioCal,
                               c.CantidadEsp, c.ClasePrecio, c.Espesor, c.Ancho, c.ColorDefault, c.SexoDefault, &rs);
    if (c.PrecioEsp != rt::Money()) {
      form.reglas().ValidaPrecioEsp(c.PrecioEsp, c.PrecioConIVA, c.ImporteSinIVA, c.CantidadEsp, c.CondicionIVACliente,
                                    c.PrecioCal);
      RefrescaLineaArticulo(c);
    } else {
      form.precios().AchicoCampoValida3(c.ImporteSinIVA, c.PrecioConIVA, c.ListaConIVA);
    }
  }

  const QString propio = celda(col::IdArticulo).trimmed();
  if (Session::current().ModoMaderera && propio != QLatin1String("*") && propio != QLatin1String("**") &&
      propio != QLatin1String("***") && celda(col::PideMedidas) == QLatin1String("1") && estado.UsaTipoArtEnDescripcionDeArt) {
    const QString pulgada = QStringLiteral("\"");
    pon(col::Descripcion, descripcion.trimmed() + QStringLiteral(" ") + celda(col::Espesor).trimmed() + pulgada +
                              QStringLiteral("x") + celda(col::Ancho).trimmed() + pulgada);
  }

  if (!estado.mRevalidando) {
    stock::ConvierteGrillaUnidadBase(g);
    double stock = 0;
    if (!estado.mCargaAutomatica && !estado.EsModoTrabajoTPV)
      stock::ControlStock(celda(col::Dep).trimmed(), Codigo.trimmed(), celda(col::IdUnidadBase).trimmed(), stock);
    pon(col::AuxStockDisponible, rt::CStr(rt::Value(stock)));
    form.mCmnCptes.MuestraDetalleArticulos(&g, form.StatB, 4);
    QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
    form.Totales().TotalizaLineaArticulos(g, r, letra, Codigo, false, false, lineas::marcada(form.ChkInsumosExentos), true, tc,
                                          estado.RobaIvaProforma);
  }
}

void Validacion::RefrescaLineaArticulo(ContextoValidacion& c) {
  helper::ClsUtiles& u = helper::utiles();
  ui::FlexGrid& g = form.MSFlexGrid2;
  const int r = g.Row();
  if (u.TextoACurrency(g.TextMatrix(r, col::Impuestos)) > rt::Money() && estado.PreciosFinales) {
    if (!estado.mRevalidando) {
      bool largo = false;
      form.precios().CalculaLineaArticulo(largo, nullptr, QString());
    }
    return;
  }
  const QString exento = g.TextMatrix(r, col::AuxEsExento);
  if (!c.SinIncluirIVA) c.SinIncluirIVA = exento == QLatin1String("1") || exento == QLatin1String("-1");
  form.precios().AchicoCampoValida2(c.SinIncluirIVA, c.Campo, c.PrecioEsp, c.CondicionIVACliente);
  QString letra = accounting::ObtieneLetraComprobante(estado.CondicionIVAEmpresa, c.CondicionIVACliente);
  form.Totales().TotalizaLineaArticulos(g, r, letra, g.TextMatrix(r, col::IdArticulo), false, false,
                                        lineas::marcada(form.ChkInsumosExentos), true, form.tipos().FNTC(), estado.RobaIvaProforma);
  RetotalizaComprobante();
  form.precios().AnalizaPrecioForzado(c.Mensaje);
  if (!c.Mensaje.trimmed().isEmpty()) Rechaza(c, c.Mensaje);
}

void Validacion::RegistraAccionLinea() {
  if (estado.mTotalAlFinal) {
    estado.mAccionAlFinal = true;
    return;
  }
  const QString texto = rt::CStr(rt::Value(form.Totales().mTotal));
  const QString& entrada = common::FilaEntradaActual().FechaHora;
  if (estado.mAccionesEnEspera > 0 && !entrada.isEmpty()) {
    estado.mAccionEnEspera = {true, texto, entrada};
    return;
  }
  common::RegistraAccionCpte(estado.mTCActual, estado.mCpteActual, texto, false, false);
}

Validacion::EsperaAcciones::EsperaAcciones(Validacion& v) : v_(v) { ++v_.estado.mAccionesEnEspera; }

Validacion::EsperaAcciones::~EsperaAcciones() {
  FormState& e = v_.estado;
  if (--e.mAccionesEnEspera > 0 || !e.mAccionEnEspera.pendiente) return;
  const FormState::AccionEnEspera accion = std::exchange(e.mAccionEnEspera, {});
  // A voucher closed or started again meanwhile has no entry row for this total.
  if (common::FilaEntradaActual().FechaHora != accion.fechaHoraEntrada) return;
  common::RegistraAccionCpte(e.mTCActual, e.mCpteActual, accion.texto, false, false);
}

void Validacion::RetotalizaComprobante() {
  if (estado.mTotalAlFinal) return;
  const auto texto = [this](const char* n) {
    QLineEdit* b = form.CampoCabecera(QLatin1String(n));
    return b ? b->text() : QString();
  };
  // In the voucher totalling an exemption box counts unless it is cleared.
  const auto exime = [](const QCheckBox* b) { return b && b->checkState() != Qt::Unchecked; };
  const rt::Money total = form.Totales().ObtieneImporte(
      &form.MSFlexGrid1, &form.MSFlexGrid2, &form.MSFlexGrid3, texto("CONDICIONIVA"), texto("LETRA"), texto("RETIBR_IDRetencion"),
      texto("RETIVA_IDRetencion"), exime(form.ChkServiciosExentos), exime(form.ChkInsumosExentos), exime(form.ChkOtrosExentos));
  form.grillas().MuestraImporte(rt::CStr(rt::Value(total)), QString());
}

}  // namespace voucher
