#pragma once
// The monthly gross-income registry files: the province's fixed 56-byte records, searched by
// halves on the CUIT, and the city's text lines (Windows-1252), read in turn. Both give the
// record's issue date, validity dates (DDMMYYYY) and perception rate; "ELPRIMERO" gives the
// file's first record, which is how the caller learns the file's validity.
// The file is the one of the voucher date's month (`Fecha`, day/month/year text), found without
// regard to case. Failures go to ManejaError under the routine's name (4 repeats the statement,
// 5 goes on, anything else ends with the result reached); a missing file is only reported.

#include "platform/runtime/Money.h"

#include <QDate>
#include <QString>

#include <cstdint>

namespace voucher {

inline constexpr int kLargoRegistroPadron = 56;
inline constexpr int kSondeosPadron = 40;

// "PadronRGSPer" + MM + YYYY + ".txt" glued to the folder as it comes.
QString ArchivoPadronPciaBsAs(const QString& Carpeta, const QDate& Fecha);
// "ARDJU008" + MM + YYYY + ".txt" in the folder (its separator added when missing).
QString ArchivoPadronAGIP(const QString& Carpeta, const QDate& Fecha);
// The existing file whose name matches the last part of `Ruta` without regard to case (the
// exact name first); empty when there is none.
QString ArchivoSinDistinguirCaso(const QString& Ruta);
// The province file's number of records: its length / 56, halves to even; 0 below one record.
int64_t CantidadRegistrosPadron(qint64 Largo);

// The two lookups. `Archivo` comes in as the folder and leaves as the file's full name;
// `CuitBuscado` loses its "-", "/" and "." once a record was read. Result: the record number
// (province) or 1 (city) when found, else 0 with the dates emptied and both rates 0.
// `Sondeos`, when given, receives the number of probes of the province's search.
int32_t BuscaPadronPciaBsAs(const QString& Fecha, QString& Archivo, QString& CuitBuscado, QString& FechaEmision,
                            QString& FechaValidaDesde, QString& FechaValidaHasta, rt::Money& AlicuotaDePercepcion,
                            rt::Money& AlicuotaDeRetencion, int* Sondeos = nullptr);
int32_t BuscaPadronAGIP(const QString& Fecha, QString& Archivo, QString& CuitBuscado, QString& FechaEmision,
                        QString& FechaValidaDesde, QString& FechaValidaHasta, rt::Money& AlicuotaDePercepcion,
                        rt::Money& AlicuotaDeRetencion);

// The rate field ("1,75") as an amount: with "." as the regional separator its commas become
// points first.
rt::Money AlicuotaPadron(const QString& Texto);

}  // namespace voucher
