// The province's and the city's gross-income registry files: the lookup of one CUIT.
#include "voucher/rules/PadronIIBB.h"

#include "common/StepRunner.h"
#include "platform/helper/ClsUtiles.h"
#include "platform/runtime/CodePage.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Value.h"
#include "platform/ui/DialogService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstring>

namespace voucher {

namespace {

const QString kElPrimero = QStringLiteral("ELPRIMERO");

// Month first, both parts padded with zeros: a date in March 2024 gives "032024".
QString mesAnio(const QDate& f) {
  return QStringLiteral("%1%2").arg(f.month(), 2, 10, QLatin1Char('0')).arg(f.year(), 4, 10, QLatin1Char('0'));
}

QString limpiaCuit(const QString& cuit) {
  return helper::utiles().QuitaCaracteres(cuit, QStringLiteral("-"), QStringLiteral("/"), QStringLiteral("."));
}

bool esPrimero(const QString& cuit) { return cuit.compare(kElPrimero, Qt::CaseInsensitive) == 0; }

// Both lookups start alike: the name of the month's file, then whether it exists.
bool abreArchivo(common::StepRunner& paso, const QString& Fecha, QString& Archivo, bool ciudad, QFile& f) {
  // Each step runs under the caller's StepRunner, so a failed one may be skipped and the next
  // still run. `Archivo` enters as the folder and is overwritten twice: with the built name, which
  // the message shows when there is no such file, then with the name as it stands on disk.
  QDate fecha;
  paso([&] { fecha = rt::CDate(rt::Value(Fecha)).date(); });
  paso([&] { Archivo = ciudad ? ArchivoPadronAGIP(Archivo, fecha) : ArchivoPadronPciaBsAs(Archivo, fecha); });
  QString real;
  paso([&] { real = ArchivoSinDistinguirCaso(Archivo); });
  if (real.isEmpty()) {
    ui::MsgBox(QStringLiteral("No existe el archivo ") + Archivo, ui::vbInformation, QStringLiteral("Atención"));
    return false;
  }
  Archivo = real;
  paso([&] {
    f.setFileName(real);
    if (!f.open(QIODevice::ReadOnly))
      throw rt::RuntimeError(75, QStringLiteral("Error de acceso a la ruta o el archivo"));
  });
  // Asks the file itself, since a failed open may have been skipped and must not let the lookup go
  // on to read.
  return f.isOpen();
}

// Record `n` (from 1); a short last record reads as if filled with blanks.
QByteArray leeRegistro(QFile& f, int64_t n) {
  // Records count from 1, so record 3 starts at byte 112.
  if (!f.seek((n - 1) * kLargoRegistroPadron)) throw rt::RuntimeError(63, QStringLiteral("Número de registro incorrecto"));
  QByteArray r = f.read(kLargoRegistroPadron);
  // The record count is rounded, so the last record can be partial: 142 bytes count as 3 records,
  // and the third has 30 bytes and gets 26 blanks.
  if (r.size() < kLargoRegistroPadron) r.append(QByteArray(kLargoRegistroPadron - r.size(), ' '));
  return r;
}

// `desde` counts from 1, like the positions the lookups pass; a field beyond the end of a short
// line comes back shortened or empty.
QString campo(const QByteArray& registro, int desde, int largo) {
  return rt::fromCp1252(registro.mid(desde - 1, largo));
}

// The fields of the record or line found, or the empty answer.
void tomaCampos(int32_t resultado, const QByteArray& registro, int fEmision, int fDesde, int fHasta, int fAlicuota,
                QString& FechaEmision, QString& FechaValidaDesde, QString& FechaValidaHasta,
                rt::Money& AlicuotaDePercepcion, rt::Money& AlicuotaDeRetencion) {
  // A found record sets the dates and the perception rate but leaves AlicuotaDeRetencion as the
  // caller passed it; only the empty answer resets it.
  if (resultado != 0) {
    FechaEmision = campo(registro, fEmision, 8);
    FechaValidaDesde = campo(registro, fDesde, 8);
    FechaValidaHasta = campo(registro, fHasta, 8);
    AlicuotaDePercepcion = AlicuotaPadron(campo(registro, fAlicuota, 4));
  } else {
    FechaEmision.clear();
    FechaValidaDesde.clear();
    FechaValidaHasta.clear();
    AlicuotaDePercepcion = rt::Money();
    AlicuotaDeRetencion = rt::Money();
  }
}

// Lines of a text file read in large blocks: a registry of a million lines is scanned without
// a call per line into the file layer.
class LectorLineas {
 public:
  // Holds a reference only: the file must be open and outlive the reader.
  explicit LectorLineas(QFile& f) : f_(f) {}
  // The next line without its line end; false at the end of the file.
  bool siguiente(QByteArray& linea) {
    for (;;) {
      // Taken afresh on each pass, because the remove and append below can move the buffer's
      // bytes.
      const char* inicio = buffer_.constData() + pos_;
      const qsizetype quedan = buffer_.size() - pos_;
      const void* fin = quedan > 0 ? std::memchr(inicio, '\n', static_cast<size_t>(quedan)) : nullptr;
      // At the end of the file, bytes left without a line end still count as a last line.
      if (fin || (fin_ && quedan > 0)) {
        const qsizetype largo = fin ? static_cast<const char*>(fin) - inicio : quedan;
        qsizetype util = largo;
        if (util > 0 && inicio[util - 1] == '\r') --util;
        // A deep copy, so the line stays valid when the buffer is shifted later.
        linea = QByteArray(inicio, util);
        // Steps over the line feed only when there was one. With "AB\r\nC" the first call gives
        // "AB" and moves 4 bytes, the last gives "C" and moves 1.
        pos_ += fin ? largo + 1 : largo;
        return true;
      }
      if (fin_) return false;
      // Delivered lines are dropped only before another block is read, so the shift costs once per
      // block and a line cut by the block's edge is joined to its rest.
      buffer_.remove(0, pos_);
      pos_ = 0;
      const QByteArray bloque = f_.read(1 << 20);
      if (bloque.isEmpty()) {
        // An empty read means either the end or a failure; without this test a broken read would
        // pass for a CUIT that is not in the registry.
        if (f_.error() != QFileDevice::NoError) throw rt::RuntimeError(57, QStringLiteral("Error de E/S en el dispositivo"));
        fin_ = true;
      }
      buffer_.append(bloque);
    }
  }

 private:
  QFile& f_;
  QByteArray buffer_;
  qsizetype pos_ = 0;
  bool fin_ = false;
};

}  // namespace

// No separator is added, so the folder must bring its own: "padron/" gives
// "padron/PadronRGSPer032024.txt" for March 2024.
QString ArchivoPadronPciaBsAs(const QString& Carpeta, const QDate& Fecha) {
  return Carpeta + QStringLiteral("PadronRGSPer") + mesAnio(Fecha) + QStringLiteral(".txt");
}

QString ArchivoPadronAGIP(const QString& Carpeta, const QDate& Fecha) {
  return helper::utiles().AgregaBarra(Carpeta) + QStringLiteral("ARDJU008") + mesAnio(Fecha) + QStringLiteral(".txt");
}

QString ArchivoSinDistinguirCaso(const QString& Ruta) {
  const QFileInfo fi(Ruta);
  if (fi.fileName().isEmpty()) return {};
  // The exact name wins and spares listing the folder. Otherwise only the last part is matched
  // loosely, and of several names differing in case the first listed is taken.
  if (fi.isFile()) return Ruta;
  const QDir carpeta = fi.dir();
  if (!carpeta.exists()) return {};
  const QStringList archivos = carpeta.entryList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QString& nombre : archivos)
    if (nombre.compare(fi.fileName(), Qt::CaseInsensitive) == 0) return carpeta.filePath(nombre);
  return {};
}

int64_t CantidadRegistrosPadron(qint64 Largo) {
  // Needed before the rounding, which would turn a 30-byte file (0.54) into one record.
  if (Largo < kLargoRegistroPadron) return 0;
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(Largo) / kLargoRegistroPadron));
}

rt::Money AlicuotaPadron(const QString& Texto) {
  QString t = Texto;
  // Formatting 1.5 shows the regional separator as its second character. With a point, "1,75"
  // becomes "1.75"; with a comma the text is left alone.
  if (rt::CStr(rt::Value(1.5)).mid(1, 1) == QLatin1String(".")) t.replace(QLatin1Char(','), QLatin1Char('.'));
  return helper::utiles().TextoACurrency(t);
}

// Relies on records in ascending CUIT order, compared as text; digits of equal width sort as
// numbers do.
int32_t BuscaPadronPciaBsAs(const QString& Fecha, QString& Archivo, QString& CuitBuscado, QString& FechaEmision,
                            QString& FechaValidaDesde, QString& FechaValidaHasta, rt::Money& AlicuotaDePercepcion,
                            rt::Money& AlicuotaDeRetencion, int* Sondeos) {
  int32_t resultado = 0;
  // Stays 0 when the file can't be opened or when the first or last record answers.
  if (Sondeos) *Sondeos = 0;
  common::StepRunner paso(QStringLiteral("BuscaCuitPadronIIBBPciaBsAs"));
  paso.ejecuta([&] {
    QFile f;
    // Ends before tomaCampos, so the dates and rates keep the caller's values.
    if (!abreArchivo(paso, Fecha, Archivo, false, f)) return;
    const int64_t n = CantidadRegistrosPadron(f.size());
    int64_t lo = 1, hi = n;
    QByteArray encontrado;
    // A file shorter than one record holds none.
    if (n >= 1) {
      QByteArray registro;
      paso([&] { registro = leeRegistro(f, 1); });
      paso([&] { CuitBuscado = limpiaCuit(CuitBuscado); });
      // "ELPRIMERO" accepts record 1 whatever its CUIT. Testing both ends first matters: the
      // halving moves its bounds onto records already compared and so never has to return to them.
      if (esPrimero(CuitBuscado) || campo(registro, 30, 11).compare(CuitBuscado, Qt::CaseInsensitive) == 0) {
        resultado = 1;
        encontrado = registro;
      } else {
        paso([&] { registro = leeRegistro(f, n); });
        if (campo(registro, 30, 11).compare(CuitBuscado, Qt::CaseInsensitive) == 0) {
          resultado = static_cast<int32_t>(n);
          encontrado = registro;
        } else {
          // Both bounds move onto the probe, so an absent CUIT ends on the probe limit.
          for (int contador = 1; contador <= kSondeosPadron; ++contador) {
            // With 10 records the first probe is 10 / 2 + 1 = 6; if the CUIT is higher, the next
            // is 4 / 2 + 6 = 8. Halves round to even, so 9.5 probes 10.
            const double medio = contador == 1 ? (hi - lo + 1) / 2.0 + lo : (hi - lo) / 2.0 + lo;
            const int64_t sondeo = static_cast<int64_t>(std::nearbyint(medio));
            if (Sondeos) *Sondeos = contador;
            paso([&] { registro = leeRegistro(f, sondeo); });
            const int comparado = campo(registro, 30, 11).compare(CuitBuscado, Qt::CaseInsensitive);
            if (comparado == 0) {
              resultado = static_cast<int32_t>(sondeo);
              encontrado = registro;
              break;
            }
            if (comparado < 0)
              lo = sondeo;
            else
              hi = sondeo;
          }
        }
      }
    }
    f.close();
    // Positions count from 1; the city's line has the same fields two places earlier.
    tomaCampos(resultado, encontrado, 3, 12, 21, 48, FechaEmision, FechaValidaDesde, FechaValidaHasta,
               AlicuotaDePercepcion, AlicuotaDeRetencion);
  });
  return resultado;
}

int32_t BuscaPadronAGIP(const QString& Fecha, QString& Archivo, QString& CuitBuscado, QString& FechaEmision,
                        QString& FechaValidaDesde, QString& FechaValidaHasta, rt::Money& AlicuotaDePercepcion,
                        rt::Money& AlicuotaDeRetencion) {
  int32_t resultado = 0;
  common::StepRunner paso(QStringLiteral("BuscaCuitPadronIIBBAGIP"));
  paso.ejecuta([&] {
    QFile f;
    if (!abreArchivo(paso, Fecha, Archivo, true, f)) return;
    LectorLineas lector(f);
    QByteArray linea, encontrada;
    bool limpio = false, primero = false, hay = true;
    QByteArray buscado;
    while (hay) {
      paso([&] { hay = lector.siguiente(linea); });
      if (!hay) break;
      // Done once, after the first line is read, so an empty file leaves `CuitBuscado` as it came.
      // The key is kept in Windows-1252 to compare raw bytes without decoding every line.
      if (!limpio) {
        CuitBuscado = limpiaCuit(CuitBuscado);
        primero = esPrimero(CuitBuscado);
        buscado = rt::toCp1252(CuitBuscado);
        limpio = true;
      }
      // The CUIT starts at byte 27 counted from 0; a 35-byte line offers 8 characters of it, one
      // of 27 or fewer none.
      const qsizetype largo = linea.size() > 27 ? std::min<qsizetype>(11, linea.size() - 27) : 0;
      // Lengths must agree first, or a cut line would match on its leading digits alone.
      if (primero || (largo == buscado.size() &&
                      (largo == 0 || qstrnicmp(linea.constData() + 27, buscado.constData(), largo) == 0))) {
        // Only a found mark, not a line number; the first matching line ends the scan.
        resultado = 1;
        encontrada = linea;
        break;
      }
    }
    f.close();
    tomaCampos(resultado, encontrada, 1, 10, 19, 46, FechaEmision, FechaValidaDesde, FechaValidaHasta,
               AlicuotaDePercepcion, AlicuotaDeRetencion);
  });
  return resultado;
}

}  // namespace voucher
