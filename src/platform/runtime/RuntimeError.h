#pragma once
// A failure raised by a routine: the number, description and source the old runtime carried.
// Routines that list steps catch it and hand it to the common error routine.

#include <QString>
#include <stdexcept>

namespace rt {

// Run-time error numbers the system judges.
enum RuntimeErrorNumber : int {
  kErrInvalidProcedureCall = 5,
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscriptOutOfRange = 9,
  kErrDivisionByZero = 11,
  kErrTypeMismatch = 13,
  kErrFileNotFound = 53,
  kErrInvalidUseOfNull = 94,
};

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(long number, QString description, QString source = QString())
      : std::runtime_error(description.toStdString()),
        number_(number), description_(std::move(description)), source_(std::move(source)) {}

  long number() const { return number_; }
  const QString& description() const { return description_; }
  const QString& source() const { return source_; }
  void setSource(const QString& s) { source_ = s; }

 private:
  long number_;
  QString description_;
  QString source_;
};

[[noreturn]] inline void raiseOverflow(const QString& source = QString()) {
  throw RuntimeError(kErrOverflow, QStringLiteral("Desbordamiento"), source);
}
[[noreturn]] inline void raiseTypeMismatch(const QString& source = QString()) {
  throw RuntimeError(kErrTypeMismatch, QStringLiteral("No coinciden los tipos"), source);
}
[[noreturn]] inline void raiseInvalidProcedureCall(const QString& source = QString()) {
  throw RuntimeError(kErrInvalidProcedureCall,
                     QStringLiteral("Llamada a procedimiento o argumento no válidos"), source);
}
[[noreturn]] inline void raiseInvalidUseOfNull(const QString& source = QString()) {
  throw RuntimeError(kErrInvalidUseOfNull, QStringLiteral("Uso no válido de Null"), source);
}

}  // namespace rt
