#pragma once
// The second-generation control over the unit's network protocol: one JSON object per command,
// POSTed to http://<address>/fiscal.json, {"<Command>": {<arguments>}}; the unit answers
// {"<Command>": {"Estado": {"Impresora": [...], "Fiscal": [...]}, <results>}}, naming the
// raised status flags. Every answer is checked: a transport failure, an answer that is not the
// command's, or an error flag raises rt::RuntimeError with the unit's text, so that no refused
// command passes as done. The unit is reached over plain http at the configured address only
// (ws::HttpRequest::plainHttpHost), with the client's time-outs.

#include "platform/fiscal/Controles.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

namespace controlador {

// The port of a unit given by its address alone.
inline constexpr int kPuertoRedPredeterminado = 80;

// The status flags that mean a refused or failed command.
bool esBanderaDeError(const QString& bandera);

class DriverRed : public SegundaGeneracion {
 public:
  struct Tiempos {
    int conexionMs = 3000;
    int respuestaMs = 15000;
  };
  DriverRed();
  explicit DriverRed(Tiempos tiempos);
  // Speaks through `enlace` instead of HTTP: it takes a request body and gives the answer body,
  // or nothing when the unit stays silent (the simulator's in-process front end).
  using Enlace = std::function<std::optional<QByteArray>(const QByteArray& cuerpo)>;
  void usaEnlace(Enlace enlace) { enlace_ = std::move(enlace); }

  void Conecta(const QString& direccion, int32_t puerto) override;
  void CargarDatosCliente(QString& nombre, QString& numero, QString& responsabilidad, QString& tipoDocumento,
                          QString& domicilio) override;
  void AbrirDocumento(int32_t codigo) override;
  void ImprimirTextoFiscal(const AtributosTexto& atributos, const QString& texto, int32_t modo) override;
  void ImprimirItem(const QString& texto, double cantidad, double precio, int32_t condicionIVA, double alicuota,
                    int32_t operacion, int32_t tipoImpuesto, double impuestosInternos, int32_t modo, int32_t base,
                    int32_t unidades, const QString& codigo) override;
  void ImprimirDescuentoItem(const QString& texto, double monto, int32_t modo, int32_t base) override;
  void ImprimirAjuste(const QString& texto, double monto, int32_t modo, int32_t base, const QString& codigo,
                      int32_t condicion, int32_t operacion) override;
  void ImprimirOtrosTributos(int32_t tipo, const QString& texto, int32_t base, double& monto) override;
  RegistroSubtotal ConsultarSubtotal(int32_t modo) override;
  void ImprimirPago(const QString& texto, double monto, int32_t operacion, int32_t modo) override;
  void CerrarDocumento(int32_t copias, const QString& correo) override;
  QDate FechaHora() override;
  void CierraConexion() override;
  void Cancelar() override;
  int32_t PideUltimoNumero(int32_t codigo) override;
  int32_t PideDatosInicio() override;

  const QString& url() const { return url_; }

 private:
  // Sends one command; returns its answer object (the part under the command's name).
  QJsonObject envia(const QString& comando, const QJsonObject& argumentos = {});

  QByteArray transporta(const QString& comando, const QByteArray& cuerpo);

  Tiempos tiempos_;
  Enlace enlace_;
  QString host_;
  QString url_;
};

}  // namespace controlador
