#include "lookup/ServiciosInicio.h"

#include "common/AccionesCpte.h"
#include "common/Scripts.h"
#include "data/Session.h"
#include "data/Startup.h"
#include "lookup/Lib_ClsCons3.h"

using namespace data;

namespace lookup {

void InstalaServiciosInicio() {
  ServiciosInicio s;
  s.PreparaConsultas = [](const QString& connString, const QString& archivoMascaras) {
    Lib_ClsCons3& c = gConsulta();
    c.gConnString = connString;
    c.gUsarMascarasConsultas = true;
    c.gRutaMascaraConsultas = archivoMascaras;
  };
  s.DefineMascarasConsulta = [] { gConsulta().DefineMascarasConsulta(); };
  s.RegistraIntentoFallido = [](const QString& usuario) {
    // The row names the operator whose login failed, whoever the session's operator is.
    Session& sesion = Session::current();
    const QString enSesion = sesion.UsuarioLogeado;
    sesion.UsuarioLogeado = usuario;
    common::RegistraAccion(QString(), QString(), QStringLiteral("0"), true, false,
                           QStringLiteral("Intento de inicio de sesion fallido"), QString(), false);
    sesion.UsuarioLogeado = enSesion;
  };
  s.EjecutaSentencias = [](const QStringList& sentencias) {
    bool fallo = false;
    long nativo = 0;
    common::GActualizarDatoScript(sentencias, fallo, nativo);
    return !fallo;
  };
  setServiciosInicio(std::move(s));
}

}  // namespace lookup
