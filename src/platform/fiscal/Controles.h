#pragma once
// The two fiscal-controller controls the program drives, one interface per control, one method
// per operation. The operations are known by their dispatch identifiers (kOp...); the callers
// name them by number, so each method states its number. Arguments follow the order of the
// call; "by reference" arguments are references.
//
// Neither control reports failure through a return value. The first generation answers through
// its indicators (IndicadorFaltaPapel 21, IndicadorErrorMecanico 22, IndicadorError 23) and the
// state text of DescripcionEstado (46); a control that cannot reach its unit raises
// rt::RuntimeError. The second generation checks every answer and raises with the unit's text
// when the unit refuses a command, so that a refused line never passes as printed.
//
// Implementations: the drivers of this folder (framed serial, JSON over HTTP), and the
// controller simulator's in-process front end used by the tests.

#include <QByteArray>
#include <QDate>
#include <QString>

#include <cstdint>
#include <functional>

namespace controlador {

// Raised by a first-generation control that was never started (or was released) for the
// operations that need the unit.
inline constexpr long kErrNoConectado = 8010;
// The unit did not answer within the time-out (after the repeats the protocol allows).
inline constexpr long kErrSinRespuesta = 8011;
// The answer could not be understood.
inline constexpr long kErrRespuesta = 8012;
// The second-generation unit refused a command.
inline constexpr long kErrRechazo = 8013;
// The second-generation control was never connected.
inline constexpr long kErrSinConexion = 8014;
// The first-generation unit kept its print buffer full: the command never ran.
inline constexpr long kErrOcupado = 8015;

inline const QString kTextoNoConectado = QStringLiteral("controlador fiscal no conectado");

// Dispatch identifiers of the first-generation control. Operations without an identifier of
// their own (the 18-field queries) have none here.
enum OpPrimera : int {
  kOpPuerto = 1,
  kOpModelo = 3,
  kOpEnviarComando = 4,
  kOpAbrirComprobanteFiscal = 8,
  kOpCerrarComprobanteFiscal = 9,
  kOpImprimirItem = 10,
  kOpOpcion11 = 11,
  kOpImprimirTextoFiscal = 12,
  kOpAnulaComprobante = 13,
  kOpImprimirPago = 14,
  kOpComprobanteSinTipo = 15,
  kOpImprimirTextoNoFiscal = 17,
  kOpIndicadorFaltaPapel = 21,
  kOpIndicadorErrorMecanico = 22,
  kOpIndicadorError = 23,
  kOpPreciosSinIVA = 26,
  kOpOpcion27 = 27,
  kOpComenzar = 28,
  kOpFinalizar = 29,
  kOpDatosCliente = 30,
  kOpPercepcion = 32,
  kOpPercepcionIVA = 33,
  kOpLimpiaEstado = 36,
  kOpDescuentoGeneral = 43,
  kOpDescripcionEstado = 46,
  kOpDevolucionDescuento = 50,
  kOpFechaControlador = 55,
  kOpEncabezado = 57,
  kOpSolicitaEstado = 58,
  kOpSubtotal = 59,
  kOpAbrirDNFH = 72,
  kOpImprimirItemRemito = 73,
  kOpCerrarDNFH = 76,
  kOpCopiaDocumento = 78,
  kOpDocumentoReferencia = 79,
  kOpVelocidad = 84,
  kOpAnulaDocumento = 97,
  kOpIVAComprobante = 121,
};

// First-generation control ("HASAR1").
class PrimeraGeneracion {
 public:
  virtual ~PrimeraGeneracion() = default;

  // Properties kept by the control.
  virtual void Puerto(int32_t numero) = 0;                    // 1
  virtual void Modelo(int32_t codigo) = 0;                    // 3 (put)
  virtual int32_t Modelo() const = 0;                         // 3 (get); 9999 selects the one-call VAT read-back
  virtual void Velocidad(int32_t baudios) = 0;                // 84
  virtual void Opcion11(bool valor) = 0;                      // 11, True before every voucher
  virtual void Opcion27(bool valor) = 0;                      // 27, True before every voucher
  virtual void PreciosSinIVA(bool valor) = 0;                 // 26 (put): a letter-A voucher
  virtual bool PreciosSinIVA() const = 0;                     // 26 (get)
  virtual void Encabezado(int32_t linea, const QString& texto) = 0;            // 57, indexed put
  virtual void DocumentoReferencia(int32_t indice, const QString& texto) = 0;  // 79, indexed put

  // Life of the connection.
  virtual void Comenzar() = 0;     // 28: opens the port and makes sure the unit answers
  virtual void LimpiaEstado() = 0; // 36: the unit has nothing pending afterwards
  virtual void Finalizar() = 0;    // 29: releases the port

  // Document commands.
  virtual void EnviarComando(const QString& comando) = 0;  // 4: a command character, then fields each after character 28
  virtual void DatosCliente(const QString& nombre, QString& documento, int32_t tipoDocumento,
                            int32_t responsabilidad, const QString& domicilio) = 0;  // 30
  virtual void AbrirComprobanteFiscal(int32_t tipo) = 0;                               // 8
  virtual void AbrirDNFH(int32_t tipo, int16_t identificacion = 0) = 0;                // 72 (114 and 1, or 82, 83)
  virtual void ImprimirTextoFiscal(const QString& texto) = 0;                         // 12
  virtual void ImprimirItem(QString& texto, double cantidad, double precio, double iva,
                            double impuestosInternos) = 0;                             // 10
  virtual void DevolucionDescuento(QString& texto, double monto, bool devolucion) = 0;  // 50
  virtual void ImprimirItemRemito(QString& texto, double cantidad) = 0;                // 73
  virtual void ImprimirTextoNoFiscal(const QString& texto) = 0;                        // 17
  virtual void DescuentoGeneral(const QString& texto, double monto, bool descuento) = 0;  // 43
  virtual void Percepcion(const QString& etiqueta, double& monto) = 0;                  // 32
  virtual void PercepcionIVA(const QString& etiqueta, double& monto, int32_t alicuota) = 0;  // 33
  // 59: the second value returns the total; the others the items, the VAT and the amount paid.
  virtual void Subtotal(bool imprime, double& items, double& total, double& iva, double& pagado,
                        int32_t modo) = 0;
  virtual void ImprimirPago(const QString& texto, double monto) = 0;  // 14
  virtual void CerrarComprobanteFiscal() = 0;                         // 9
  virtual void CerrarDNFH() = 0;                                      // 76
  virtual void CopiaDocumento() = 0;                                  // 78
  virtual void ComprobanteSinTipo() = 0;                              // 15
  // 121, single form: the VAT of the document `codigo`; rate and amount in the first two.
  virtual void IVAComprobante(int32_t codigo, double& alicuota, double& iva, double& otro,
                              double& ivaRecargo, double& neto) = 0;
  // 121, iterating form: `indice` 0 by reference; one VAT line per call, false when none is left.
  virtual bool IVAComprobanteLinea(int32_t& indice, double& alicuota, double& iva, double& otro,
                                   double& ivaRecargo, double& neto) = 0;

  // State.
  virtual bool IndicadorFaltaPapel() const = 0;      // 21
  virtual bool IndicadorErrorMecanico() const = 0;   // 22
  virtual bool IndicadorError() const = 0;           // 23: the last command was refused
  virtual QString DescripcionEstado(int32_t& indicador) = 0;  // 46
  virtual QDate FechaControlador() = 0;              // 55
  virtual void SolicitaEstado() = 0;                 // 58
  virtual void AnulaComprobante() = 0;               // 13
  virtual void AnulaDocumento() = 0;                 // 97

  // What the control waits for while its unit is slow to answer (a repeat, a busy buffer), as a
  // text for the operator; an empty function stops the notices. Not an operation of the
  // control's own: a control without waits of its own ignores it.
  virtual void AvisoEspera(std::function<void(const QString&)> aviso) { (void)aviso; }

  // Queries (no dispatch identifier): their answer fields through CampoRespuesta.
  virtual void SolicitaContadores() = 0;   // 13 last B/C credit note, 14 last A, 20 last delivery note
  virtual void SolicitaDatosInicio() = 0;  // 7 the point of sale
  // The text of field `numero` (from 1: 1 and 2 are the two status words) of the last answer.
  virtual QString CampoRespuesta(int32_t numero) const = 0;
};

// Dispatch identifiers of the second-generation control.
enum OpSegunda : int64_t {
  kOpConecta = 0x6003025C,
  kOpAbrirDocumento = 0x60030262,
  kOpImprimirTextoFiscal2 = 0x60030263,
  kOpImprimirItem2 = 0x60030264,
  kOpImprimirDescuentoItem = 0x60030265,
  kOpImprimirAjuste = 0x60030267,
  kOpImprimirOtrosTributos = 0x60030268,
  kOpConsultarSubtotal = 0x6003026A,
  kOpImprimirPago2 = 0x6003026B,
  kOpCerrarDocumento = 0x6003026C,
  kOpCargarDatosCliente = 0x60030276,
  kOpFechaHora = 0x6003027D,
  kOpCierraConexion = 0x60030283,
};

// The text-attribute record of a free text line (four 16-bit fields).
struct AtributosTexto {
  int16_t a = 0, b = 0, c = 0, d = 0;
};

// The record the subtotal query returns: 64 bytes; the Double at byte 8 is the subtotal.
struct RegistroSubtotal {
  QByteArray registro = QByteArray(64, '\0');
  double subtotal() const;
};

// Second-generation control ("hasarkv").
class SegundaGeneracion {
 public:
  virtual ~SegundaGeneracion() = default;

  // 0x6003025C: the address alone (the control's own port) or with a port.
  virtual void Conecta(const QString& direccion, int32_t puerto = 0) = 0;
  virtual void CargarDatosCliente(QString& nombre, QString& numero, QString& responsabilidad,
                                  QString& tipoDocumento, QString& domicilio) = 0;  // 0x60030276
  virtual void AbrirDocumento(int32_t codigo) = 0;                                  // 0x60030262
  virtual void ImprimirTextoFiscal(const AtributosTexto& atributos, const QString& texto,
                                   int32_t modo) = 0;                               // 0x60030263
  virtual void ImprimirItem(const QString& texto, double cantidad, double precio, int32_t condicionIVA,
                            double alicuota, int32_t operacion, int32_t tipoImpuesto, double impuestosInternos,
                            int32_t modo, int32_t base, int32_t unidades, const QString& codigo) = 0;  // 0x60030264
  virtual void ImprimirDescuentoItem(const QString& texto, double monto, int32_t modo, int32_t base) = 0;  // 0x60030265
  virtual void ImprimirAjuste(const QString& texto, double monto, int32_t modo, int32_t base,
                              const QString& codigo, int32_t condicion, int32_t operacion) = 0;  // 0x60030267
  virtual void ImprimirOtrosTributos(int32_t tipo, const QString& texto, int32_t base, double& monto) = 0;  // 0x60030268
  virtual RegistroSubtotal ConsultarSubtotal(int32_t modo) = 0;                       // 0x6003026A
  virtual void ImprimirPago(const QString& texto, double monto, int32_t operacion, int32_t modo) = 0;  // 0x6003026B
  virtual void CerrarDocumento(int32_t copias, const QString& correo) = 0;           // 0x6003026C
  // 0x6003027D: the unit's date; raises when the unit does not answer.
  virtual QDate FechaHora() = 0;
  // 0x60030283: after the last recovery attempt; the connection is dropped, the next call
  // opens it again.
  virtual void CierraConexion() = 0;
  // The unit's own cancel of the document in progress.
  virtual void Cancelar() = 0;

  // Queries.
  virtual int32_t PideUltimoNumero(int32_t codigo) = 0;  // last number printed with the code
  virtual int32_t PideDatosInicio() = 0;                 // the point of sale
};

}  // namespace controlador
