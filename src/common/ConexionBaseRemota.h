#pragma once
// ConexionBaseRemota: opens gDBCentral on a point-of-sale server the caller names (recording in
// V_TA_TPV of the main database whether that point of sale was reached), or, with no server, on
// the family's central server from the statistics settings "grServer" ... "grpass" (a second
// set "grServer1" ... "grpass1" when the first fails). Returns whether gDBCentral is open.
//
// Blank central settings are written back from the installation's defaults ([Instalacion]
// ServidorCentral, BaseCentral, UsuarioCentral, ClaveCentral and the same with "2"); with no
// such default nothing is written and that set is not tried. Passwords stay encrypted in the
// settings tables and are never logged. A connection that does not open is no error (false,
// silent); a failing step goes to the common error routine as "Conexion Base Remota" (Retry
// repeats it, anything else gives false); 3704 is passed over.

#include <QString>
#include <functional>

namespace data {
class DB_Dll;
}

namespace common {

bool ConexionBaseRemota(const QString& Servidor, const QString& Base, const QString& Usuario,
                        const QString& Clave, const QString& CodigoTPV = QString(),
                        const QString& sinUso1 = QString(), bool sinUso2 = true);

// The open of each attempt, once gDBCentral has its server, database and login; it raises on a
// failure of the step and leaves gOpenFlag telling whether the server was reached. Empty: the
// real open. Returns the one it replaces (tests put in one that fails).
using AbreConexionRemota = std::function<void(data::DB_Dll& central)>;
AbreConexionRemota setAbreConexionRemota(AbreConexionRemota abridor);

// What a family program marks as pending for a point of sale it could not reach, by the
// program's identity; this program marks nothing.
enum class RolProgramaFamilia { Ninguno, Clientes, Tablas, Articulos };
RolProgramaFamilia RolDelPrograma(const QString& programa);

}  // namespace common
