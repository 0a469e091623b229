#pragma once
// Weighing-scale labels: a scanned barcode that carries an article code together with a weight,
// a quantity or the item's total. ExisteArticulo recognises a label by its length and first
// characters, cuts it by the installation's mask (setting TIPOEAN) into the article field, the
// quantity (Cantidad) and the label amount (ImporteEtiqueta), and after the search corrects the
// quantity of articles not sold by the kilogram. A leading "-" marks a return label.
//
// Mask letters: C article code, T total amount, P weight in thousandths, Q quantity with
// DECIMALESEAN decimals, "0"/"2" fixed digits. The positions cut are those of the system's mask
// table (kept as it stands, also where it does not follow the letters).
//
// Pure functions over the label state of one lookup; nothing is read from the database. A T or
// Q field with a DECIMALESEAN outside blank and 0-4 raises a division by zero (11) to the
// caller; P fields do not use it.

#include "platform/runtime/Money.h"

#include <QString>
#include <cstdint>

namespace lookup {

// The label state of one call of ExisteArticulo.
struct EstadoEtiqueta {
  bool EtiquetaActiva = true;  // decoding and the later correction run
  int16_t Signo = 1;           // -1 for a return label
  int16_t Inicio = 1;          // position (from 1) the masks' positions count from
  int32_t Divisor = 1;         // 10 ^ DECIMALESEAN; 0 when the setting names no decimals
};

// The seventeen masks, in the order they are compared.
inline constexpr const char* kMascarasEtiqueta[] = {
    "2CCCCCTTTTTT0", "0CCCCCPPPPPP", "0CCCCCTTTTT", "CCCCCTTTTTT", "CCCC0TTTTTT", "CCCCCCTTTTT",
    "CCCCC0PPPPP",   "CCCCC0QQQQQ",  "CCCCCCPPPPP", "CCCCCTTTTT",  "CCCCTTTTT",   "CCCCCCQQQQQ",
    "00CCCCPPPPP",   "00CCCCQQQQQ",  "0CCCCCPPPPP", "0CCCCCQQQQQ", "CCCCCPPPPPP"};

// 10 ^ the trimmed decimals: blank or 0 gives 1 ... 4 gives 10000; anything else 0 (no divisor).
int32_t DivisorEtiqueta(const QString& DecimalesEan);

// Whether the code is a scale label (the length and first-character test). A label holds digits
// only, after a return label's "-": an article code of letters, or one that reads as a number
// with an exponent ("000000010E200"), is searched whole.
bool EsEtiquetaBalanza(const QString& CodArticulo);

// Run before the search chain while EtiquetaActiva: drops a return label's "-", cuts the code to
// its article field by TipoEan and sets Cantidad, ImporteEtiqueta, Signo and Inicio. A code that
// is no label switches decoding off and is left as it is.
void DecodificaEtiqueta(QString& CodArticulo, double& Cantidad, rt::Money& ImporteEtiqueta, EstadoEtiqueta& estado,
                        const QString& TipoEan);

// Run after the search while EtiquetaActiva: for an article whose base unit is not the kilogram
// unit, a P label's weight becomes a count (× 1000) and a Q label of "0CCCCCQQQQQ" a quantity of
// one (with the label's sign). UnidadBase is empty when no article was found.
void AjustaCantidadEtiqueta(const QString& UnidadBase, double& Cantidad, const EstadoEtiqueta& estado,
                            const QString& TipoEan, const QString& UnidadKG);

}  // namespace lookup
