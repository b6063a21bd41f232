#pragma once

#include <QString>

// Settings shared by every service call. They are set once at start-up (the program copies
// the three base addresses of its configuration file here) and only read afterwards; tests set
// them to their fake service and shorter time-outs before making proxies.
namespace soap {

// The XML namespace of every service, operation and data type. The SOAP action of an
// operation is this text followed by the operation name.
inline constexpr char EspacioNombresServicios[] = "http://tempuri.org/";

// The configured base addresses (configuration keys WSDL, WSDLIdentidades, WSDLEnvioCorreos).
// An endpoint is its base address followed by the endpoint file, with no separator added.
enum class Base { WSDL, WSDLIdentidades, WSDLEnvioCorreos };

void EstablecerDireccionBase(Base base, const QString& direccion);
QString DireccionBase(Base base);

// Connect, send and receive time-outs of a call. Send and receive count the time without any
// progress, so a large answer that keeps arriving does not time out; `totalMs` bounds the whole
// call however the bytes trickle in.
struct TiemposEspera {
    int conectarMs = 180000;
    int enviarMs = 180000;
    int recibirMs = 180000;
    int totalMs = 600000;
};

void EstablecerTiemposEspera(const TiemposEspera& tiempos);
TiemposEspera TiemposEsperaActuales();

// The largest reply body a call accepts; a larger one is refused before it is held whole.
inline constexpr qint64 LimiteRespuestaPredeterminado = qint64(1) << 30;

void EstablecerLimiteRespuesta(qint64 bytes);
qint64 LimiteRespuesta();

}
