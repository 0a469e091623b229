#pragma once
// The access log: one Control_Acceso row per run of the program (computer, operator, program,
// menu task, when the run began and when it ended). RegistraIngreso writes it at the end of the
// start-up and keeps its ID in the session (IdControlAcceso); RegistraEgreso writes the leaving
// time into that row only while it is still open; CierraSesion, the last call of the closing
// path, does that and releases the main connection.
//
// The entry and leaving times are written as date literals that every server reads the same way
// (never as the workstation's "dd/mm/yy" text), to the minute.

#include <QDateTime>
#include <QString>

namespace data {

// The process name the family's menu knows a program by: "QB_V_MV_VENTAS" and "QB_V_MV_VENTASh"
// are "V_MV_VENTAS"; any other name as it is (trimmed, upper case).
QString ProcesoDePrograma(const QString& programa);

// The program name the access log uses when given none.
QString NombrePrograma();

// The clock of the entry and leaving times; an empty one restores the workstation's. Returns
// the one it replaces (tests pin a time).
using RelojAcceso = QDateTime (*)();
RelojAcceso setRelojAcceso(RelojAcceso reloj);

// The special supervisor login that gets the program as task when the operator has none.
QString UsuarioSupervisor();

// Every step passes over its own failure: a failed lookup leaves the task empty, a failed
// insert leaves no row and IdControlAcceso as it was.
void RegistraIngreso(const QString& programa = QString());
// Writes EGRESO into the run's row when it is still null. A trapped failure is shown with its
// description only.
void RegistraEgreso();
// RegistraEgreso, then the main connection is closed.
void CierraSesion();

}  // namespace data
