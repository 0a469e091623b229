#pragma once
// A serial port over POSIX termios, for the devices the workstation drives by a COM port (the
// fiscal controller of the first generation, the kitchen printer). Raw 8N1 without flow
// control; every read waits at most the time it is given, so a silent device never hangs the
// program. Failures raise rt::RuntimeError with a Spanish text naming the device.
//
// "COMn" names a port as the workstation's settings do; the device behind it is the setting
// COMn of the section [Puertos] of "Puertos.ini" in the program folder, else /dev/ttyS{n-1}.

#include <QByteArray>
#include <QString>

namespace serie {

inline constexpr long kErrPuerto = 8002;       // the port will not open or set up
inline constexpr long kErrEscritura = 8003;    // a write failed
inline constexpr long kErrVelocidad = 8004;    // a speed the port cannot take

// The device of port number `numero` (COM1 is 1).
QString dispositivoDePuerto(int numero);

class PuertoSerie {
 public:
  PuertoSerie() = default;
  ~PuertoSerie();
  PuertoSerie(const PuertoSerie&) = delete;
  PuertoSerie& operator=(const PuertoSerie&) = delete;

  // Opens the device at `baudios` (110 to 115200). Closes what was open first.
  void abre(const QString& dispositivo, int baudios);
  // The same with a framing: parity 'N', 'E', 'O' (mark and space are taken as none), 5 to 8
  // data bits, stop bits "1", "1.5" (taken as 2, as termios has no half bit) or "2", and the
  // handshaking code 0 none, 1 Xon/Xoff, 2 RTS, 3 both.
  void abre(const QString& dispositivo, int baudios, QChar paridad, int bitsDatos, const QString& bitsParada,
            int handshaking);
  void cierra();
  bool abierto() const { return fd_ >= 0; }
  const QString& dispositivo() const { return dispositivo_; }

  // Writes every byte (waiting for the port to drain at most `esperaMs`).
  void escribe(const QByteArray& datos, int esperaMs = 2000);
  // One byte, or -1 when none arrived within `esperaMs`.
  int leeByte(int esperaMs);
  // Everything waiting, without waiting for more (empty when nothing arrived). `cerrado` is set
  // when the other end is gone or the read failed.
  QByteArray leeDisponible(bool* cerrado = nullptr);
  // The open descriptor (-1 when closed), for a notifier of arriving data.
  int descriptor() const { return fd_; }
  // What has arrived and not been read, dropped.
  void descarta();

 private:
  int fd_ = -1;
  QString dispositivo_;
};

}  // namespace serie
