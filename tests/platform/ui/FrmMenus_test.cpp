/*
 * Checks that choosing an item in one of the form's popup menus leaves the right keyword in
 * PRespuesta, where callers read the answer. Choices are scripted: the expected popup and item are
 * queued first, then PopupMenu runs and takes the scripted choice. Two tables drive the main test,
 * one for items that write an answer and one for items that leave it alone. The other tests cover
 * the design of the menus, hiding the form, elements loaded at run time, check marks and the
 * shared instance.
 */
#include "platform/ui/FrmMenus.h"

#include "support/ScriptedDialogs.h"
#include "support/Texto.h"

#include <QAction>
#include <QMenu>
#include <QSet>
#include <gtest/gtest.h>

namespace frmmenus_test {
using ui::FrmMenus;

namespace {

// Pops `popup` up and chooses `item` through the scripted dialogs; returns PRespuesta.
QString elige(FrmMenus& menus, const char* popup, const char* item, int index = -1) {
  // Lives only for this call, so each choice has its own script and nothing queued for one popup
  // can be left over for the next.
  testsupport::ScriptedDialogs dialogs;
  // The expectation has to be queued before PopupMenu is called, or there would be no choice to
  // take. An index of -1 is passed when the item is not picked by its position in an array. Names
  // are read as Latin-1, so an accented name written in UTF-8 would come out with wrong letters.
  dialogs.expectPopupMenu().menu(QString::fromLatin1(popup)).item(QString::fromLatin1(item), index);
  // The returned action is ignored here. The answer is read from PRespuesta, which means that an
  // item that writes nothing gives back whatever the caller had put there before.
  menus.PopupMenu(QString::fromLatin1(popup));
  return menus.PRespuesta;
}

// One choice and its expected answer. Names are looked up as text when the test runs, so a
// misspelt popup or item fails the test and not the build.
struct Caso {
  const char* popup;
  const char* item;
  // An empty string means that the item clears the answer, which is different from leaving it
  // alone. Items of the second kind go in kSinAccion, where this is null and is not read, because
  // comparing against a null pointer would not be valid. A new item belongs in one table or the
  // other depending on whether it writes PRespuesta.
  const char* palabra;
};

// Every item that answers, with its keyword.
const Caso kPalabras[] = {
    {"mnu_Emergente", "MNU_Emergente_Eliminar", "Eliminar"},
    {"mnu_Emergente", "MNU_Emergente_Ejecutar", "Ejecutar"},
    {"mnu_Emergente", "MNU_Emergente_Cancelar", ""},
    {"MNU_EmergenteII", "MNU_EmergenteII_Consultar", "Consultar"},
    {"MNU_EmergenteII", "MNU_EmergenteII_Reimprimir", "Reimprimir"},
    {"MNU_EmergenteIII", "MNU_EmergenteIII_Cancelar", ""},
    {"MNU_EmergenteIV", "MNU_EmergenteIV_Editar", "EditarSolicitud"},
    {"MNU_EmergenteV", "Mnu_EmergenteV_Citar", "Citar"},
    {"MNU_EmergenteV", "Mnu_EmergenteV_SeleccionarTodo", "seleccionar_todas"},
    {"MNU_EmergenteV", "Mnu_EmergenteV_QuitarTodo", "deseleccionar_todas"},
    {"MNU_EmergenteV", "Mnu_EmergenteV_EditarPostulante", "Editar_Postulante"},
    {"MNU_EmergenteV", "Mnu_EmergenteV_EliminarBusqueda", "EliminarResultadoBusqueda"},
    {"MNU_EmergenteV", "Mnu_EmergenteV_Cancelar", ""},
    {"MNU_EmergenteVI", "MNU_EmergenteVIAprobar", "Aprobar"},
    {"MNU_EmergenteVI", "MNU_CitarEvaluar", "CitarEvaluar"},
    {"MNU_EmergenteVI", "MNU_EmergenteVIAnulBActual", "AnularActual"},
    {"MNU_EmergenteVI", "MNU_EmergenteVIAnulTodaslasB", "AnularTodas"},
    {"MNU_EmergenteVI", "MNU_EmergenteVIEditaPostulante", "EditaFichaPostulante"},
    {"MNU_EmergenteVII", "MNU_EmergenteVII_Presentar", "PresentarAlCliente"},
    {"MNU_EmergenteVII", "MNU_EmergenteVII_Contratar", "Contratar"},
    {"MNU_EmergenteVII", "MNU_EmergenteVIIDescartarEsta", "AnularActual"},
    {"MNU_EmergenteVII", "MNU_EmergenteVIIDescartarTodas", "AnularTodas"},
    {"MNU_EmergenteVII", "MNU_EmergenteVIIVerEntrevistas", "VerEntrevistas"},
    {"MNU_EmergenteVII", "MNU_EmergenteVIIVerEvaluaciones", "VerEvaluaciones"},
    {"MNU_EmergenteVII", "MNU_VerEntrevistasEvaluaciones", "VerEntrevistasEvaluaciones"},
    {"MNU_EmergenteVIII", "MNU_EmergenteVIIIBuscar", "Buscar"},
    {"MNU_EmergenteVIII", "MNU_EmergenteVIIIAbrirArchivo", "Abrir"},
    {"MNU_EmergenteVIII", "MNU_EmergenteVIIICancelar", ""},
    {"MNU_EmergenteIX", "MNU_EmergenteIX_EliminarEntrevista", "EliminarEntrevista"},
    {"MNU_EmergenteIX", "MNU_EmergenteIX_EliminarEvaluacion", "EliminarEvaluacion"},
    {"MNU_EmergenteIX", "MNU_EmergenteIX_Cancelar", ""},
    {"mnu_EmergenteX", "MNU_EmergenteX_Eliminar", "Eliminar"},
    {"MNU_EmergenteXI", "MNU_EmergenteXI_EliminarTodos", "EliminarTodos"},
    {"MNU_EmergenteXI", "MNU_EmergenteXICancelar", ""},
    {"MNU_EmergenteXII", "EmergenteXII_EditarOrden", "EditarOrden"},
    {"MNU_EmergenteXII", "EmergenteXII_FinalizarOrden", "FinalizarOrden"},
    {"MNU_EmergenteXII", "EmergenteXII_NuevaOrden", "NuevaOrden"},
    {"MNU_EmergenteXII", "EmergenteXII_CargarTareaDiaria", "CargarTareasDiarias"},
    {"MNU_EmergenteXII", "EmergenteXII_CambiarFechas", "CambiarFechas"},
    {"MNU_EmergenteXII", "EmergenteXII_CambiarCronograma", "CambiarCronograma"},
    {"MNU_EmergenteXII", "EmergenteXII_CambiarOrigen", "CambiarOrigen"},
    {"MNU_EmergenteXII", "EmergenteXII_CambiarEstado", "CambiarEstado"},
    {"MNU_EmergenteXII", "EmergenteXII_HistorialEstados", "HistorialEstados"},
    {"MNU_EmergenteXII", "EmergenteXII_Eliminar", "EliminarOrdenes"},
    {"MNU_EmergenteXII", "EmergenteXII_SeleccionarTodas", "SeleccionarTodas"},
    {"MNU_EmergenteXII", "EmergenteXII_Cancelar", ""},
    {"MNU_EmergenteXIII", "MNU_EmergenteXIII_Cancelar", ""},
    {"MNU_EmergenteXIV", "MNU_EmergenteXIV_Agenda", "Agenda"},
    {"MNU_EmergenteXIV", "MNU_EmergenteXIV_Sistema", "Sistema"},
    {"MNU_EmergenteXIV", "MNU_EmergenteXIV_Red", "Red"},
    {"MNU_EmergenteXIV", "MNU_EmergenteXIV_KelvaroUpdate", "KelvaroUpdate"},
    {"MNU_EmergenteXIV", "MNU_EmergenteXIV_Apagar", "Apagar"},
    {"MNU_EmergenteXV", "MNU_View_Icono", "Iconos"},
    {"MNU_EmergenteXV", "MNU_View_Icono_Pequeno", "IconosPequeños"},
    {"MNU_EmergenteXV", "MNU_View_Lista", "Lista"},
    {"MNU_EmergenteXV", "MNU_View_Reporte", "Reporte"},
    {"MNU_Emergente_XVI", "MNU_InsertaVentanaPersonalizada", "Insertar"},
    {"MNU_Emergente_XVI", "MNU_EmergenteXVI_Cancelar", ""},
    {"MNU_Emergente_XV", "MNU_Emergente_XV_VerDetalle", "VerDetalle"},
    {"MNU_Emergente_XV", "MNU_Emergente_XV_Cancelar", ""},
    {"MNU_EmergenteXViIIi", "MNU_EmergenteXViII_LetraDefault", "EstablecerDefault"},
    {"MNU_EmergenteXXV", "MNU_EmergenteXXV_Depositar", "Depositar"},
    {"MNU_EmergenteXXV", "MNU_EmergenteXXV_Cancelar", ""},
    {"MNU_EmergenteXXVI", "MNU_EmergenteXXVI_Editar", "Editar"},
    {"MNU_EmergenteXXVI", "MNU_EmergenteXXVI_Cancelar", "Cancelar"},
    {"MNU_EmergenteXXVIII", "MNU_EmergenteXXVIICambiaImporte", "CambiarImporte"},
    {"MNU_EmergenteXXVIII", "MNU_EmergenteXXVIICancelar", ""},
    {"MNU_EmergenteXXIX", "MNU_EmergenteXXIXReimprimir", "Reimprimir"},
    {"MNU_EmergenteXXIX", "MNU_EmergenteXXIXEditarParte", "EditarParte"},
    {"MNU_EmergenteXXIX", "MNU_EmergenteXXIXCancelar", ""},
    {"mnu_EmergenteXXX", "MNU_EmergenteXXX_NoInformado", "cambiar"},
    {"mnu_emergenteXXXII", "mnu_emergenteXXXII_Finalizar", "NP_Finalizar"},
    {"mnu_emergenteXXXII", "mnu_emergenteXXXII_Nueva", "NP_Nueva"},
    {"mnu_emergenteXXXII", "mnu_emergenteXXXII_Cancelar", "NP_Cancelar"},
    {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_Finalizar", "FinalizarTarea"},
    {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_Insertar", "Insertar"},
    {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_Editar", "Editar"},
    {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_Usuario", "CambiaTecnico"},
    {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_Imprimir", "Imprimir"},
    {"mnu_emergenteXXXIII", "Mnu_emergenteXXXIII_Cargar", "CargarTareasDiarias"},
    {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_CambiarEstado", "CambiarEstado"},
    {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_VerHistorial", "HistorialEstados"},
    {"mnu_EmergenteXXXIV", "mnu_EmergenteXXXIV_ArtSustituto", "ArtSustituto"},
    {"mnu_EmergenteXXXIV", "mnu_EmergenteXXXIV_Cancelar", ""},
    {"mnu_EmergenteXXXIIV", "mnu_EmergenteXXXIIV_Nuevo", "Nuevo"},
    {"mnu_EmergenteXXXIIV", "mnu_EmergenteXXXIIV_Edit", "Edit"},
    {"mnu_EmergenteXXXIIV", "mnu_EmergenteXXXIIV_ConvertirTarea", "ConvertirTarea"},
    {"mnu_EmergenteXXXIIV", "mnu_EmergenteXXXIIV_Cancelar", ""},
    {"mnu_EmergenteZ1", "mnu_EmergenteZ1_MarcarSel", "MarCarSel"},
    {"mnu_EmergenteZ1", "mnu_EmergenteZ1_QuitarSel", "QuitarSel"},
    {"mnu_EmergenteZ1", "mnu_EmergenteZ1_VerAsiento", "VerComprobante"},
    {"mnu_EmergenteZ1", "mnu_EmergenteZ1_Cancelar", "Cancelar"},
    {"mnuBruneoI", "mnu_BruneoCopiarA", "CopiarA"},
    {"mnuBruneoI", "mnu_BruneoICancelar", "Cancelar"},
    {"mnuEmergenteConcBancarias", "mnuConcCargarAsiento", "Cargar"},
    {"mnuEmergenteConcBancarias", "mnuConcVerAsiento", "VerAsiento"},
    {"mnuEmergenteConcBancarias", "mnuConcExportar", "Exportar"},
    {"mnuEmergenteConcBancarias", "mnuConcEliminar", "Eliminar"},
    {"mnuEmergenteConcBancarias", "mnu_ConcCancelar", ""},
    {"mnuVelmo", "mnu_ImprimirComanda", "ImprimirComanda"},
    {"mnuVelmo", "mnuCerrarMesa", "Cerrar"},
    {"mnuVelmo", "mnu_CobrarMesa", "Cobrar"},
    {"mnuVelmo", "mnu_Reservar", "Reservar"},
    {"mnuVelmo", "mnu_CancelarReservar", "CancelarReserva"},
    {"mnuVelmo", "mnu_UnificarMesa", "Unificar"},
    {"mnuVelmo", "mnu_CambiarMesa", "CambiarMesa"},
    {"mnuVelmo", "mnuCancelar", ""},
    {"mnu_Reparto", "mnu_RepartoModificarNP", "Modificar"},
    {"mnu_Reparto", "mnu_RepartoAnularNP", "Anular"},
    {"mnu_Reparto", "mnu_RepartoGenerarRM", "GenerarRM"},
    {"mnu_Reparto", "mnu_RepartoCancelar", ""},
    {"MNU_CRM", "MNU_CRM_Reimpresion", "Reimpresion"},
    {"MNU_CRM", "MNU_CRM_Cancelar_Click", ""},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_SALDOS_DETALLE_CPTES", "ACCESO_A_COMPROBANTES"},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_CTACTE", "MENU_EMERGENTE_CONSULTA_CTACTE"},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_CTACTERES", "MENU_EMERGENTE_CONSULTA_CTACTERES"},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_CH_CARTERA", "ACCESO_A_CHEQUES_EN_CARTERA"},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_SALDOS_COBRANAS", "ACCESO_A_PAGOS_COBRANZAS"},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_SALDOS_INGRESO_A_CUENTA", "ACCESO_A_CUENTA"},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_SALDOS_CRM", "ACCESO_A_CRM"},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_SALDOS_EMAIL", "MENU_EMERGENTE_CONSULTA_SALDOS_EMAIL"},
    {"MENU_EMERGENTE_CONSULTA_SALDOS", "MENU_EMERGENTE_CONSULTA_SALDOS_CANCELAR", ""},
    {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_EMERGENTE_COBRANZAS_GLOBALES_AGREGAR_CUOTAS", "INCREMENTAR_CUOTAS"},
    {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_EMERGENTE_COBRANZAS_GLOBALES_ANULAR", "CobGlobales_Anular"},
    {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_EMERGENTE_COBRANZAS_GLOBALES_COBRANZAS_ANTERIORES",
     "CobGlobales_AplicaAnteriores"},
    {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_EMERGENTE_COBRANZAS_GLOBALES_COBRANZAS_ANTERIORES_CBFP",
     "CobGlobales_AplicaAnterioresCBFP"},
    {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_EMERGENTE_COBRANZAS_GLOBALES_CONSULTA_CLIENTE",
     "CobGlobales_ConsultaCliente"},
    {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_ConsultaPlanDePagos", "CONSULTA_PLAN_DE_PAGOS"},
    {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_CobranzasGlobalesConsultaCancelacionCuotas", "CONSULTA_CANCELACION"},
    {"MNU_EMERGENTE_COMANDA_RESERVAS", "Mnu_Confirmada", "Confirmada"},
    {"MNU_EMERGENTE_COMANDA_RESERVAS", "Mnu_Cancelada", "Cancelada"},
    {"MNU_EMERGENTE_COMANDA_RESERVAS", "Mnu_AsignarMesa", "AsignarMesa"},
};

// Items whose choice changes nothing.
const Caso kSinAccion[] = {
    {"MNU_EmergenteII", "MNU_EmergenteII_Cancelar", nullptr},
    {"MNU_EmergenteIV", "MNU_EmergenteIV_Cancelar", nullptr},
    {"MNU_EmergenteVI", "MNU_EmergenteVICAncelar", nullptr},
    {"MNU_EmergenteVII", "MNU_EmergenteVCancelar", nullptr},
    {"mnu_EmergenteX", "MNU_EmergenteX_Cancelar", nullptr},
    {"MNU_EmergenteXIV", "MNU_EmergenteXIV_Cancelar", nullptr},
    {"MNU_EmergenteXViIIi", "EmergenteXVIiI_Cancelar", nullptr},
    {"mnu_EmergenteXXXI", "MNU_EmergenteXXXIAsiento", nullptr},
    {"mnu_EmergenteXXXI", "MNU_EmergenteXXXIRechazar", nullptr},
    {"mnu_EmergenteXXXI", "MNU_EmergenteXXXICancelar", nullptr},
    {"mnu_EmergenteXXX", "MNU_EmergenteXXX_Cancelar", nullptr},
    {"mnu_emergenteXXXIII", "mnu_emergenteXXXIII_Cancelar", nullptr},
    {"MNU_EMERGENTE_COBRANZAS_GLOBALES", "MNU_EMERGENTE_COBRANZAS_GLOBALES_Cancelar", nullptr},
};

TEST(FrmMenus, EveryItemLeavesItsKeyword) {
  // One form serves all the rows of both tables, so each item is tried with whatever the earlier
  // choices left behind, check marks and visibility included. The menus are Qt widgets, so a
  // QApplication has to exist before this line runs.
  FrmMenus menus;
  EXPECT_EQ(str(menus.PRespuesta), "");
  for (const Caso& c : kPalabras) {
    // A known answer is put in before each choice. Without it, an item that writes an empty string
    // could not be told from one that writes nothing, and an item that fails to answer could pass
    // on the keyword of the previous row.
    menus.PRespuesta = QStringLiteral("antes");
    // Keywords are compared letter by letter, so their uneven spelling is part of what callers
    // rely on: "MarCarSel" has a capital in the middle, one item answers "Edit" where others
    // answer "Editar", and some cancel items answer "Cancelar" while others answer an empty
    // string. The popup and item are printed because a keyword such as "Insertar" appears in
    // several popups.
    EXPECT_EQ(str(elige(menus, c.popup, c.item)), c.palabra) << c.popup << " / " << c.item;
  }
  for (const Caso& c : kSinAccion) {
    // Here the seeded text is itself the expected result: "antes" must come back unchanged. This
    // concerns the answer only, as such an item may still hide the form, which the cancel test
    // checks for MNU_EmergenteII_Cancelar.
    menus.PRespuesta = QStringLiteral("antes");
    EXPECT_EQ(str(elige(menus, c.popup, c.item)), "antes") << c.popup << " / " << c.item;
  }
}

TEST(FrmMenus, DesignHasItsPopupsWithTheirCaptions) {
  FrmMenus menus;
  const QStringList popups = menus.popups();
  // A fixed count, so adding or removing a popup in the design means changing this number too.
  EXPECT_EQ(popups.size(), 37);
  // A set drops repeated names, so equal sizes show that no popup is listed twice; the count alone
  // would miss one name missing and another doubled.
  EXPECT_EQ(QSet<QString>(popups.begin(), popups.end()).size(), popups.size());
  // Asked for in lower case although the design writes the name with capitals, which shows that
  // the lookup ignores case. The title keeps its own capitals.
  EXPECT_EQ(str(menus.menu(QStringLiteral("mnu_emergentexxxii"))->title()), "EmergenteXXXII");
  // The space at the end, like the one at the start of the next caption, belongs to the text:
  // captions are kept as designed and not trimmed.
  EXPECT_EQ(str(menus.item(QStringLiteral("EmergenteXII_CambiarCronograma"))->text()), "Cambiar Cronograma ");
  EXPECT_EQ(str(menus.item(QStringLiteral("mnu_emergenteXXXIII_CambiarEstado"))->text()), " Cambiar Estado");
  // Checked from the start, before any choice. The test on check marks therefore has to clear it
  // first to see a choice set it.
  EXPECT_TRUE(menus.item(QStringLiteral("MNU_EmergenteVIAprobar"))->isChecked());
  EXPECT_FALSE(menus.item(QStringLiteral("MNU_Emergente_XV_VerAsiento"))->isVisible());
  // The array already has element 0 in the design, with a placeholder caption that callers replace
  // when they load their own.
  EXPECT_EQ(str(menus.item(QStringLiteral("MNU_EmergenteIII_Tecnicos"), 0)->text()), "(Tecnico)");
}

TEST(FrmMenus, CancelKeepsOrGivesItsKeywordAndHidesWhereTheDesignSays) {
  FrmMenus menus;
  // The form must be visible first, or the later check that it was hidden would pass without
  // proving anything.
  menus.show();
  // Stands for an answer left by an earlier choice. This cancel item must keep it, unlike others
  // in the first table that replace it with an empty string.
  menus.PRespuesta = QStringLiteral("Reimprimir");
  EXPECT_EQ(str(elige(menus, "MNU_EmergenteII", "MNU_EmergenteII_Cancelar")), "Reimprimir");
  EXPECT_FALSE(menus.isVisible());  // hidden all the same

  // Shown again because the cancel above hid it; otherwise the next visibility check would fail
  // whatever the edit item did.
  menus.show();
  EXPECT_EQ(str(elige(menus, "MNU_EmergenteXXVI", "MNU_EmergenteXXVI_Editar")), "Editar");
  EXPECT_TRUE(menus.isVisible());  // this one does not hide

  // Closing a popup without a choice leaves the answer.
  testsupport::ScriptedDialogs dialogs;
  // Scripted directly instead of through elige, which needs an item to choose. Here the popup is
  // closed with nothing chosen.
  dialogs.expectPopupMenu().menu(QStringLiteral("mnuBruneoI")).cancel();
  // A null result is how a caller learns that nothing was chosen. PRespuesta cannot tell, since it
  // still holds "Editar" from the previous popup.
  EXPECT_EQ(menus.PopupMenu(QStringLiteral("mnuBruneoI")), nullptr);
  EXPECT_EQ(str(menus.PRespuesta), "Editar");
}

TEST(FrmMenus, ArrayElementsAnswerTheirTrimmedCaptionOrTheirTag) {
  FrmMenus menus;
  // Element 0 exists already, so this only changes its caption, while the two calls below add
  // elements 1 and 2.
  menus.cargaElemento(QStringLiteral("MNU_EmergenteIII_Tecnicos"), 0, QStringLiteral("Gomez"));
  // The spaces around the name are there on purpose: the menu shows the caption with them, as the
  // joined texts further down confirm, but the answer comes back trimmed.
  menus.cargaElemento(QStringLiteral("MNU_EmergenteIII_Tecnicos"), 1, QStringLiteral("  Perez  "));
  menus.cargaElemento(QStringLiteral("MNU_EmergenteIII_Tecnicos"), 2, QStringLiteral("Diaz"));
  menus.show();
  EXPECT_EQ(str(elige(menus, "MNU_EmergenteIII", "MNU_EmergenteIII_Tecnicos", 1)), "Perez");
  EXPECT_FALSE(menus.isVisible());
  // Finds element 2 by its caption alone, without an index, so this way of choosing works only
  // while captions in the popup are distinct.
  EXPECT_EQ(str(elige(menus, "MNU_EmergenteIII", "Diaz")), "Diaz");  // by caption

  // Elements stay in order after element 0, before the separator.
  QStringList textos;
  // Walks the popup in display order and writes a separator as "-", so that a single string checks
  // both the captions and their places. Loaded elements must follow element 0 and not go to the
  // end, where they would land after the cancel item.
  for (QAction* a : menus.menu(QStringLiteral("MNU_EmergenteIII"))->actions())
    textos << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(str(textos.join('|')), "Gomez|  Perez  |Diaz|-|Cancelar");

  // The fourth argument is the element's tag. For this array the tag is the answer and the caption
  // is only shown, so choosing element 1 gives "M_COMPRAS" and not "Compras".
  menus.cargaElemento(QStringLiteral("MNU_EmergenteXIMenu"), 0, QStringLiteral("Ventas"), QStringLiteral("M_VENTAS"));
  menus.cargaElemento(QStringLiteral("MNU_EmergenteXIMenu"), 1, QStringLiteral("Compras"), QStringLiteral("M_COMPRAS"));
  EXPECT_EQ(str(elige(menus, "MNU_EmergenteXI", "MNU_EmergenteXIMenu", 1)), "M_COMPRAS");
  // Index 3 is loaded without this test loading 1 or 2, so indexes need not follow one another;
  // the element is then found by its index, not by its position in the menu.
  menus.cargaElemento(QStringLiteral("MNU_VentanaPersonalizada"), 3, QStringLiteral("Mi ventana"), QStringLiteral("V3"));
  EXPECT_EQ(str(elige(menus, "MNU_Emergente_XVI", "MNU_VentanaPersonalizada", 3)), "V3");

  menus.descargaElemento(QStringLiteral("MNU_EmergenteXIMenu"), 1);
  // Once unloaded, the element can no longer be found and the lookup gives null, so callers must
  // not keep using an action they got for it earlier.
  EXPECT_EQ(menus.item(QStringLiteral("MNU_EmergenteXIMenu"), 1), nullptr);
  // This name is a single item and not an array, so no element can be added to it and the call
  // gives null instead of a new action.
  EXPECT_EQ(menus.cargaElemento(QStringLiteral("MNU_EmergenteII_Reimprimir"), 1, QStringLiteral("x")), nullptr);
}

TEST(FrmMenus, ApproveAndHireCheckThemselves) {
  FrmMenus menus;
  // The same pointer is read after both choices below, so the check also relies on the form
  // keeping this action and not rebuilding it when the popup opens.
  QAction* aprobar = menus.item(QStringLiteral("MNU_EmergenteVIAprobar"));
  aprobar->setChecked(false);  // a calling window cleared it
  elige(menus, "MNU_EmergenteVI", "MNU_EmergenteVIAprobar");
  EXPECT_TRUE(aprobar->isChecked());
  // Qt flips the mark of a checkable action each time it is triggered, so a second choice would
  // clear it unless the form sets it again. After the first choice alone that flip would look the
  // same as setting it, which is why the item is chosen twice.
  elige(menus, "MNU_EmergenteVI", "MNU_EmergenteVIAprobar");
  EXPECT_TRUE(aprobar->isChecked());  // choosing again does not clear it
  QAction* contratar = menus.item(QStringLiteral("MNU_EmergenteVII_Contratar"));
  elige(menus, "MNU_EmergenteVII", "MNU_EmergenteVII_Contratar");
  EXPECT_TRUE(contratar->isChecked());
}

TEST(FrmMenus, SharedHolderStartsEmpty) {
  // Bound by reference, and the address comparison below shows that a second call gives the same
  // object and not a copy. An answer written through one caller is therefore seen by the others.
  FrmMenus& menus = ui::frmMenus();
  EXPECT_EQ(&menus, &ui::frmMenus());
  EXPECT_FALSE(menus.isVisible());
  // Holds only while no earlier test in the same process has used the shared instance. The other
  // tests here build their own FrmMenus, so their answers do not reach this one, and new tests
  // should do the same.
  EXPECT_EQ(str(menus.PRespuesta), "");
}

}  // namespace
}  // namespace frmmenus_test
