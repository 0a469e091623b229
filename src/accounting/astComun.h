#pragma once
// What the module's routines share: the letter columns, number texts of stored values, the
// literals, the reads through gDB and the step runners of the two failure protocols.

#include "common/StepRunner.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Money.h"
#include "platform/runtime/Value.h"

#include <QString>
#include <optional>

namespace accounting::ast_detalle {

// One of "A,B,C,E,R,X,M", trimmed, letter case ignored.
bool EsLetraValida(const QString& letra);
// The column of a letter: `letra` + `sufijo` ("A" + "_SUC_DEFAULT"); `prefijo` + letra for the
// expiry ("Vence" + "A"). Any other letter raises, so it never reaches the SQL text.
QString ColumnaLetra(const QString& letra, const char* sufijo);
QString ColumnaVence(const QString& letra);

// A field's value as text, Null as "" (ClsUtiles.ValorCampo).
QString Texto(const rt::Value& v);
// A stored number (int, money or a text of digits); nothing for Null or an empty text.
std::optional<rt::Money> Numero(const rt::Value& v);
// Number of a typed text ("0003", "125"); 0 when it is no number.
rt::Money NumeroDeTexto(const QString& texto);
// Whole digits zero-filled to `ancho` ("0000", "00000000"); "" for nothing.
QString Ceros(const std::optional<rt::Money>& n, int ancho);
QString Ceros(rt::Money n, int ancho);
// Whole part as plain digits ("125").
QString Digitos(rt::Money n);

// Literals: text between apostrophes (apostrophes doubled) and plain numbers.
QString Lit(const QString& texto);
QString Num(rt::Money n);
QString Num(int64_t n);
// The voucher-type code as its column stores it (4 characters).
QString Codigo(const QString& tc);

// Opens a read-only forward-only read on gDB's main connection (synonyms applied); a read left
// closed by the data layer's own dialog raises here, so the step fails.
void Abre(const QString& sql, db::Recordset& rs);
// The first row's column, or nothing when there is no row (closes the read).
std::optional<rt::Value> PrimerValor(const QString& sql, const QString& columna);
// Runs a statement at once on gDB's main connection; raises on failure.
long Ejecuta(const QString& sql);

// The protocol of DB_Dll::TratamientoErrores under `rutina`.
common::StepRunner Protocolo(const QString& rutina);
// Failing steps are skipped silently; huboFallas() tells whether any failed.
common::StepRunner Silencioso(const QString& rutina);

}  // namespace accounting::ast_detalle
