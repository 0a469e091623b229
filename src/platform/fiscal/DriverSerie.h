#pragma once
// The first-generation control over its serial port: the framed protocol of Trama.h through
// serie::PuertoSerie. The properties are kept until Comenzar opens the port "COMn" of the
// property Puerto at the speed of Velocidad (9600 unless set). Until then, and after
// Finalizar, the indicators read false, DescripcionEstado is empty and every operation that
// needs the unit raises "controlador fiscal no conectado".
//
// The handshake of Trama.h: an answer is taken with ACK, a damaged one with NAK (the unit sends
// it again); a NAK of the unit sends the frame again at once; DC2 and DC4 keep the wait going.
// A unit alive takes a frame with ACK at once, so the first byte is waited for
// `Tiempos::acuseMs`, every later one `Tiempos::respuestaMs`; a lost answer makes the frame go
// out again with the same sequence byte (the unit answers a repeated frame without executing it
// twice), at most `Tiempos::intentos` times in all. A unit that stayed silent through all of
// them is known silent: until it sends a byte again each command gets one short try, so the
// cancels and queries that follow a failure cost a second each, not the whole repeats. A
// command answered with the print buffer full (printer status bit 6) did not run: it goes again
// with the next sequence byte after `Tiempos::pausaOcupadoMs`, at most `Tiempos::intentosOcupado`
// times, and then raises kErrOcupado; it never counts as done. The first status request of
// Comenzar waits less (two tries of a second): a port with nothing attached is reported in
// about two seconds. Comenzar then asks the unit's model and version (0x7F); the model code the
// program sets has no command of its own in the protocol and stays with the control.
//
// AvisoEspera receives a text each time the driver repeats a frame or waits for a busy buffer:
// what it waits for, a line break, the command and the try.

#include "platform/fiscal/Controles.h"
#include "platform/serial/PuertoSerie.h"

#include <QList>

#include <functional>
#include <memory>

namespace controlador {

class DriverSerie : public PrimeraGeneracion {
 public:
  struct Tiempos {
    int respuestaMs = 3000;      // after the last byte of the unit
    int intentos = 3;            // frames sent for a command that gets no answer
    int acuseMs = 1000;          // the first byte after a frame (the unit's ACK)
    int intentosOcupado = 20;    // sends of a command while the print buffer is full
    int pausaOcupadoMs = 250;    // between them
  };
  // The byte line to the unit: the serial port, or what stands for it (the simulator's
  // in-process front end).
  class Linea {
   public:
    virtual ~Linea() = default;
    virtual void escribe(const QByteArray& bytes) = 0;
    // One byte, or -1 when none came within `esperaMs`.
    virtual int leeByte(int esperaMs) = 0;
    // What has arrived and not been read, dropped.
    virtual void descarta() = 0;
    virtual QString nombre() const = 0;
  };
  DriverSerie();
  explicit DriverSerie(Tiempos tiempos);
  // The waits of the first status request of Comenzar.
  void tiemposSondeo(Tiempos t) { sondeo_ = t; }
  // The unit's model and version as it reported them when it started.
  const QString& version() const { return version_; }
  // Opens this device instead of the one the port number maps to (tests, the simulator).
  void usaDispositivo(const QString& dispositivo) { dispositivoFijo_ = dispositivo; }
  // Speaks through `linea` instead of a port (the simulator's in-process front end).
  void usaLinea(std::unique_ptr<Linea> linea) { lineaPropia_ = std::move(linea); }
  bool conectado() const { return puerto_.abierto() || enlazado_; }
  // The unit stayed silent through the last command's tries and has sent nothing since.
  bool silencioso() const { return silencioso_; }

  void Puerto(int32_t numero) override { puertoNumero_ = numero; }
  void Modelo(int32_t codigo) override { modelo_ = codigo; }
  int32_t Modelo() const override { return modelo_; }
  void Velocidad(int32_t baudios) override { velocidad_ = baudios; }
  void Opcion11(bool valor) override { opcion11_ = valor; }
  void Opcion27(bool valor) override { opcion27_ = valor; }
  void PreciosSinIVA(bool valor) override { preciosSinIVA_ = valor; }
  bool PreciosSinIVA() const override { return preciosSinIVA_; }
  void Encabezado(int32_t linea, const QString& texto) override;
  void DocumentoReferencia(int32_t indice, const QString& texto) override;

  void Comenzar() override;
  void LimpiaEstado() override;
  void Finalizar() override;

  void EnviarComando(const QString& comando) override;
  void DatosCliente(const QString& nombre, QString& documento, int32_t tipoDocumento, int32_t responsabilidad,
                    const QString& domicilio) override;
  void AbrirComprobanteFiscal(int32_t tipo) override;
  void AbrirDNFH(int32_t tipo, int16_t identificacion) override;
  void ImprimirTextoFiscal(const QString& texto) override;
  void ImprimirItem(QString& texto, double cantidad, double precio, double iva, double impuestosInternos) override;
  void DevolucionDescuento(QString& texto, double monto, bool devolucion) override;
  void ImprimirItemRemito(QString& texto, double cantidad) override;
  void ImprimirTextoNoFiscal(const QString& texto) override;
  void DescuentoGeneral(const QString& texto, double monto, bool descuento) override;
  void Percepcion(const QString& etiqueta, double& monto) override;
  void PercepcionIVA(const QString& etiqueta, double& monto, int32_t alicuota) override;
  void Subtotal(bool imprime, double& items, double& total, double& iva, double& pagado, int32_t modo) override;
  void ImprimirPago(const QString& texto, double monto) override;
  void CerrarComprobanteFiscal() override;
  void CerrarDNFH() override;
  void CopiaDocumento() override;
  void ComprobanteSinTipo() override;
  void IVAComprobante(int32_t codigo, double& alicuota, double& iva, double& otro, double& ivaRecargo,
                      double& neto) override;
  bool IVAComprobanteLinea(int32_t& indice, double& alicuota, double& iva, double& otro, double& ivaRecargo,
                           double& neto) override;

  bool IndicadorFaltaPapel() const override;
  bool IndicadorErrorMecanico() const override;
  bool IndicadorError() const override;
  QString DescripcionEstado(int32_t& indicador) override;
  QDate FechaControlador() override;
  void SolicitaEstado() override;
  void AnulaComprobante() override;
  void AnulaDocumento() override;
  void SolicitaContadores() override;
  void SolicitaDatosInicio() override;
  QString CampoRespuesta(int32_t numero) const override;
  void AvisoEspera(std::function<void(const QString&)> aviso) override { aviso_ = std::move(aviso); }

  quint16 estadoImpresora() const { return estadoImpresora_; }
  quint16 estadoFiscal() const { return estadoFiscal_; }

 private:
  // Sends one command and returns its answer's fields after the two status words.
  QList<QByteArray> comando(unsigned char cmd, const QList<QByteArray>& campos = {});
  // The same for a body as it stands: the command byte and its fields with their separators.
  QList<QByteArray> cuerpoCrudo(const QByteArray& cuerpo);
  QByteArray transmite(const QByteArray& trama, char secuencia, unsigned char cmd);
  Linea& linea();
  void avisa(const QString& texto) const;
  void requiereConexion() const;
  void sondea();

  Tiempos tiempos_;
  Tiempos sondeo_{1000, 2};
  QString version_;
  bool noFiscalAbierto_ = false;
  serie::PuertoSerie puerto_;
  std::unique_ptr<Linea> lineaPuerto_;
  std::unique_ptr<Linea> lineaPropia_;
  bool enlazado_ = false;
  bool silencioso_ = false;
  std::function<void(const QString&)> aviso_;
  QString dispositivoFijo_;
  int32_t puertoNumero_ = 0;
  int32_t modelo_ = 0;
  int32_t velocidad_ = 9600;
  bool opcion11_ = false, opcion27_ = false, preciosSinIVA_ = false;
  unsigned char secuencia_ = 0x7F;
  bool repetida_ = false;  // the last frame was answered as a repeat of the unit's last one
  quint16 estadoImpresora_ = 0, estadoFiscal_ = 0;
  QList<QByteArray> ultima_;  // every field of the last answer, status words first
};

}  // namespace controlador
