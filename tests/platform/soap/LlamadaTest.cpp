/*
 * Runs soap::Llamar against a FakeCentral that each test builds and programs by endpoint and
 * operation, then checks the value read, or the type and message of the exception, and often the
 * requests the central recorded. A soap::SumideroLista is not passed to the call: while one is
 * alive, a list of its row type is read by parts, with the data rows going to its callback and the
 * status element staying in the caller's vector. A sink therefore has to be declared before the
 * call it serves and leave scope before a whole read. The limits under test are the deadlines and
 * decoded size set in the Destino, and a reading budget set apart from it.
 */
#include "ClasesDePrueba.h"

#include "fakes/FakeCentral.h"
#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/soap/Llamada.h"
#include "platform/soap/SumideroFilas.h"
#include "support/PresupuestoLectura.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <thread>

using namespace prueba;

namespace {

// The third time is the wait for a reply. Its default of 180,000 ms leaves room for slow replies,
// and FallaTest passes 300 so that its delayed case ends soon. Tests that need a total deadline or
// a reply limit assign those members on the returned value.
soap::Destino DestinoPrueba(const FakeCentral& central, int recibirMs = 180000)
{
    return { central.DireccionBase(soap::Base::WSDL) + "wsPrueba.asmx", { 5000, 5000, recibirMs } };
}

TEST(LlamadaTest, EnviaLaOperacionConSuAccionSoapYLeeElResultado)
{
    FakeCentral central;
    // Lists start with a status element, here { 0, "Exito" }, which counts in the size: one data
    // row gives two elements, and that row sits at index 1.
    central.Responder(
        "wsPrueba.asmx", "ObtenerHijos", std::vector<Hijo> { { 0, "Exito" }, { 8, "ocho" } });
    const QString clave = "";
    const int id = 8;
    std::vector<Hijo> hijos;
    soap::Llamar(
        DestinoPrueba(central), "ObtenerHijos", { { "clave", clave }, { "id", id } }, hijos);

    ASSERT_EQ(hijos.size(), 2u);
    EXPECT_EQ(hijos[1].Nombre, "ocho");
    const std::vector<PeticionRecibida> peticiones = central.Peticiones();
    ASSERT_EQ(peticiones.size(), 1u);
    EXPECT_EQ(peticiones[0].endpoint, "wsPrueba.asmx");
    EXPECT_EQ(peticiones[0].accionSoap, "http://tempuri.org/ObtenerHijos");
    // Compared as an ordered list, so the parameters must travel in the order the caller gave
    // them.
    EXPECT_EQ(peticiones[0].Nombres(), QStringList({ "clave", "id" }));
    EXPECT_EQ(peticiones[0].Parametro("clave")->texto, "");
    EXPECT_EQ(peticiones[0].Parametro("id")->texto, "8");
}

// One way for a call to go wrong: preparar programs the central, llamar makes the call, tipo is
// the exact text TipoDeError must return, and marca is a fragment the message must contain. For
// HTTP failures tipo carries the status too, as in "EEstadoHttp 404".
struct CasoFalla {
    const char* nombre;
    std::function<void(FakeCentral&)> preparar;
    std::function<void(const soap::Destino&)> llamar;
    const char* tipo;
    const char* marca;
};

// Reads the reply as an int and drops it, since the cases look at the exception alone. The result
// type matters: the text "muchos" sent for Contar fails here as a conversion.
void LlamarEntero(const soap::Destino& destino)
{
    int r = 0;
    soap::Llamar(destino, "Contar", {}, r);
}

// The same call with its rows handed to a sink as they arrive.
void LlamarPorPartes(const soap::Destino& destino)
{
    int filas = 0;
    // The sink's row type matches that of the vector below, which is what makes this call read by
    // parts. It has to be alive before Llamar starts and until it returns.
    const soap::SumideroLista<Producto> sumidero({}, [&](const Producto&) { ++filas; });
    std::vector<Producto> lista;
    soap::Llamar(destino, "Contar", {}, lista);
}

// Captures fallo by value because the returned function outlives this call: it is stored in the
// case table and run later, when the test starts.
std::function<void(FakeCentral&)> Con(Fallo fallo)
{
    return [fallo](FakeCentral& c) { c.Fallar("wsPrueba.asmx", "Contar", fallo); };
}

// Turns the exception into text so that a table can hold the expected type. Handlers are tried
// from top to bottom, so a class derived from another one listed here must be caught before its
// base, or it would be reported under the base's name. With no exception mensaje is left as it
// was; a type not listed passes through and GoogleTest reports it as a failure.
std::string TipoDeError(const std::function<void()>& llamada, std::string& mensaje)
{
    try {
        llamada();
    } catch (const soap::ETiempoAgotado& e) {
        mensaje = e.what();
        return "ETiempoAgotado";
    } catch (const soap::ERespuestaExcesiva& e) {
        mensaje = e.what();
        return "ERespuestaExcesiva";
    } catch (const soap::ETransporte& e) {
        mensaje = e.what();
        return "ETransporte";
    } catch (const soap::EEstadoHttp& e) {
        mensaje = e.what();
        // The status goes into the result so that a 404 and a 500, which share one exception type,
        // are told apart by the table.
        return "EEstadoHttp " + std::to_string(e.Estado());
    } catch (const soap::ERespuestaIlegible& e) {
        mensaje = e.what();
        return "ERespuestaIlegible";
    } catch (const soap::EFalloSoap& e) {
        mensaje = e.what();
        return "EFalloSoap";
    } catch (const soap::EConversion& e) {
        mensaje = e.what();
        return "EConversion";
    }
    return "sin error";
}

class FallaTest : public testing::TestWithParam<CasoFalla> { };

TEST_P(FallaTest, LlegaComoErrorTipado)
{
    FakeCentral central;
    // The failure is set up before the address is taken, so in PuertoCerrado DireccionBase is
    // asked of a central that has already stopped.
    GetParam().preparar(central);
    // Waits 300 ms for a reply. Fallo::Demora has to hold its answer longer than this, or the case
    // would end without ETiempoAgotado.
    const soap::Destino destino = DestinoPrueba(central, 300);
    std::string mensaje;
    EXPECT_EQ(TipoDeError([&] { GetParam().llamar(destino); }, mensaje), GetParam().tipo)
        << mensaje;
    EXPECT_NE(mensaje.find(GetParam().marca), std::string::npos) << mensaje;
}

// FalloSoap, Http500, CuerpoHtml and CuerpoCortado appear both whole and by parts, and each pair
// expects the same type, so a sink must not change how a failure is reported. A SOAP fault is told
// apart from a plain 500, and an operation with no programmed reply comes back as a fault that
// names it. The closing lambda makes each nombre part of the test's name, so names must be unique
// and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Casos, FallaTest,
    testing::Values(CasoFalla { "FalloSoap", Con(Fallo::FalloSoap), LlamarEntero, "EFalloSoap",
                        "falla programada" },
        CasoFalla { "Http500Simple", Con(Fallo::Http500), LlamarEntero, "EEstadoHttp 500", "500" },
        CasoFalla { "Http404", Con(Fallo::Http404), LlamarEntero, "EEstadoHttp 404", "404" },
        CasoFalla { "FalloSoapPorPartes", Con(Fallo::FalloSoap), LlamarPorPartes, "EFalloSoap",
            "falla programada" },
        CasoFalla {
            "Http500PorPartes", Con(Fallo::Http500), LlamarPorPartes, "EEstadoHttp 500", "500" },
        CasoFalla { "CuerpoHtmlPorPartes", Con(Fallo::CuerpoHtml), LlamarPorPartes,
            "ERespuestaIlegible", "elemento de nivel superior" },
        CasoFalla { "CuerpoCortadoPorPartes", Con(Fallo::CuerpoCortado), LlamarPorPartes,
            "ETransporte", "wsPrueba.asmx" },
        CasoFalla { "CuerpoHtml", Con(Fallo::CuerpoHtml), LlamarEntero, "ERespuestaIlegible",
            "elemento de nivel superior" },
        CasoFalla { "CuerpoCortado", Con(Fallo::CuerpoCortado), LlamarEntero, "ETransporte",
            "wsPrueba.asmx" },
        CasoFalla { "Demora", Con(Fallo::Demora), LlamarEntero, "ETiempoAgotado", "wsPrueba.asmx" },
        CasoFalla { "PuertoCerrado", [](FakeCentral& c) { c.Detener(); }, LlamarEntero,
            "ETransporte", "wsPrueba.asmx" },
        CasoFalla { "DireccionSinEsquema", [](FakeCentral&) {},
            [](const soap::Destino& d) {
                // Keeps the times but replaces the address with one that has no scheme. It must
                // fail as a transport error that still shows the address.
                LlamarEntero({ "wsPrueba.asmx", d.tiempos });
            },
            "ETransporte", "wsPrueba.asmx" },
        CasoFalla {
            "OperacionSinRespuesta", [](FakeCentral&) {}, LlamarEntero, "EFalloSoap", "Contar" },
        CasoFalla { "RespuestaDeOtroTipo",
            [](FakeCentral& c) { c.Responder("wsPrueba.asmx", "Contar", QString("muchos")); },
            LlamarEntero, "EConversion", "<ContarResult>" }),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(LlamadaTest, LlamadasSimultaneasNoSeMezclan)
{
    FakeCentral central;
    central.Manejar("wsPrueba.asmx", "Eco", [](const PeticionRecibida& p) {
        return RespuestaFake::Con("Eco", p.Parametro("n")->texto);
    });
    const soap::Destino destino = DestinoPrueba(central);
    // Sized before the threads start, so the vector never reallocates under them. Each thread
    // writes just its own slot, which is why no lock is needed.
    std::vector<QString> resultados(8);
    std::vector<std::thread> hilos;
    for (int i = 0; i < 8; ++i)
        hilos.emplace_back([&, i] {
            // i is captured by value, since the loop changes it while the threads run; the rest is
            // captured by reference and outlives them because they are joined below.
            for (int vuelta = 0; vuelta < 50; ++vuelta) {
                // Each number is sent once: thread 3 on turn 7 sends 307, and as vuelta stays
                // under 50 the ranges of two threads never meet. A reply delivered to another call
                // therefore shows up as a different number.
                const QString n = QString::number(i * 100 + vuelta);
                QString eco;
                soap::Llamar(destino, "Eco", { { "n", n } }, eco);
                if (eco != n)
                    resultados[std::size_t(i)] = eco;
            }
        });
    // The results and the request count are read after the joins, when no thread can still be
    // writing them.
    for (std::thread& h : hilos)
        h.join();
    for (const QString& r : resultados)
        EXPECT_TRUE(r.isNull()) << r.toStdString();
    // 8 threads by 50 turns make 400 requests, so none was lost or sent twice.
    EXPECT_EQ(central.Peticiones().size(), 400u);
}

// With a reading budget of 1 MiB, a list read whole keeps its rows and their texts within it: a
// Hijo of a 400-character name holds 32 bytes of its own, 32 of the text's allocation and
// 2 x 400 of UTF-16, 864 bytes, so 800 rows (691,200 bytes) are kept and 2,000 (1,728,000) are
// refused: the status element holds 32 + 32 + 2 x 5 = 74 bytes, and 74 + 864 x 1,214 = 1,048,970
// passes 1,048,576 at data row 1,214, the 1,215th element. Handed to a sink row by row, the 2,000
// are read: the budget bounds one row there. A row with a name of 400,000 characters would take at
// least 3 x 400,000 = 1,200,000 bytes to read, past the 1,048,576 of the budget: it is refused
// while it arrives, in either reading.
TEST(LlamadaTest, ElPresupuestoAcotaCadaFilaYLasFilasRetenidas)
{
    const TPresupuestoLecturaPrueba presupuesto(1024 * 1024);
    FakeCentral central;
    // Returns cantidad + 1 elements, the status first, so that a row's id equals its index:
    // filas(800) gives 801 and algunos[800] is the last row.
    const auto filas = [](int cantidad) {
        std::vector<Hijo> lista { { 0, "Exito" } };
        for (int i = 1; i <= cantidad; ++i)
            lista.push_back({ i, QString(400, u'n') });
        return lista;
    };
    central.Responder("wsPrueba.asmx", "ObtenerHijos", filas(2000));
    central.Responder("wsPrueba.asmx", "ObtenerAlgunosHijos", filas(800));
    central.Responder("wsPrueba.asmx", "ObtenerHijoGrande",
        std::vector<Hijo> { { 0, "Exito" }, { 1, QString(400000, u'g') } });

    std::vector<Hijo> algunos;
    soap::Llamar(DestinoPrueba(central), "ObtenerAlgunosHijos", {}, algunos);
    ASSERT_EQ(algunos.size(), 801u);
    EXPECT_EQ(algunos[800].Nombre, QString(400, u'n'));
    std::vector<Hijo> enteras;
    try {
        soap::Llamar(DestinoPrueba(central), "ObtenerHijos", {}, enteras);
        ADD_FAILURE() << "las 2,000 filas se retuvieron";
    } catch (const soap::ERespuestaExcesiva& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            "La lista <Hijo> es demasiado grande para leerla: sus primeros 1215 elementos toman "
            "más de 1.0 MB de memoria"))
            << e.what();
    }
    // A refused list leaves the caller's vector empty, not holding the rows read before the budget
    // ran out.
    EXPECT_TRUE(enteras.empty());
    {
        // The block ends the sink's life before the loop below, whose first pass has to read
        // whole.
        std::vector<Hijo> partes;
        const soap::SumideroLista<Hijo> sumidero({}, [&](const Hijo& h) { partes.push_back(h); });
        std::vector<Hijo> estado;
        soap::Llamar(DestinoPrueba(central), "ObtenerHijos", {}, estado);
        EXPECT_EQ(estado.size(), 1u);
        ASSERT_EQ(partes.size(), 2000u);
        EXPECT_EQ(partes[1999].Nombre, QString(400, u'n'));
    }

    for (const bool porPartes : { false, true }) {
        SCOPED_TRACE(porPartes);
        // The optional lets the sink exist in the second pass alone while staying alive through
        // the call, which a sink declared inside the if would not.
        std::optional<soap::SumideroLista<Hijo>> sumidero;
        if (porPartes)
            sumidero.emplace(nullptr, nullptr);
        std::vector<Hijo> grande;
        try {
            soap::Llamar(DestinoPrueba(central), "ObtenerHijoGrande", {}, grande);
            ADD_FAILURE() << "la fila grande se leyó";
        } catch (const soap::ERespuestaExcesiva& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
                "leer el elemento <Hijo> tomaría más de 1.0 MB de memoria"))
                << e.what();
        }
        EXPECT_TRUE(grande.empty());
    }
}

// Ten rows whose reader asks the office once more for each (as a package asks for its
// components), every one of those answers waiting 200 ms. Together they wait 2 s, twice the 1 s
// deadline, but each call is held to its own: all ten end, and so does the call that reads them.
TEST(LlamadaTest, LasLlamadasHechasAlLeerTienenCadaUnaSuPlazo)
{
    FakeCentral central;
    std::vector<Hijo> filas { { 0, "Exito" } };
    for (int i = 1; i <= 10; ++i)
        filas.push_back({ i, "hijo" });
    central.Responder("wsPrueba.asmx", "ObtenerHijos", filas);
    central.Responder("wsPrueba.asmx", "Contar", 1);
    central.DemorarRespuestas("wsPrueba.asmx", "Contar", 200, 10);
    soap::Destino destino = DestinoPrueba(central);
    // Both the outer call and those made from the callback use this Destino, so each has 1,000 ms
    // of its own.
    destino.tiempos.totalMs = 1000;
    int terminadas = 0;
    // The callback runs while ObtenerHijos is still being read, so these calls are nested in it.
    // They read an int, not a list of Hijo, so this sink does not take their result.
    const soap::SumideroLista<Hijo> sumidero({}, [&](const Hijo&) {
        int n = 0;
        soap::Llamar(destino, "Contar", {}, n);
        // Contar answers 1, so terminadas counts finished calls. The status row does not reach the
        // sink, which is why the total is 10 and not 11.
        terminadas += n;
    });

    std::vector<Hijo> estado;
    std::string mensaje;
    EXPECT_EQ(TipoDeError([&] { soap::Llamar(destino, "ObtenerHijos", {}, estado); }, mensaje),
        "sin error")
        << mensaje;
    EXPECT_EQ(terminadas, 10);
    const std::vector<PeticionRecibida> peticiones = central.Peticiones();
    // The central also recorded ObtenerHijos, so the requests are filtered by operation before
    // counting.
    EXPECT_EQ(std::count_if(peticiones.begin(), peticiones.end(),
                  [](const PeticionRecibida& p) { return p.operacion == "Contar"; }),
        10);
}

// The inner braces of each entry fill the CasoTabla base, which gives the case its name. filas
// leaves out the status element. limite bounds the reply once decompressed, while presupuesto
// bounds the memory used to read it, so a small compressed reply can still break either.
struct CasoComprimida : CasoTabla {
    int filas;
    int largo; // characters of each row's name
    qint64 limite;
    qint64 presupuesto;
    const char* tipo;
    const char* marca;
};

// The rows' names are one letter repeated: the replies pack to a few kilobytes.
const CasoComprimida casosComprimida[] = {
    // 2,000 rows of a 400-character name, about 880 KB decoded.
    { { "SeLeeEntera" }, 2000, 400, soap::LimiteRespuestaPredeterminado,
        soap::PresupuestoLecturaPredeterminado, "sin error", "" },
    // The same 880 KB decoded pass the limit of 512 KiB.
    { { "QueSeInflaMasAllaDelLimiteSeRechaza" }, 2000, 400, 512 * 1024,
        soap::PresupuestoLecturaPredeterminado, "ERespuestaExcesiva",
        "excede el límite de 0.5 MB" },
    // One name of 400,000 characters takes at least 3 x 400,000 = 1,200,000 bytes to read, past
    // a budget of 1,048,576.
    { { "QueSeInflaMasAllaDelPresupuestoSeRechaza" }, 1, 400000,
        soap::LimiteRespuestaPredeterminado, 1024 * 1024, "ERespuestaExcesiva",
        "tomaría más de 1.0 MB de memoria" },
};

class ComprimidaTest : public testing::TestWithParam<CasoComprimida> {
protected:
    // The budget outlives the test that sets it. GoogleTest runs TearDown even after a failed
    // ASSERT, so a case's small budget does not reach the tests that follow.
    void TearDown() override
    {
        soap::EstablecerPresupuestoLectura(soap::PresupuestoLecturaPredeterminado);
    }
};

TEST_P(ComprimidaTest, SeLeeDescomprimidaDentroDelLimiteYDelPresupuesto)
{
    const CasoComprimida& caso = GetParam();
    soap::EstablecerPresupuestoLectura(caso.presupuesto);
    FakeCentral central;
    std::vector<Hijo> filas { { 0, "Exito" } };
    for (int i = 1; i <= caso.filas; ++i)
        filas.push_back({ i, QString(caso.largo, u'n') });
    RespuestaFake respuesta = RespuestaFake::Con("ObtenerHijos", filas);
    // The reply is built by hand and given through Manejar because compression is a property of
    // the response, not of the value answered.
    respuesta.comprimida = true;
    central.Manejar("wsPrueba.asmx", "ObtenerHijos",
        [respuesta](const PeticionRecibida&) { return respuesta; });
    soap::Destino destino = DestinoPrueba(central);
    destino.limiteRespuesta = caso.limite;

    std::vector<Hijo> leidas;
    std::string mensaje;
    EXPECT_EQ(
        TipoDeError([&] { soap::Llamar(destino, "ObtenerHijos", {}, leidas); }, mensaje), caso.tipo)
        << mensaje;
    EXPECT_NE(mensaje.find(caso.marca), std::string::npos) << mensaje;
    // One request even in the refused cases: a reply that is too large is not asked for again.
    ASSERT_EQ(central.Peticiones().size(), 1u);
    EXPECT_TRUE(central.Peticiones()[0].aceptaCodificacion.contains("gzip"))
        << central.Peticiones()[0].aceptaCodificacion.toStdString();
    // Wrapping tipo in a string_view compares characters; == between two const char* would compare
    // addresses.
    if (std::string_view(caso.tipo) == "sin error") {
        ASSERT_EQ(leidas.size(), std::size_t(caso.filas + 1));
        EXPECT_EQ(leidas.back().Nombre, QString(caso.largo, u'n'));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ComprimidaTest, testing::ValuesIn(casosComprimida), NombreCaso);

// A list of about 3 MB handed row by row to a sink through the call, its rows arriving in many
// pieces of the transfer: each row reads as the whole read gives it.
TEST(LlamadaTest, ListaDeVariosMegasLeidaPorPartesDaLasMismasFilas)
{
    FakeCentral central;
    std::vector<Producto> filas { { 0, "Exito", soap::Decimal() } };
    // Names hold i % 900 letters after the prefix, from none at row 900 to 899 at row 899, so row
    // boundaries fall at uneven places in the transfer. The letter and the price change with i as
    // well, so a shifted or mixed row would not match.
    for (int i = 1; i <= 6000; ++i)
        filas.push_back(
            { i, QStringLiteral("P-%1-").arg(i) + QString(i % 900, QChar(char16_t(u'a' + i % 26))),
                soap::Decimal(i / 100.0) });
    central.Responder("wsPrueba.asmx", "ObtenerProductos", filas);

    std::vector<Producto> enteras;
    soap::Llamar(DestinoPrueba(central), "ObtenerProductos", {}, enteras);
    ASSERT_EQ(enteras.size(), 6001u);

    std::vector<Producto> partes;
    // Declared after the whole read: a sink alive during that call would have taken its rows,
    // leaving nothing to compare with.
    const soap::SumideroLista<Producto> sumidero(
        {}, [&](const Producto& p) { partes.push_back(p); });
    std::vector<Producto> estado;
    soap::Llamar(DestinoPrueba(central), "ObtenerProductos", {}, estado);
    ASSERT_EQ(estado.size(), 1u);
    EXPECT_EQ(estado[0].Codigo, "Exito");
    ASSERT_EQ(partes.size(), 6000u);
    for (std::size_t i = 0; i < partes.size(); ++i) {
        const Producto& fila = partes[i];
        // partes has no status element, so its row i matches enteras[i + 1]. ASSERT stops at the
        // first difference instead of reporting thousands.
        ASSERT_EQ(fila.CIDProducto, enteras[i + 1].CIDProducto) << i;
        ASSERT_EQ(fila.Codigo, enteras[i + 1].Codigo) << i;
        ASSERT_EQ(fila.Precio1.Texto(), enteras[i + 1].Precio1.Texto()) << i;
    }
    // Row 4000 (id 4000) as written: "P-4000-" and 400 times the letter of 4000 % 26 = 22, "w".
    EXPECT_EQ(partes[3999].Codigo, "P-4000-" + QString(400, u'w'));
}

}
