#pragma once
// Qt's own texts that reach the operator (the print dialog's questions on a PDF file, the message
// boxes' Yes and No) in Spanish: Qt's Spanish translation when the system has it, else the
// program's own for those few.

class QCoreApplication;

namespace ui {

void InstalaTraduccionQt(QCoreApplication& app);

}  // namespace ui
