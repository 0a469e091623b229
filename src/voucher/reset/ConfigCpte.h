#pragma once
// The settings the voucher form reads again for every new voucher, one reader per settings row,
// and the workstation's INI entries of the same reset. The readers work on the form's state
// alone (and the module's discount caps); what a row does to a control goes into
// ControlesConfigCpte, which the form applies at the step that names the row. A setting changed
// in the table therefore applies from the next voucher on.

#include "voucher/EstadoVentas.h"
#include "voucher/FormState.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace voucher {

// What the rows without form state do to the form's controls.
struct ControlesConfigCpte {
  bool Devoluciones = false;              // 1: lblDevoluciones and the box "Devoluciones" shown
  bool ListasPreciosProveedores = false;  // 5: third entry of TBarTipoConsulta's first button
  bool ListaPrecios = false;              // 6: the box "IDLISTA", CmdLista and its title shown
  bool LoteTildado = true;                // 20, 21: ChkLote ticked
  bool LoteVisible = false;               // 21: ChkLote made visible (otherwise left as it is)
  bool Presupuestos = true;               // 28: button 1 of TbrCargaCpte shown
  bool OrdenesTrabajo = true;             // 29: button 2 shown
  bool NotasPedido = true;                // 30: button 4 shown
  QString TituloClases;                   // 35: the price-class title
  std::array<QString, 3> Solapas;         // 36-38: captions of tabs 0, 1 and 2
  bool SucursalCuenta = false;            // 39: the box "SucursalCuenta" enabled
};

// A settings key's stored value, " " when absent (what data::Cfg answers).
using FuenteConfig = std::function<QString(const QString& clave)>;
// The settings table through data::Cfg.
FuenteConfig ConfigDeBase();

struct DestinoConfig {
  FormState& s;
  ControlesConfigCpte& c;
  EstadoVentas& m;
};

struct FilaConfigCpte {
  int numero;
  const char* clave;
  void (*lee)(const QString& valor, DestinoConfig& d);
  // A row read only when this holds (row 23 depends on row 22); null: always read.
  bool (*seLee)(const FormState& s) = nullptr;
};

// The rows in reading order, numbered from 1.
const std::vector<FilaConfigCpte>& FilasConfigCpte();

// Reads rows desde..hasta in order, one read of the source per row read.
void LeeFilasConfigCpte(int desde, int hasta, DestinoConfig& d, const FuenteConfig& fuente = ConfigDeBase());

// Every word with its first letter in upper case and the rest in lower case.
QString NombrePropio(const QString& texto);

// The INI file of the print and message toggles and the article-search kind.
inline constexpr const char* kIniVentas = "KQ000pr.INI";
// Button 1 ("Imprimir Comprobante") and 5 ("Mensaje") of TbarImp for the base voucher type:
// pressed when the workstation's entry reads 1; an absent entry reads 0.
bool LeeIniImprime(const QString& ClaveEstacion, const QString& TC);
bool LeeIniMensaje(const QString& ClaveEstacion, const QString& TC);
// The kind of article search "CONSULTAR" opens; "NAA" when none is kept.
QString LeeIniTipoConsulta();

// Whether the workstation works as a point of sale: "ModoTpv_" + the workstation's name in
// upper case "P" yes, "N" no, otherwise "ModoTPVConsFinal" decides; never in the delivery-note,
// order, supplier-debit and transfer work modes.
bool fnEsModoTrabajoTPV(const FormState& s, const QString& NombreEquipo, const FuenteConfig& fuente = ConfigDeBase());

}  // namespace voucher
