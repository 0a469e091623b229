#pragma once
// A dialog's last values kept in its ".PRM" file in the temporary folder: the form's name, the
// caller's suffix and ".PRM"; records of 281 bytes in Windows-1252 (name 25, value 254, CR LF)
// for the text boxes, check boxes, option buttons and combo boxes in form order, then "Top",
// "Left", "Width" and "Height" in the file without suffix. The family's other programs read the
// same files, so the layout is fixed.

#include <QString>

class QWidget;

namespace common {

inline constexpr int kLargoRegistroPRM = 281;

QString ArchivoPRM(const QWidget& formulario, const QString& sufijo);

// Rewrites the file whole; any failure ends it without a message.
void GuardaControlesPRM(QWidget& formulario, const QString& sufijo);
// Brings the values back (only `soloControl`, name plus index, when given); only whole records
// count. Without suffix the form also takes its place and, unless a fixed dialog, its size,
// kept on the screen. Any failure ends it without a message, keeping what was restored.
void RecuperaControlesPRM(QWidget& formulario, const QString& sufijo, const QString& soloControl = QString());

}  // namespace common
