#include "platform/ui/FrmMenus.h"

#include "platform/runtime/Conversions.h"
#include "platform/ui/DialogService.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QPointer>


namespace ui {

namespace {

enum Tipo { kPopup, kItem, kNada, kConserva, kSep, kSub, kFin, kArrCaption, kArrTag };
enum Marca { kOculta = 1, kMarca = 2, kMarcado = 4, kInvisible = 8 };

struct Fila {
  Tipo tipo;
  const char* nombre;
  const char* caption;
  const char* palabra;  // kItem: the keyword ("" empties PRespuesta)
  int marcas;
};

constexpr Fila P(const char* n, const char* c) { return {kPopup, n, c, nullptr, 0}; }
constexpr Fila I(const char* n, const char* c, const char* p, int m = 0) { return {kItem, n, c, p, m}; }
constexpr Fila N(const char* n, const char* c) { return {kNada, n, c, nullptr, 0}; }  // no action
constexpr Fila K(const char* n, const char* c) { return {kConserva, n, c, nullptr, kOculta}; }
constexpr Fila S(int m = 0, const char* n = "") { return {kSep, n, "", nullptr, m}; }
constexpr Fila B(const char* n, const char* c) { return {kSub, n, c, nullptr, 0}; }
constexpr Fila E() { return {kFin, "", "", nullptr, 0}; }
constexpr Fila AC(const char* n, const char* c, int m = 0) { return {kArrCaption, n, c, nullptr, m}; }
constexpr Fila AT(const char* n, const char* c) { return {kArrTag, n, c, nullptr, 0}; }

// The popups in the order of the design; the keyword each item leaves in PRespuesta.
const Fila kDiseno[] = {
    P("mnu_Emergente", "Emergente"),
    I("MNU_Emergente_Eliminar", "Eliminar", "Eliminar", kOculta), S(),
    I("MNU_Emergente_Ejecutar", "Ejecutar", "Ejecutar", kOculta), S(),
    I("MNU_Emergente_Cancelar", "Cancelar", "", kOculta),

    P("MNU_EmergenteII", "EmergenteII"),
    I("MNU_EmergenteII_Consultar", "Consultar - Visualizar", "Consultar", kOculta), S(),
    I("MNU_EmergenteII_Reimprimir", "Reimprimir", "Reimprimir", kOculta), S(),
    K("MNU_EmergenteII_Cancelar", "Cancelar"),

    P("MNU_EmergenteIII", "EmergenteIII"),
    AC("MNU_EmergenteIII_Tecnicos", "(Tecnico)", kOculta), S(),
    I("MNU_EmergenteIII_Cancelar", "Cancelar", "", kOculta),

    P("MNU_EmergenteIV", "EmergenteIV"),
    I("MNU_EmergenteIV_Editar", "&Editar Solicitud", "EditarSolicitud"), S(),
    N("MNU_EmergenteIV_Cancelar", "&Cancelar"),

    P("MNU_EmergenteV", "EmergenteV"),
    I("Mnu_EmergenteV_Citar", "&Citar", "Citar"), S(),
    I("Mnu_EmergenteV_SeleccionarTodo", "&Seleccionar Todo", "seleccionar_todas"),
    I("Mnu_EmergenteV_QuitarTodo", "&Quitar Todo", "deseleccionar_todas"), S(),
    I("Mnu_EmergenteV_EditarPostulante", "&Editar Ficha del Postulante", "Editar_Postulante"), S(),
    I("Mnu_EmergenteV_EliminarBusqueda", "Eliminar Resultado Busqueda", "EliminarResultadoBusqueda"), S(),
    I("Mnu_EmergenteV_Cancelar", "&Cancelar", ""),

    P("MNU_EmergenteVI", "EmergenteVI"),
    I("MNU_EmergenteVIAprobar", "Aprobar", "Aprobar", kMarca | kMarcado),
    I("MNU_CitarEvaluar", "Citar para &Evaluación", "CitarEvaluar"), S(),
    I("MNU_EmergenteVIAnulBActual", "Anular para la Búsqueda Actual", "AnularActual"),
    I("MNU_EmergenteVIAnulTodaslasB", "Anular para Todas las Búsquedas", "AnularTodas"), S(),
    I("MNU_EmergenteVIEditaPostulante", "Editar la Ficha del Postulante", "EditaFichaPostulante"), S(),
    N("MNU_EmergenteVICAncelar", "Cancelar"),

    P("MNU_EmergenteVII", "EmergenteVII"),
    I("MNU_EmergenteVII_Presentar", "Presentar al Cliente", "PresentarAlCliente"),
    I("MNU_EmergenteVII_Contratar", "Contratar", "Contratar", kMarca | kMarcado), S(),
    I("MNU_EmergenteVIIDescartarEsta", "Descartar para esta Búsqueda", "AnularActual"),
    I("MNU_EmergenteVIIDescartarTodas", "Descartar para Todas las Búsquedas", "AnularTodas"), S(),
    I("MNU_EmergenteVIIVerEntrevistas", "Ver Entrevistas", "VerEntrevistas"),
    I("MNU_EmergenteVIIVerEvaluaciones", "Ver Evaluaciones", "VerEvaluaciones"),
    I("MNU_VerEntrevistasEvaluaciones", "Ver Entrevistas y Evaluaciones", "VerEntrevistasEvaluaciones"), S(),
    N("MNU_EmergenteVCancelar", "Cancelar"),

    P("MNU_EmergenteVIII", "EmergenteVIII"),
    I("MNU_EmergenteVIIIBuscar", "Buscar el Archivo", "Buscar"), S(),
    I("MNU_EmergenteVIIIAbrirArchivo", "Abrir el Archivo", "Abrir"), S(),
    I("MNU_EmergenteVIIICancelar", "Cancelar", ""),

    P("MNU_EmergenteIX", "EmergenteIX"),
    I("MNU_EmergenteIX_EliminarEntrevista", "Eliminar Entrevista", "EliminarEntrevista"),
    I("MNU_EmergenteIX_EliminarEvaluacion", "Eliminar Evaluación", "EliminarEvaluacion"), S(),
    I("MNU_EmergenteIX_Cancelar", "Cancelar", ""),

    P("mnu_EmergenteX", "EmergenteX"),
    I("MNU_EmergenteX_Eliminar", "Eliminar", "Eliminar"), S(),
    N("MNU_EmergenteX_Cancelar", "Cancelar"),

    P("MNU_EmergenteXI", "EmergenteXI"),
    B("MNU_EmergenteXIEliminarMenu", "Eliminar Menu"), AT("MNU_EmergenteXIMenu", "(Menu)"), E(), S(),
    I("MNU_EmergenteXI_EliminarTodos", "Eliminar todos los menús", "EliminarTodos"), S(),
    I("MNU_EmergenteXICancelar", "Cancelar", ""),

    P("MNU_EmergenteXII", "EmergenteXII"),
    I("EmergenteXII_EditarOrden", "Editar Orden", "EditarOrden"),
    I("EmergenteXII_FinalizarOrden", "Finalizar Orden", "FinalizarOrden"), S(),
    I("EmergenteXII_NuevaOrden", "Nueva Orden", "NuevaOrden"),
    I("EmergenteXII_CargarTareaDiaria", "Cargar Tarea", "CargarTareasDiarias"), S(),
    I("EmergenteXII_CambiarFechas", "Cambiar Fechas  Cronograma", "CambiarFechas"),
    I("EmergenteXII_CambiarCronograma", "Cambiar Cronograma ", "CambiarCronograma"),
    I("EmergenteXII_CambiarOrigen", "Cambiar Comprobante Origen", "CambiarOrigen"), S(),
    I("EmergenteXII_CambiarEstado", "Cambiar Estado", "CambiarEstado"),
    I("EmergenteXII_HistorialEstados", "Ver Historial Estados", "HistorialEstados"), S(),
    I("EmergenteXII_Eliminar", "Eliminar Ordenes Seleccionadas ", "EliminarOrdenes"), S(),
    I("EmergenteXII_SeleccionarTodas", "Seleccionar Todas", "SeleccionarTodas"), S(),
    I("EmergenteXII_Cancelar", "Cancelar", ""),

    P("MNU_EmergenteXIII", "EmergenteXIII"),
    B("Mnu_Campos", "Campos"), AT("Mnu_Campo", "..."), E(),
    B("MNU_Operadores", "Operadores"), AT("MNU_Operador", "..."), E(),
    B("MNU_OperadoresLogicos", "Operadores Lógicos"), AT("MNU_OperadorLogico", "..."), E(), S(),
    I("MNU_EmergenteXIII_Cancelar", "Cancelar", ""),

    P("MNU_EmergenteXIV", "EmergenteXIV"),
    I("MNU_EmergenteXIV_Agenda", "Abrir Agenda", "Agenda"),
    I("MNU_EmergenteXIV_Sistema", "Información del Sistema", "Sistema"),
    I("MNU_EmergenteXIV_Red", "Nuevo PDV", "Red"),
    I("MNU_EmergenteXIV_KelvaroUpdate", "Kelvaro Update", "KelvaroUpdate"),
    I("MNU_EmergenteXIV_Apagar", "Apagar el Monitor", "Apagar"), S(),
    N("MNU_EmergenteXIV_Cancelar", "Cancelar"),

    P("MNU_EmergenteXV", "EmergenteXV"),
    B("Vistas", "Vistas"),
    I("MNU_View_Icono", "Icono", "Iconos"),
    I("MNU_View_Icono_Pequeno", "Iconos Pequeños", "IconosPequeños"),
    I("MNU_View_Lista", "Lista", "Lista"),
    I("MNU_View_Reporte", "Reporte", "Reporte"), E(),

    P("MNU_Emergente_XVI", "Emergente_XVI"),
    I("MNU_InsertaVentanaPersonalizada", "Insertar Nueva Ventana Personalizada", "Insertar"), S(),
    B("MNU_EliminaVentanaPersonalizada", "Eliminar Ventana Personalizada"),
    AT("MNU_VentanaPersonalizada", "(Vacio...)"), E(),
    I("MNU_EmergenteXVI_Cancelar", "Cancelar", ""),

    P("MNU_Emergente_XV", "Emergente_XV"),
    I("MNU_Emergente_XV_VerDetalle", "Ver Detalle", "VerDetalle"), S(kInvisible),
    I("MNU_Emergente_XV_VerAsiento", "Ver Asiento", "VerAsiento", kInvisible), S(),
    I("MNU_Emergente_XV_Cancelar", "Cancelar", ""),

    P("MNU_EmergenteXViIIi", "EmergenteXVIII"),
    I("MNU_EmergenteXViII_LetraDefault", "Establecer como Predeterminada", "EstablecerDefault"), S(),
    N("EmergenteXVIiI_Cancelar", "Cancelar"),

    P("MNU_EmergenteXXV", "EmergenteXXV"),
    I("MNU_EmergenteXXV_Depositar", "Depositar Cheques", "Depositar"), S(),
    I("MNU_EmergenteXXV_Cancelar", "Cancelar", ""),

    P("MNU_EmergenteXXVI", "EmergenteXXVI"),
    I("MNU_EmergenteXXVI_Editar", "Editar", "Editar"), S(),
    I("MNU_EmergenteXXVI_Cancelar", "Cancelar", "Cancelar"),

    P("MNU_EmergenteXXVIII", "EmergenteXXVIII"),
    I("MNU_EmergenteXXVIICambiaImporte", "Aplicar", "CambiarImporte"), S(),
    I("MNU_EmergenteXXVIICancelar", "Cancelar", ""),

    P("MNU_EmergenteXXIX", "EmergenteXXIX"),
    I("MNU_EmergenteXXIXReimprimir", "Reimprimir", "Reimprimir"),
    I("MNU_EmergenteXXIXEditarParte", "Ver Parte de Consumo", "EditarParte"), S(),
    I("MNU_EmergenteXXIXCancelar", "Cancelar", ""),

    P("mnu_EmergenteXXXI", "EmergenteXXXI"),
    N("MNU_EmergenteXXXIAsiento", "&Ver Asiento"),
    N("MNU_EmergenteXXXIRechazar", "&Rechazar"), S(),
    N("MNU_EmergenteXXXICancelar", "&Cancelar"),

    P("mnu_EmergenteXXX", "EmergenteXXX"),
    I("MNU_EmergenteXXX_NoInformado", "Cambiar Importe", "cambiar"), S(),
    N("MNU_EmergenteXXX_Cancelar", "Cancelar"),

    P("mnu_emergenteXXXII", "EmergenteXXXII"),
    I("mnu_emergenteXXXII_Finalizar", "&Finalizar Nota de Pedido", "NP_Finalizar"),
    I("mnu_emergenteXXXII_Nueva", "&Nueva Nota de Pedido", "NP_Nueva"), S(),
    I("mnu_emergenteXXXII_Cancelar", "&Cancelar", "NP_Cancelar"),

    P("mnu_emergenteXXXIII", "EmergenteXXXIII"),
    I("mnu_emergenteXXXIII_Finalizar", "&Finalizar Tarea (Completada)", "FinalizarTarea"),
    I("mnu_emergenteXXXIII_Insertar", "&Insertar Tarea", "Insertar"),
    I("mnu_emergenteXXXIII_Editar", "&Editar Tarea Original", "Editar"),
    I("mnu_emergenteXXXIII_Usuario", "Cambiar &Técnico", "CambiaTecnico"),
    I("mnu_emergenteXXXIII_Imprimir", "&Imprimir Tarea", "Imprimir"), S(),
    I("Mnu_emergenteXXXIII_Cargar", "Cargar &Tarea", "CargarTareasDiarias"), S(),
    I("mnu_emergenteXXXIII_CambiarEstado", " Cambiar Estado", "CambiarEstado"),
    I("mnu_emergenteXXXIII_VerHistorial", "Ver Historial", "HistorialEstados"), S(),
    N("mnu_emergenteXXXIII_Cancelar", "&Cancelar"),

    P("mnu_EmergenteXXXIV", "EmergenteXXXIV"),
    I("mnu_EmergenteXXXIV_ArtSustituto", "&Cargar Artículo Sustituto", "ArtSustituto"), S(),
    I("mnu_EmergenteXXXIV_Cancelar", "Cancelar", ""),

    P("mnu_EmergenteXXXIIV", "EmergenteXXXIIV"),
    I("mnu_EmergenteXXXIIV_Nuevo", "&Nueva Novedad", "Nuevo"),
    I("mnu_EmergenteXXXIIV_Edit", "&Editar Novedad", "Edit"), S(),
    I("mnu_EmergenteXXXIIV_ConvertirTarea", "&Convertir en Tarea", "ConvertirTarea"), S(),
    I("mnu_EmergenteXXXIIV_Cancelar", "&Cancelar", ""),

    P("mnu_EmergenteZ1", "EmergenteZ1"),
    I("mnu_EmergenteZ1_MarcarSel", "&Marcar los registros seleccionados", "MarCarSel"), S(),
    I("mnu_EmergenteZ1_QuitarSel", "&Quitar de la conciliacion los registros seleccionados", "QuitarSel"), S(),
    I("mnu_EmergenteZ1_VerAsiento", "&Ver detalle del Comprobante", "VerComprobante"), S(),
    I("mnu_EmergenteZ1_Cancelar", "&Cancelar", "Cancelar"),

    P("mnuBruneoI", "EmergenteBruneoI"),
    I("mnu_BruneoCopiarA", "Copiar Recibo a ...", "CopiarA"),
    I("mnu_BruneoICancelar", "Cancelar", "Cancelar"),

    P("mnuEmergenteConcBancarias", "EmergenteConcBancarias"),
    I("mnuConcCargarAsiento", "&Cargar Asiento", "Cargar"),
    I("mnuConcVerAsiento", "&Ver Asiento", "VerAsiento"),
    I("mnuConcExportar", "&Exportar Grilla", "Exportar"),
    I("mnuConcEliminar", "Eliminar de Conciliación", "Eliminar"),
    I("mnu_ConcCancelar", "Cancelar", ""),

    P("mnuVelmo", "EmergenteVelmo"),
    I("mnu_ImprimirComanda", "Imprimir Comanda", "ImprimirComanda"),
    I("mnuCerrarMesa", "Cerrar Mesa", "Cerrar"),
    I("mnu_CobrarMesa", "Cobrar Mesa", "Cobrar"),
    I("mnu_Reservar", "Reservar Mesa", "Reservar"),
    I("mnu_CancelarReservar", "Cancelar Reserva", "CancelarReserva"),
    I("mnu_UnificarMesa", "Unificar Mesa", "Unificar"),
    I("mnu_CambiarMesa", "Cambiar Mesa", "CambiarMesa"), S(0, "mnuSepVelmo"),
    I("mnuCancelar", "Cancelar", ""),

    P("mnu_Reparto", "EmergenteReparto"),
    I("mnu_RepartoModificarNP", "Modificar Pedido", "Modificar"),
    I("mnu_RepartoAnularNP", "Anular Comprobante", "Anular"),
    I("mnu_RepartoGenerarRM", "Generar Remito", "GenerarRM"),
    I("mnu_RepartoCancelar", "Cancelar", ""),

    P("MNU_CRM", "MNU_CRM"),
    I("MNU_CRM_Reimpresion", "Reimprimir Comprobante por Pantalla", "Reimpresion"),
    I("MNU_CRM_Cancelar_Click", "Cancelar", ""),

    P("MENU_EMERGENTE_CONSULTA_SALDOS", "EMERGENTE_CONSULTA_SALDOS"),
    I("MENU_EMERGENTE_CONSULTA_SALDOS_DETALLE_CPTES", "Detalle de Comprobantes Pendientes", "ACCESO_A_COMPROBANTES"),
    I("MENU_EMERGENTE_CONSULTA_CTACTE", "Reporte Cuenta Corriente", "MENU_EMERGENTE_CONSULTA_CTACTE"),
    I("MENU_EMERGENTE_CONSULTA_CTACTERES", "Reporte Cuenta Corriente Resumido", "MENU_EMERGENTE_CONSULTA_CTACTERES"),
    I("MENU_EMERGENTE_CONSULTA_CH_CARTERA", "Consulta Cheques en Cartera", "ACCESO_A_CHEQUES_EN_CARTERA"), S(),
    I("MENU_EMERGENTE_CONSULTA_SALDOS_COBRANAS", "Ingresar Cobranzas", "ACCESO_A_PAGOS_COBRANZAS"), S(),
    I("MENU_EMERGENTE_CONSULTA_SALDOS_INGRESO_A_CUENTA", "Ingreso a Cuenta", "ACCESO_A_CUENTA"),
    I("MENU_EMERGENTE_CONSULTA_SALDOS_CRM", "Ingreso a CRM del Cliente", "ACCESO_A_CRM"), S(),
    I("MENU_EMERGENTE_CONSULTA_SALDOS_EMAIL", "Enviar e-Mail", "MENU_EMERGENTE_CONSULTA_SALDOS_EMAIL"), S(),
    I("MENU_EMERGENTE_CONSULTA_SALDOS_CANCELAR", "Cancelar", ""),

    P("MNU_EMERGENTE_COBRANZAS_GLOBALES", "EMERGENTE_COBRANZAS_GLOBALES"),
    I("MNU_EMERGENTE_COBRANZAS_GLOBALES_AGREGAR_CUOTAS", "Incrementar Cuotas", "INCREMENTAR_CUOTAS"),
    I("MNU_EMERGENTE_COBRANZAS_GLOBALES_ANULAR", "Anular Comprobante", "CobGlobales_Anular"), S(),
    I("MNU_EMERGENTE_COBRANZAS_GLOBALES_COBRANZAS_ANTERIORES", "Aplicar Cobranzas Anteriores / Pagos Parciales (CB)",
      "CobGlobales_AplicaAnteriores"),
    I("MNU_EMERGENTE_COBRANZAS_GLOBALES_COBRANZAS_ANTERIORES_CBFP",
      "Aplicar Cobranzas Anteriores / Pagos Parciales (CBFP)", "CobGlobales_AplicaAnterioresCBFP"), S(),
    I("MNU_EMERGENTE_COBRANZAS_GLOBALES_CONSULTA_CLIENTE", "Consulta Cliente", "CobGlobales_ConsultaCliente"), S(),
    I("MNU_ConsultaPlanDePagos", "Consulta Plan De Pagos", "CONSULTA_PLAN_DE_PAGOS"),
    I("MNU_CobranzasGlobalesConsultaCancelacionCuotas", "Consulta Cancelación ", "CONSULTA_CANCELACION"),
    N("MNU_EMERGENTE_COBRANZAS_GLOBALES_Cancelar", "Cancelar"),

    P("MNU_EMERGENTE_COMANDA_RESERVAS", "EMERGENTE_COMANDA_RESERVAS"),
    I("Mnu_Confirmada", "Confirmada", "Confirmada"),
    I("Mnu_Cancelada", "Cancelada", "Cancelada"),
    I("Mnu_AsignarMesa", "Asginar Mesa", "AsignarMesa"),
};

constexpr const char* kPropIndex = "Index";
constexpr const char* kPropTag = "Tag";
constexpr const char* kPropArreglo = "Arreglo";

QString u(const char* s) { return QString::fromUtf8(s); }

bool igual(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

FrmMenus::FrmMenus(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmMenus"));
  setVisible(false);
  QMenu* actual = nullptr;
  QList<QMenu*> pila;  // the popup, then the submenus being filled
  for (const Fila& f : kDiseno) {
    QMenu* destino = pila.isEmpty() ? nullptr : pila.last();
    switch (f.tipo) {
      case kPopup:
        actual = new QMenu(u(f.caption), this);
        actual->setObjectName(u(f.nombre));
        popups_ << actual;
        pila = {actual};
        break;
      case kSub: {
        QMenu* sub = destino->addMenu(u(f.caption));
        sub->setObjectName(u(f.nombre));
        sub->menuAction()->setObjectName(u(f.nombre));
        pila << sub;
        break;
      }
      case kFin:
        pila.removeLast();
        break;
      case kSep: {
        QAction* s = destino->addSeparator();
        s->setObjectName(u(f.nombre));
        if (f.marcas & kInvisible) s->setVisible(false);
        break;
      }
      default: {
        QAction* a = destino->addAction(u(f.caption));
        a->setObjectName(u(f.nombre));
        Accion accion;
        accion.oculta = f.marcas & kOculta;
        accion.marca = f.marcas & kMarca;
        switch (f.tipo) {
          case kItem:
            accion.respuesta = Respuesta::Palabra;
            accion.palabra = u(f.palabra);
            break;
          case kConserva: accion.respuesta = Respuesta::Conserva; break;
          case kArrCaption: accion.respuesta = Respuesta::Caption; break;
          case kArrTag: accion.respuesta = Respuesta::TagElemento; break;
          default: accion.respuesta = Respuesta::Nada; break;
        }
        if (f.tipo == kArrCaption || f.tipo == kArrTag) {
          a->setProperty(kPropIndex, 0);
          a->setProperty(kPropArreglo, u(f.nombre));
          arreglos_.insert(u(f.nombre).toLower(), accion);
        }
        if (f.marcas & (kMarca | kMarcado)) a->setCheckable(true);
        if (f.marcas & kMarcado) a->setChecked(true);
        if (f.marcas & kInvisible) a->setVisible(false);
        conecta(a, accion);
        break;
      }
    }
  }
}

void FrmMenus::conecta(QAction* item, const Accion& accion) {
  connect(item, &QAction::triggered, this, [this, item, accion] { elige(item, accion); });
}

void FrmMenus::elige(QAction* item, const Accion& accion) {
  switch (accion.respuesta) {
    case Respuesta::Palabra: PRespuesta = accion.palabra; break;
    case Respuesta::Caption: PRespuesta = rt::Trim(item->text()); break;
    case Respuesta::TagElemento: PRespuesta = Tag(item); break;
    case Respuesta::Nada:
    case Respuesta::Conserva: break;
  }
  // Qt flips a checkable item on every choice; these only ever check themselves.
  if (accion.marca) item->setChecked(true);
  if (accion.oculta) Salir();
}

void FrmMenus::Salir() { hide(); }

QMenu* FrmMenus::menu(const QString& name) const {
  for (QMenu* m : findChildren<QMenu*>())
    if (igual(m->objectName(), name)) return m;
  return nullptr;
}

QAction* FrmMenus::item(const QString& name, int index) const {
  for (QMenu* m : findChildren<QMenu*>()) {
    for (QAction* a : m->actions()) {
      if (!igual(a->objectName(), name) || a->menu()) continue;
      const QVariant i = a->property(kPropIndex);
      if ((index < 0 && !i.isValid()) || (i.isValid() && i.toInt() == index)) return a;
    }
  }
  return nullptr;
}

QStringList FrmMenus::popups() const {
  QStringList out;
  for (const QMenu* m : popups_) out << m->objectName();
  return out;
}

QString FrmMenus::Tag(const QAction* item) { return item ? item->property(kPropTag).toString() : QString(); }

QAction* FrmMenus::cargaElemento(const QString& name, int index, const QString& caption, const QString& tag) {
  const auto it = arreglos_.constFind(name.toLower());
  if (it == arreglos_.constEnd()) return nullptr;
  QAction* elemento = item(name, index);
  if (!elemento) {
    QAction* cero = item(name, 0);
    auto* m = qobject_cast<QMenu*>(cero->parent());
    // After the array's last element.
    QAction* ultimo = cero;
    for (QAction* a : m->actions())
      if (igual(a->objectName(), name)) ultimo = a;
    const QList<QAction*> acciones = m->actions();
    const qsizetype pos = acciones.indexOf(ultimo);
    QAction* siguiente = pos + 1 < acciones.size() ? acciones.at(pos + 1) : nullptr;
    elemento = new QAction(m);
    elemento->setObjectName(cero->objectName());
    elemento->setProperty(kPropIndex, index);
    elemento->setProperty(kPropArreglo, cero->objectName());
    m->insertAction(siguiente, elemento);
    conecta(elemento, it.value());
  }
  elemento->setText(caption);
  elemento->setProperty(kPropTag, tag);
  return elemento;
}

void FrmMenus::descargaElemento(const QString& name, int index) {
  if (index == 0) return;
  if (QAction* a = item(name, index)) delete a;
}

QAction* FrmMenus::PopupMenu(const QString& name, const QPoint& globalPos) {
  QMenu* m = menu(name);
  return m ? dialogs().popupMenu(*m, globalPos) : nullptr;
}

QAction* FrmMenus::PopupMenu(const QString& name) { return PopupMenu(name, QCursor::pos()); }

FrmMenus& frmMenus() {
  // Left to the end of the run, as the hidden form of the old program stayed loaded.
  static QPointer<FrmMenus> instancia;
  if (!instancia) instancia = new FrmMenus();
  return *instancia;
}

}  // namespace ui
