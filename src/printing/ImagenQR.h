#pragma once
// The QR step's file loaders: a picture file into a binary column of the current row of an open
// recordset, in one piece or appended in blocks of 1024 bytes (the rest of the division first,
// then the whole blocks), byte-exact. Both ignore every error and report nothing: a missing or
// unreadable file leaves the column as it was, a file of 0 bytes gives no value.

#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <cstdint>

namespace printing {

void CargaImagenEnCampo(db::Field Campo, const QString& Archivo);
void CargaImagenEnCampoPorBloques(db::Field Campo, const QString& Archivo);

// The block sizes a file of `bytes` is appended in: 1500 gives 476 and 1024, 2048 two of 1024.
QList<int64_t> BloquesDeArchivo(int64_t bytes);

}  // namespace printing
