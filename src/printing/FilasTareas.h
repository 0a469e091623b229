#pragma once
// The task rows' own routine: the accented vowels of a stored rich-text description restored.
// Task texts are saved without apostrophes, so an RTF hex escape (\'e1) is stored as "\e1"; the
// print turns "\e1", "\e9", "\ed" and "\f3" (any case, wherever they occur, a font switch "\f3"
// too) into á, é, í, ó, and ú (either case) into u. Every other sequence stays as it is.

#include <QString>

namespace printing {

// Converts `texto` in place and returns it.
QString ConvierteEscapesRTF(QString& texto);

}  // namespace printing
