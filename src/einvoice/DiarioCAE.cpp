#include "einvoice/DiarioCAE.h"

#include "platform/runtime/Paths.h"
#include "platform/runtime/RuntimeError.h"

#include <QFile>
#include <QSaveFile>

#include <fcntl.h>
#include <unistd.h>

namespace einvoice {

namespace {

constexpr long kErrAccesoArchivo = 75;

QByteArray linea(const OtorgamientoCAE& o) {
  const QStringList campos = {QString::number(o.tipoCbte), QString::number(o.puntoVenta), QString::number(o.numero),
                              o.cae.trimmed(), o.vencimiento.trimmed(), o.total.trimmed(), o.documento.trimmed()};
  return campos.join(QLatin1Char('\t')).toUtf8() + '\n';
}

std::optional<OtorgamientoCAE> lee(const QByteArray& l) {
  const QStringList c = QString::fromUtf8(l.trimmed()).split(QLatin1Char('\t'));
  if (c.size() != 7) return std::nullopt;
  OtorgamientoCAE o;
  o.tipoCbte = c[0].toInt();
  o.puntoVenta = c[1].toInt();
  o.numero = c[2].toInt();
  o.cae = c[3];
  o.vencimiento = c[4];
  o.total = c[5];
  o.documento = c[6];
  return o;
}

}  // namespace

QString RutaDiarioCAE() { return rt::programFile(QStringLiteral("cae_otorgados.txt")); }

void AnotaCAE(const OtorgamientoCAE& o) {
  const QByteArray ruta = QFile::encodeName(RutaDiarioCAE());
  const QByteArray datos = linea(o);
  const int fd = ::open(ruta.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  bool ok = fd >= 0 && ::write(fd, datos.constData(), static_cast<size_t>(datos.size())) == datos.size() &&
            ::fsync(fd) == 0;
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  if (!ok)
    throw rt::RuntimeError(kErrAccesoArchivo,
                           QStringLiteral("Error de acceso a la ruta o el archivo: ") + RutaDiarioCAE());
}

QList<OtorgamientoCAE> LeeDiarioCAE() {
  QList<OtorgamientoCAE> r;
  QFile f(RutaDiarioCAE());
  if (!f.open(QIODevice::ReadOnly)) return r;
  while (!f.atEnd())
    if (auto o = lee(f.readLine())) r << *o;
  return r;
}

std::optional<OtorgamientoCAE> BuscaCAE(int tipoCbte, int puntoVenta, int numero) {
  std::optional<OtorgamientoCAE> r;
  for (const OtorgamientoCAE& o : LeeDiarioCAE())
    if (o.tipoCbte == tipoCbte && o.puntoVenta == puntoVenta && o.numero == numero) r = o;
  return r;
}

void QuitaCAE(int tipoCbte, int puntoVenta, int numero) {
  const QList<OtorgamientoCAE> todas = LeeDiarioCAE();
  QByteArray resto;
  bool quita = false;
  for (const OtorgamientoCAE& o : todas) {
    if (o.tipoCbte == tipoCbte && o.puntoVenta == puntoVenta && o.numero == numero)
      quita = true;
    else
      resto += linea(o);
  }
  if (!quita) return;
  QSaveFile f(RutaDiarioCAE());
  if (!f.open(QIODevice::WriteOnly)) return;
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  f.write(resto);
  f.commit();
}

}  // namespace einvoice
