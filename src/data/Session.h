#pragma once
// What the system keeps in globals, one instance for the run: the operator, cash box, business
// unit, work mode, the settings loaded at start and the data-access objects. Tests make a fresh one.
//
// Each higher subsystem keeps its own session-wide values in a plain struct of its own folder
// (default-constructible), held here by type and made on first use, so adding a subsystem's
// globals rebuilds only that subsystem:
//     auto& e = data::Session::current().estado<voucher::EstadoVentas>();

#include "platform/runtime/Money.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace data {

class DB_Dll;

class Session {
 public:
  Session();
  ~Session();

  static Session& current();
  // Replaces the run's session with a fresh one (tests; a restart of the start-up).
  static void reset();

  // The data-access objects, each created on first use.
  DB_Dll& gDB();
  DB_Dll& gDBRemoto();
  DB_Dll& gDBCentral();
  DB_Dll& gDBEstadisticas();
  DB_Dll& gDBGrupo();

  // A subsystem's state struct, made on first use and dropped with the session.
  template <typename T>
  T& estado() {
    const std::type_index clave(typeid(T));
    auto it = estados_.find(clave);
    if (it == estados_.end()) it = estados_.emplace(clave, std::shared_ptr<void>(std::make_shared<T>())).first;
    return *static_cast<T*>(it->second.get());
  }

  // Start-up fields.
  QString UsuarioLogeado;
  QString ClaveUsuarioLogeado;
  QString IdCaja;
  QString ParametroAdicional;
  QString ClaveEstacion;
  QString EstiloBarras;
  QString CadenaDSN;
  long ColorFondoFoco = 0;
  long ColorTextoFoco = 0;
  int SegundosTimeOut = 0;
  long IdControlAcceso = 0;
  QString CondIvaEmpresaTexto;
  int CondIvaEmpresa = 0;
  QString UnegocioSesion;
  // The server, database, user and password that last opened the central connection from the
  // settings (ConexionBaseRemota); empty until then.
  struct ConexionRemota {
    QString Servidor, Base, Usuario, Clave;
  };
  ConexionRemota DatosConexionRemota;

  // The settings load (CargaParametros) and its operator reload. The safety settings
  // (authorisation prompts, the password of the partial-text search, the account block) start
  // on: until they have been read they stay on.
  QString TablaConfiguracion;  // the settings table Cfg, CfgAux and GrabaCfg read
  bool VerStockEnConsultas = false;
  QString TextoClientes;
  QString TextoProveedores;
  bool ClaveConsultaLikeArticulos = true;
  bool BusquedaLike = false;
  QString DecimalesImportes = QStringLiteral(" ");  // amount decimals, as stored
  bool MultiplesMonedas = false;
  bool PermiteProforma = false;
  bool StockUnidadKg = false;
  QString UnidadM3;
  QString UnidadBL;
  QString UnidadKG;
  int16_t PeriodoActual = 0;
  bool RazonSocialPorUnegocio = false;
  bool ModificaClasePrecio = false;
  bool ModoMaderera = false;
  // MAD_TIRAS, MAD_P2, MAD_ML, MAD_M2, MAD_HOJAS, MAD_ML_P2, MAD_M2_P2, MAD_ML_M2.
  std::array<QString, 8> UnidadesMaderera;
  rt::Money DescuentoMaximo;
  rt::Money DescuentoMaximoProforma;
  bool PideClaveStockNegativo = true;
  bool PideClaveMarkUp = true;
  bool PideClaveCredito = true;
  bool BloqueoCuentas = true;
  bool UsaFechaDelDia = false;
  bool LoteAutomaticoIng = false;
  bool LoteAutomaticoIngOP = false;
  QString LimiteFilasArticulos = QStringLiteral("1000");
  QString ClasesPrecioUsuario;

 private:
  std::unique_ptr<DB_Dll> gDB_, gDBRemoto_, gDBCentral_, gDBEstadisticas_, gDBGrupo_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> estados_;
};

// The run's state struct of a subsystem.
template <typename T>
T& estado() {
  return Session::current().estado<T>();
}

// The old global names.
DB_Dll& gDB();
DB_Dll& gDBRemoto();
DB_Dll& gDBCentral();
DB_Dll& gDBEstadisticas();
DB_Dll& gDBGrupo();

}  // namespace data
