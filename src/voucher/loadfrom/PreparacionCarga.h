#pragma once
// What a press of the load-from toolbar asks of the picker before any window opens: the picker
// key, the filter of its kind and whether the consolidated pick is taken, asked or skipped.
// Pure: everything it reads comes in EntradaPreparacion, so the table of buttons, settings and
// work modes is tested without a form.

#include <QString>

namespace voucher {

struct EntradaPreparacion {
  int Boton = 0;
  QString CuentaCarga;     // the account box, trimmed
  QString CuentaCaja;      // the account box as typed
  QString TituloClientes;  // the customers' title account
  QString TipoBase;        // FNTC of the voucher being made
  QString CuentaCtroDist;  // the distribution centre's account
  QString UnegocioDestino, UnegocioSesion;
  bool ModoPedidosCD = false, EsTransferencia = false, SoloPedidosPreparados = false;
  bool RemitosContado = false, DevolucionEnComodato = false, EnvioRepuesto = false;
  bool ConsolidadoPorDefecto = false, ConsolidadoRMOpcional = false, ConsolidadoOTOpcional = false,
       ConsolidadoPROpcional = false;
  bool PedidoEnPartes = false;  // ClsCmnCptes holds an order invoiced in parts
  // Settings read at the press.
  QString RequiereAprobacionLiquidacion, OTFacturaTareasParciales, OcultarOTImporte0EnConsulta;
};

enum class Consolidado { No, Si, Pregunta };

struct Preparacion {
  QString TipoPendiente, FiltroPendientes;
  Consolidado consolidado = Consolidado::No;
  QString TipoConsolidado;          // "PR", "OT" or "RM" for the consolidated pick
  bool RechazaPedido = false;       // delivery notes asked for while an order is being made
  bool FiltroOC = false;            // the order filter window adds its condition
  bool SinSelector = false;         // the order invoiced in parts goes on without a pick
  bool FijaConsolidadoPorDefecto = false;  // work orders in the spare-parts modes
  bool Bonos = false, Mutuales = false;
};

Preparacion PreparaCarga(const EntradaPreparacion& e);

// C appended to Filtro: directly when Filtro is blank (after `vacio`), else after `union`.
QString AgregaCondicion(const QString& Filtro, const QString& C, const QString& union_ = QStringLiteral(" AND "),
                        const QString& vacio = QString());
// The order filter window's condition after the filter; a leading "and" with nothing before it
// is dropped, which the database would refuse.
QString UneFiltroOC(const QString& Filtro, const QString& Whr);
// The picker key's source type: "PR/PENDIENTES" gives "PR", ...; other keys as they are.
QString TipoDeClave(const QString& Clave);
// IDCOMPLEMENTO as the load keeps it: its number with a leading blank (" 0" for an empty text).
QString ComplementoCarga(const QString& IdComplemento);
// The five (four for quotations) lines of the consolidated question of a kind.
QString PreguntaConsolidado(const QString& Tipo);

}  // namespace voucher
