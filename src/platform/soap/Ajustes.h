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

// What a call may take (TVigilanciaLlamada says how each is measured). Connect, send and receive
// count the time without any progress. Once the reply arrives it must keep a pace of
// `pisoBytesPorSegundo` over each `recibirMs`, and from `graciaRitmoMs` on an average of
// `ritmoMedioBytesPorSegundo` since its first byte; a reply that keeps them is not cut for its
// length. `totalMs` bounds the time spent waiting for the office to start answering; `techoMs`
// bounds the whole call whatever arrives. Each call is held to its own: the calls made while
// another is open do not add to it. The time the reply's reader spends on what arrived (parsing
// it, storing its rows, the calls it makes) counts for none.
struct TiemposEspera {
    int conectarMs = 180000;
    int enviarMs = 180000;
    int recibirMs = 180000;
    int totalMs = 600000;
    // Two hours: the largest catalogue (about 271 MB for 250,000 products) arrives in them
    // uncompressed at 310 kbit/s or more.
    int techoMs = 7200000;
    // 1 KiB/s: below any line a shop runs on, above a reply that only drips.
    int pisoBytesPorSegundo = 1024;
    // 16 KiB/s (128 kbit/s) on average once a reply has lasted a minute: a reply that short
    // arrives whole on any line, and one that lasts longer on a line of a shop comes at well
    // above it; one that trickles is cut after a minute instead of holding the till.
    int ritmoMedioBytesPorSegundo = 16384;
    int graciaRitmoMs = 60000;
};

void EstablecerTiemposEspera(const TiemposEspera& tiempos);
TiemposEspera TiemposEsperaActuales();

// The largest reply body a call accepts; a larger one is refused before it is held whole. The
// body is held in memory, so the limit is what a reply read row by row can add to the program's
// size; a reply read whole is held to half the reading budget below.
inline constexpr qint64 LimiteRespuestaPredeterminado = qint64(512) << 20;
// The largest limit that may be set; a larger one is taken as this.
inline constexpr qint64 LimiteRespuestaMaximo = qint64(1) << 30;

// Sets the limit, kept between one byte and LimiteRespuestaMaximo.
void EstablecerLimiteRespuesta(qint64 bytes);
qint64 LimiteRespuesta();

// What a reply read whole (as a document, not row by row) may take once parsed, estimated
// before the parse from its elements and its text (CostoLectura); beyond it the reply is refused
// with ERespuestaExcesiva instead of being parsed.
inline constexpr qint64 PresupuestoLecturaPredeterminado = qint64(96) << 20;

void EstablecerPresupuestoLectura(qint64 bytes);
qint64 PresupuestoLectura();

}
