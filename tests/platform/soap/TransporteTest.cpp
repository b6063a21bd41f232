#include "platform/soap/Transporte.h"

#include "fakes/Codificacion.h"
#include "fakes/Gzip.h"
#include "fakes/ServidorCrudo.h"
#include "platform/soap/ErroresSoap.h"

#include "support/Casos.h"
#include "support/Esperar.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

constexpr qint64 MiB = 1024 * 1024;
const QByteArray Sobre = "<soap:Envelope/>";

using Conexion = ServidorCrudo::Conexion;

// The type name and message of what the call threw, "sin error" when it did not.
std::string Falla(const std::function<void()>& llamada, std::string& mensaje)
{
    try {
        llamada();
    } catch (const soap::ERespuestaExcesiva& e) {
        mensaje = e.what();
        return "ERespuestaExcesiva";
    } catch (const soap::ELlamadaDetenida& e) {
        mensaje = e.what();
        return "ELlamadaDetenida";
    } catch (const soap::ETiempoAgotado& e) {
        mensaje = e.what();
        return "ETiempoAgotado";
    } catch (const soap::ETransporte& e) {
        mensaje = e.what();
        return "ETransporte";
    } catch (const soap::ESoap& e) {
        mensaje = e.what();
        return "ESoap";
    }
    return "sin error";
}

soap::RespuestaHttp Enviar(const ServidorCrudo& servidor, const soap::TiemposEspera& tiempos,
    qint64 limite = soap::LimiteRespuestaPredeterminado)
{
    return soap::EnviarPeticion(servidor.Direccion("ws.asmx"), "accion", Sobre, tiempos, limite);
}

// Headers, then `bloque` bytes at a time while the client reads, at most `tope` bytes.
void SinLongitud(Conexion& c, qint64 tope)
{
    if (!c.Enviar(
            "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nTransfer-Encoding: chunked\r\n\r\n"))
        return;
    const QByteArray bloque(256 * 1024, 'x');
    const QByteArray trozo = QByteArray::number(bloque.size(), 16) + "\r\n" + bloque + "\r\n";
    while (c.Enviados() < tope && c.Enviar(trozo)) { }
}

// Headers announcing `longitud`, `cuerpo` bytes of the body, then nothing until the client
// leaves.
void Anuncia(Conexion& c, qint64 longitud, int cuerpo)
{
    c.Enviar("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(longitud) + "\r\n\r\n"
        + QByteArray(cuerpo, 'x'));
    while (c.Activa())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST(TransporteTest, CuerpoSinLongitudMasAllaDelLimiteSeCortaSinLeerseEntero)
{
    ServidorCrudo servidor([](Conexion& c) { SinLongitud(c, 64 * MiB); });
    std::string mensaje;
    EXPECT_EQ(Falla([&] { Enviar(servidor, {}, 4 * MiB); }, mensaje), "ERespuestaExcesiva");
    EXPECT_NE(mensaje.find("excede el límite de 4.0 MB"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("ws.asmx"), std::string::npos) << mensaje;
    // The client stopped reading near the limit: the rest was never sent (socket buffers aside).
    ASSERT_TRUE(EsperarHasta([&] { return servidor.Enviados() > 0; }, 10000));
    EXPECT_LT(servidor.Enviados(), 24 * MiB);
}

TEST(TransporteTest, LongitudAnunciadaMasAllaDelLimiteSeRechazaAlLlegar)
{
    for (const int cuerpo : { 64 * 1024, 0 }) {
        SCOPED_TRACE(cuerpo);
        ServidorCrudo servidor([cuerpo](Conexion& c) { Anuncia(c, 2 * 1024 * MiB, cuerpo); });
        std::string mensaje;
        // Long time-outs: only the refusal can end the call.
        EXPECT_EQ(Falla(
                      [&] {
                          Enviar(servidor, { 60000, 60000, 60000, 60000 }, 4 * MiB);
                      },
                      mensaje),
            "ERespuestaExcesiva");
        EXPECT_NE(mensaje.find("excede el límite"), std::string::npos) << mensaje;
    }
}

TEST(TransporteTest, CuerpoDelTamanoDelLimiteLlegaEntero)
{
    const QByteArray cuerpo(int(MiB), 'a');
    ServidorCrudo servidor([&](Conexion& c) {
        c.Enviar("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(cuerpo.size())
            + "\r\n\r\n" + cuerpo);
    });
    const soap::RespuestaHttp respuesta = Enviar(servidor, {}, MiB);
    EXPECT_EQ(respuesta.estado, 200);
    EXPECT_EQ(respuesta.cuerpo.size(), cuerpo.size());
}

// A reply of `longitud` bytes announced whole, sent `paso` bytes every `pausaMs` until
// `callar` bytes have gone, then nothing until the client leaves.
struct CasoRitmo : CasoTabla {
    soap::TiemposEspera tiempos;
    int longitud;
    int paso;
    int pausaMs;
    int callar;
    const char* tipo; // of what the call threw, "sin error" when the body arrived whole
    const char* marca;
};

void Pausado(Conexion& c, const CasoRitmo& caso)
{
    if (!c.Enviar(
            "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(caso.longitud) + "\r\n\r\n"))
        return;
    for (int enviado = 0; enviado < caso.callar; enviado += caso.paso) {
        if (!c.Enviar(QByteArray(std::min(caso.paso, caso.callar - enviado), 'x')))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(caso.pausaMs));
    }
    while (c.Activa())
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

// The time-outs with a deadline, a ceiling, a floor and an average pace after its grace.
soap::TiemposEspera Tiempos(
    int recibirMs, int totalMs, int techoMs, int piso, int medio = 16384, int graciaMs = 60000)
{
    return { 5000, 5000, recibirMs, totalMs, techoMs, piso, medio, graciaMs };
}

const CasoRitmo casosRitmo[] = {
    // 300 KiB at 10 KiB every 100 ms (100 KiB/s) take about 3 s, six times the 0.5 s deadline;
    // each 1 s window brings about 100 KiB, ten times the floor of 10 KiB/s.
    { { "LentaPeroConstanteLlegaEnteraPasadoElPlazo" }, Tiempos(1000, 500, 600000, 10240),
        300 * 1024, 10 * 1024, 100, 300 * 1024, "sin error", "" },
    // Half of it at once, then silence past the 1 s receive time-out.
    { { "QueCallaAMitadSeCortaSinAvance" }, Tiempos(1000, 600000, 600000, 10240), 300 * 1024,
        150 * 1024, 0, 150 * 1024, "ETiempoAgotado",
        "Se agotó el tiempo de espera del servicio http://127.0.0.1" },
    // 10 bytes every 100 ms: at most 100 bytes/s, a tenth of the 1,024 of the floor, and never
    // quiet for the 1 s receive time-out; whole, the 2,000 bytes would take 20 s.
    { { "GoteoBajoElPisoSeCorta" }, Tiempos(1000, 600000, 600000, 1024), 2000, 10, 100, 2000,
        "ETiempoAgotado", "llegó a menos de 1024 bytes por segundo durante 1 s" },
    // 200 bytes every 50 ms: 4,000 bytes/s, 2,000 even if each pause lasted twice as long, above
    // the floor of 1,024; whole, the 20,000 bytes would take 5 s, past the 1.5 s ceiling.
    { { "GoteoSobreElPisoTerminaEnElTecho" }, Tiempos(1000, 600000, 1500, 1024), 20000, 200, 50,
        20000, "ETiempoAgotado", "plazo máximo de 1.5 s de la llamada al servicio" },
    // 300 bytes every 100 ms: at most 3,000 bytes/s, 1,500 even if each pause lasted twice as
    // long, above the floor of 1,024 but below the average of 8,192 due after the 1.5 s grace;
    // whole, the 30,000 bytes would take 10 s.
    { { "GoteoSobreElPisoSeCortaPorSuPromedio" }, Tiempos(1000, 600000, 600000, 1024, 8192, 1500),
        30000, 300, 100, 30000, "ETiempoAgotado",
        "llegó a menos de 8192 bytes por segundo en promedio pasados 1.5 s" },
    // 10 KiB every 100 ms keep about 100 KiB/s, far above the average of 8,192 due after 0.5 s:
    // the 300 KiB arrive whole in about 3 s.
    { { "ConstanteSobreElPromedioLlegaEntera" }, Tiempos(1000, 600000, 600000, 1024, 8192, 500),
        300 * 1024, 10 * 1024, 100, 300 * 1024, "sin error", "" },
};

class RitmoTest : public testing::TestWithParam<CasoRitmo> { };

TEST_P(RitmoTest, UnaRespuestaSeCortaSoloSiNoAvanzaONoLlevaElRitmo)
{
    const CasoRitmo& caso = GetParam();
    ServidorCrudo servidor([&](Conexion& c) { Pausado(c, caso); });
    soap::RespuestaHttp respuesta;
    std::string mensaje;
    EXPECT_EQ(Falla([&] { respuesta = Enviar(servidor, caso.tiempos); }, mensaje), caso.tipo)
        << mensaje;
    EXPECT_NE(mensaje.find(caso.marca), std::string::npos) << mensaje;
    if (std::string_view(caso.tipo) == "sin error") {
        EXPECT_EQ(respuesta.cuerpo, QByteArray(caso.longitud, 'x'));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, RitmoTest, testing::ValuesIn(casosRitmo), NombreCaso);

// What a server sends as a gzip body of `cuerpo`.
QByteArray Comprimido(const QByteArray& cuerpo)
{
    const QByteArray gzip = Gzip(cuerpo);
    return "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: "
        + QByteArray::number(gzip.size()) + "\r\n\r\n" + gzip;
}

TEST(TransporteTest, UnCuerpoComprimidoLlegaDescomprimido)
{
    const QByteArray cuerpo = "<a>" + QByteArray(int(MiB), 'x') + "</a>";
    const QByteArray enviado = Comprimido(cuerpo);
    ServidorCrudo servidor([&](Conexion& c) { c.Enviar(enviado); });
    EXPECT_EQ(Enviar(servidor, {}, 4 * MiB).cuerpo, cuerpo);
    // A mebibyte of one letter packs to a few kilobytes.
    EXPECT_LT(enviado.size(), 16 * 1024);
}

// 32 MiB of one letter pack to about 32 KiB, far below the 1 MiB limit; decoded, they pass it.
TEST(TransporteTest, UnCuerpoComprimidoQueSeInflaMasAllaDelLimiteSeCorta)
{
    const QByteArray enviado = Comprimido(QByteArray(int(32 * MiB), 'x'));
    ServidorCrudo servidor([&](Conexion& c) { c.Enviar(enviado); });
    std::string mensaje;
    EXPECT_EQ(Falla([&] { Enviar(servidor, {}, MiB); }, mensaje), "ERespuestaExcesiva");
    EXPECT_NE(mensaje.find("excede el límite de 1.0 MB"), std::string::npos) << mensaje;
}

// A reply whose body is coded with each of `codificaciones` in turn and announced with `anuncio`
// (when empty, the codings applied).
struct CasoCodificacion : CasoTabla {
    QByteArrayList codificaciones;
    QByteArray anuncio;
    qint64 ceros; // the body: this many zero bytes, or, when 0, `letras` letters
    int letras;
    const char* tipo; // of what the call threw, "sin error" when the body arrived decoded
    const char* marca;
};

QByteArray Codificada(const CasoCodificacion& caso)
{
    QByteArray cuerpo = caso.ceros > 0 ? QByteArray() : QByteArray(caso.letras, 'a');
    for (qsizetype i = 0; i < caso.codificaciones.size(); ++i)
        cuerpo = i == 0 && caso.ceros > 0 ? BombaCodificada(caso.ceros, caso.codificaciones[i])
                                          : Codificar(cuerpo, caso.codificaciones[i]);
    const QByteArray anuncio
        = caso.anuncio.isEmpty() ? caso.codificaciones.join(", ") : caso.anuncio;
    return "HTTP/1.1 200 OK\r\nContent-Encoding: " + anuncio
        + "\r\nContent-Length: " + QByteArray::number(cuerpo.size()) + "\r\n\r\n" + cuerpo;
}

constexpr qint64 Bomba = 256 * MiB;

// Under a limit of 1 MiB (1,048,576 bytes), of which a decoder takes 48 KiB: 990,000 letters fit
// coded, 1,040,000 only plain. The stacked bombs decode to 256 MiB of zeros at each layer's end,
// the single ones to 64 MiB.
const CasoCodificacion casosCodificacion[] = {
    { { "GzipSeDescodifica" }, { "gzip" }, "", 0, 990000, "sin error", "" },
    { { "DeflateSeDescodifica" }, { "deflate" }, "", 0, 990000, "sin error", "" },
    { { "ZstdSeRechaza" }, { "zstd" }, "", 0, 1000, "ETransporte",
        "viene codificada como 'zstd'; solo se acepta gzip, deflate, una sola vez" },
    { { "BrotliSeRechaza" }, {}, "br", 0, 1000, "ETransporte", "viene codificada como 'br'" },
    { { "ZstdAnidadoSeRechaza" }, { "zstd", "zstd", "zstd", "zstd", "zstd" }, "", Bomba, 0,
        "ETransporte", "viene codificada como 'zstd, zstd, zstd, zstd, zstd'" },
    { { "GzipAnidadoSeRechaza" }, { "gzip", "gzip", "gzip", "gzip", "gzip" }, "", Bomba, 0,
        "ETransporte", "viene codificada como 'gzip, gzip, gzip, gzip, gzip'" },
    { { "DeflateAnidadoSeRechaza" }, { "deflate", "deflate", "deflate" }, "", Bomba, 0,
        "ETransporte", "viene codificada como 'deflate, deflate, deflate'" },
    { { "GzipYDeflateSeRechaza" }, { "deflate", "gzip" }, "", 0, 1000, "ETransporte",
        "viene codificada como 'deflate, gzip'" },
    { { "BombaGzipSeCortaAlLimite" }, { "gzip" }, "", 64 * MiB, 0, "ERespuestaExcesiva",
        "excede el límite de 1.0 MB" },
    { { "BombaDeflateSeCortaAlLimite" }, { "deflate" }, "", 64 * MiB, 0, "ERespuestaExcesiva",
        "excede el límite de 1.0 MB" },
    { { "ElDescodificadorCuentaEnElLimite" }, { "gzip" }, "", 0, 1040000, "ERespuestaExcesiva",
        "excede el límite de 1.0 MB" },
};

class CodificacionHttpTest : public testing::TestWithParam<CasoCodificacion> { };

TEST_P(CodificacionHttpTest, SoloSeDescodificaLoPedidoYDentroDelLimite)
{
    const CasoCodificacion& caso = GetParam();
    const QByteArray enviado = Codificada(caso);
    ServidorCrudo servidor([&](Conexion& c) { c.Enviar(enviado); });
    soap::RespuestaHttp respuesta;
    std::string mensaje;
    EXPECT_EQ(Falla([&] { respuesta = Enviar(servidor, {}, MiB); }, mensaje), caso.tipo) << mensaje;
    EXPECT_NE(mensaje.find(caso.marca), std::string::npos) << mensaje;
    if (std::string_view(caso.tipo) == "sin error") {
        EXPECT_EQ(respuesta.cuerpo, QByteArray(caso.letras, 'a'));
    }
    // Every body that goes out is small: the bombs pack a gibibyte into little.
    EXPECT_LT(enviado.size(), 2 * MiB);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodificacionHttpTest, testing::ValuesIn(casosCodificacion), NombreCaso);

// 1,040,000 plain letters under the same limit arrive whole: a plain body holds no decoder.
TEST(TransporteTest, UnCuerpoSinCodificarNoCuentaDescodificador)
{
    const QByteArray cuerpo(1040000, 'a');
    ServidorCrudo servidor([&](Conexion& c) {
        c.Enviar("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(cuerpo.size())
            + "\r\n\r\n" + cuerpo);
    });
    EXPECT_EQ(Enviar(servidor, {}, MiB).cuerpo, cuerpo);
}

// A destination that takes `ms` milliseconds over each piece, as a reader storing its rows.
class DestinoLento : public soap::TDestinoCuerpo {
public:
    explicit DestinoLento(int ms)
        : ms_(ms)
    {
    }
    bool Agregar(const char* datos, qsizetype tamano) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms_));
        recibido.append(datos, tamano);
        ++piezas;
        return true;
    }
    QByteArray recibido;
    int piezas = 0;

private:
    int ms_;
};

// The deadline bounds the transfer: 256 KiB arrive in pieces of at most 16 KiB, so at least 16
// pieces at 100 ms each take 1.6 s to store, past the 0.5 s deadline that the bytes themselves
// never come near on loopback.
TEST(TransporteTest, ElPlazoTotalNoCuentaLoQueTardaGuardarLoRecibido)
{
    const QByteArray cuerpo(256 * 1024, 'x');
    ServidorCrudo servidor([&](Conexion& c) {
        c.Enviar("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(cuerpo.size())
            + "\r\n\r\n" + cuerpo);
    });
    DestinoLento destino(100);
    const soap::RespuestaHttp respuesta = soap::EnviarPeticion(
        servidor.Direccion("ws.asmx"), "accion", Sobre, { 5000, 5000, 5000, 500 }, MiB, &destino);
    EXPECT_EQ(respuesta.estado, 200);
    EXPECT_EQ(destino.recibido, cuerpo);
    EXPECT_GE(destino.piezas, 16);
}

TEST(TransporteTest, DetenerTerminaLaLlamadaEnCursoYRechazaLasNuevas)
{
    ServidorCrudo servidor([](Conexion& c) {
        if (c.Enviar("HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhola"))
            while (c.Activa())
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
    });
    const soap::TiemposEspera largos { 600000, 600000, 600000, 600000 };
    std::string tipo;
    std::string mensaje;
    std::thread llamada([&] { tipo = Falla([&] { Enviar(servidor, largos); }, mensaje); });
    ASSERT_TRUE(EsperarHasta([&] { return servidor.Peticiones() == 1; }, 10000));
    {
        const soap::TDetencionLlamadas detencion;
        llamada.join();
        EXPECT_EQ(tipo, "ELlamadaDetenida");
        EXPECT_NE(mensaje.find("Se detuvo la llamada al servicio"), std::string::npos) << mensaje;

        EXPECT_EQ(Falla([&] { Enviar(servidor, largos); }, mensaje), "ELlamadaDetenida");
        EXPECT_EQ(servidor.Peticiones(), 1);
    }
    EXPECT_EQ(Falla(
                  [&] {
                      Enviar(servidor, { 5000, 5000, 300, 600000 });
                  },
                  mensaje),
        "ETiempoAgotado")
        << "calls run again once nothing stops them";
    EXPECT_EQ(servidor.Peticiones(), 2);
}

}
