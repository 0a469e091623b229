#pragma once
// The fiscal-controller simulator's device: one unit that the three front ends (in process,
// the serial frames on a pseudo-terminal, HTTP on 127.0.0.1) drive. It keeps the document's
// life (idle -> customer -> open (kind, letter) -> items -> subtotal -> payments -> closed),
// the counters of each kind of document, the point of sale, the VAT of each rate from the
// items, and a journal of every call. Faults are scripted: a refused call, a printer fault,
// paper out until k status requests, a unit that stops answering, a call that raises, a lost
// answer. Thread-safe: the front ends serve from threads of their own.

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace simfiscal {

// One call as the journal keeps it: the control or front end, the operation's dispatch
// identifier or command byte (0 when it has none), its name and its arguments as text.
struct Llamada {
  QString frente;
  int64_t id = 0;
  QString nombre;
  QStringList argumentos;
  QString texto() const;  // "frente id nombre(arg, arg)"
};

struct Fallas {
  int rechazaLlamada = 0;      // the n-th device call (from 1) is refused
  bool falloImpresora = false; // every answer reports a printer fault
  int faltaPapelHastaOk = 0;   // paper out until this many status requests
  int dejaDeResponderEn = 0;   // from the n-th device call on, nothing answers
  int lanzaEnLlamada = 0;      // the n-th device call raises (in process) or fails (on the wire)
  int pierdeRespuestaDe = 0;   // the answer to the n-th device call is lost once (on the wire)
  long numeroError = 9001;     // the error number the in-process controls raise for lanzaEnLlamada
};

enum class Fase { Inactivo, Cliente, Abierto, Items, Subtotal, Pagos, Cerrado };
QString nombreFase(Fase f);

struct Resultado {
  enum Tipo { Ok, Rechazo, Silencio, Excepcion };
  Tipo tipo = Ok;
  QStringList campos;    // the answer's fields
  QString texto;         // why it was refused
  bool faltaPapel = false;
  bool falloImpresora = false;
  bool documentoFiscalAbierto = false;
  bool documentoAbierto = false;
  bool pierdeRespuesta = false;  // executed, but its answer must not go out
};

struct LineaIVA {
  double alicuota = 0, neto = 0, iva = 0;
};

class Nucleo {
 public:
  Nucleo();

  // A device call: journaled, run through the scripted faults, executed.
  //   Estado, Contadores, DatosInicio, Fecha, UltimoNumero(clave)
  //   Cliente(nombre, documento, responsabilidad, tipo, domicilio), Encabezado(linea, texto),
  //   Referencia(indice, texto)
  //   Abrir(clase, clave, letra): clase F fiscal, D non-fiscal homologated, N non-fiscal
  //   Texto(texto), Item(texto, cantidad, precio, alicuota, internos, base "T"|"B"),
  //   Ajuste(texto, monto, alicuota), Descuento(texto, monto), Percepcion(etiqueta, monto),
  //   ItemRemito(texto, cantidad), Subtotal, Pago(texto, monto), Cerrar, Copia, Cancelar,
  //   IVA(indice from 1)
  Resultado ejecuta(const Llamada& llamada, const QString& operacion, const QStringList& argumentos);
  // A call that the control keeps to itself (a property): journaled only.
  void anota(const Llamada& llamada);

  // Set-up.
  void fallas(const Fallas& f);
  void enciende(bool encendido);
  void puntoDeVenta(int numero);
  void ultimoNumero(const QString& clave, int numero);
  void decimalesTotal(int decimales);  // rounding of the total
  void fecha(const QDate& d);

  // Reading.
  QList<Llamada> diario() const;
  QStringList diarioTexto() const;
  void limpiaDiario();
  // Waits until the journal holds `n` calls (or `ms` pass); true when it does.
  bool esperaDiario(int n, int ms = 10000) const;
  Fase fase() const;
  int ultimo(const QString& clave) const;
  QList<LineaIVA> ivaUltimo() const;
  double totalUltimo() const;
  int puntoDeVenta() const;
  long numeroError() const;
  // Called from each journal entry, for a live log (the tool prints it).
  void alAnotar(std::function<void(const Llamada&)> f);

 private:
  Resultado corre(const QString& op, const QStringList& a);
  Resultado rechazo(const QString& texto);
  void completa(Resultado& r);
  double total() const;

  mutable std::mutex mutex_;
  mutable std::condition_variable cambio_;
  std::function<void(const Llamada&)> alAnotar_;
  QList<Llamada> diario_;
  Fallas fallas_;
  int llamadas_ = 0;
  bool encendido_ = true;
  bool perdida_ = false;  // the lost answer was lost already
  int puntoDeVenta_ = 1;
  int decimales_ = 2;
  QDate fecha_;
  QMap<QString, int> ultimos_;

  Fase fase_ = Fase::Inactivo;
  QString clase_, clave_, letra_;
  int items_ = 0;
  QMap<double, LineaIVA> ivas_;  // the open document's VAT, by rate
  double percepciones_ = 0, pagado_ = 0, ultimaAlicuota_ = 0;
  QList<LineaIVA> ivaUltimo_;
  double totalUltimo_ = 0;
};

}  // namespace simfiscal
