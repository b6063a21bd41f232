/*
 * Checks how the station's configuration file is read and written, and what its values set in the
 * running program. A test builds an EntornoApp, puts an ini text in it, calls the reader under
 * test and compares Estacion(), the exceptions log or the messages shown. Two tables drive the
 * parameterised suites, one for the database engine and its credentials, one for the size limit of
 * SOAP replies. That limit is process-wide state, so its fixture puts it back.
 */
#include "core/Configuracion.h"

#include "EntornoApp.h"
#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "fakes/FakeCentral.h"
#include "platform/soap/Ajustes.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/ui/Mensajes.h"
#include "services/wsSeguridad.h"
#include "shell/unidadTovanel.h"

#include "support/Casos.h"

#include <gtest/gtest.h>

namespace {

struct CasoMotor : CasoTabla {
    const char* contenido; // empty: no file at all
    int motor;
    const char* usuarioSql;
    bool registraError;
    bool muestraMensaje;
};

// Engine 1 is the outcome without a file, without the key and for 3, where the stored user is
// dropped too. Blanks around a value are cut and $2 reads as hexadecimal 2. Text in MotorBD gives
// 0 with a log line and a message, while text in Terminal is logged without a message and leaves
// engine 2 and user sa in force.
const CasoMotor casosMotor[] = {
    { { "SinArchivo" }, nullptr, 1, "", false, false },
    { { "SinClave" }, "[Configuracion]\nWSDL=x\n", 1, "", false, false },
    { { "DosConBlancos" },
        "[Configuracion]\nMotorBD= 2 \nMSSQLUsuario= sa \nTerminal=1\nServidor=2\n", 2, "sa", false,
        false },
    { { "TresEsSqlite" }, "[Configuracion]\nMotorBD=3\nMSSQLUsuario=sa\n", 1, "", false, false },
    { { "TextoNoEsMotor" }, "[Configuracion]\nMotorBD=x\n", 0, "", true, true },
    { { "TerminalNoEntero" }, "[Configuracion]\nMotorBD=2\nMSSQLUsuario=sa\nTerminal=uno\n", 2,
        "sa", true, false },
    { { "HexadecimalEsEntero" }, "[Configuracion]\nMotorBD=$2\nTerminal=0\nServidor=0\n", 2, "",
        false, false },
};

class ObtenerParametrosConexionTest : public ::testing::TestWithParam<CasoMotor> { };

TEST_P(ObtenerParametrosConexionTest, EligeMotorYCredenciales)
{
    const CasoMotor& caso = GetParam();
    EntornoApp entorno;
    if (caso.contenido)
        entorno.EscribirArchivo(ArchivoConfiguracion, caso.contenido);
    // Has to exist before the read, since its Textos() tell whether a message was shown.
    ContestadorMensajes contestador;

    ObtenerParametrosConexion();

    EXPECT_EQ(Estacion().MotorBaseDatos(), caso.motor);
    EXPECT_EQ(Estacion().MSSQLUsuarioActual(), QString(caso.usuarioSql));
    const QString log = entorno.LeerArchivo(ArchivoLogExcepciones);
    EXPECT_EQ(log.contains("-Error al obtener parámetros de conexión SQL Server motivo: "),
        caso.registraError)
        << log.toStdString();
    EXPECT_EQ(!contestador.Textos().isEmpty(), caso.muestraMensaje);
    // With a file written the second operand is false and this passes at once; it bites in the
    // SinArchivo case, where a reader that created the file would fail it.
    EXPECT_FALSE(QFile::exists(entorno.Archivo(ArchivoConfiguracion)) && !caso.contenido)
        << "reading must not create the file";
}

INSTANTIATE_TEST_SUITE_P(
    Configuracion, ObtenerParametrosConexionTest, ::testing::ValuesIn(casosMotor), NombreCaso);

// The second read finds the MSSQL keys still in the file, since just MotorBD was rewritten, so the
// empty strings must come from the reader clearing what the first read stored, not from missing
// keys.
TEST(Configuracion, VolverAlArchivoLocalNoConservaLasCredenciales)
{
    EntornoApp entorno;
    entorno.EscribirArchivo(ArchivoConfiguracion,
        "[Configuracion]\nMotorBD=2\nMSSQLUsuario=sa\nMSSQLClave=c1\nMSSQLServidor=srv\n");
    ObtenerParametrosConexion();
    EXPECT_EQ(Estacion().MotorBaseDatos(), 2);
    EXPECT_EQ(Estacion().MSSQLUsuarioActual(), "sa");
    EXPECT_EQ(Estacion().MSSQLClaveActual(), "c1");
    EXPECT_EQ(Estacion().MSSQLServidorActual(), "srv");

    EscribirValorConfiguracion("MotorBD", "1");
    ObtenerParametrosConexion();
    EXPECT_EQ(Estacion().MotorBaseDatos(), 1);
    EXPECT_EQ(Estacion().MSSQLUsuarioActual(), "");
    EXPECT_EQ(Estacion().MSSQLClaveActual(), "");
    EXPECT_EQ(Estacion().MSSQLServidorActual(), "");
}

TEST(Configuracion, UrlsSeLeenRecortadasYSinArchivoQuedanVacias)
{
    EntornoApp entorno;
    ObtenerUrlServiciosWeb();
    EXPECT_TRUE(Estacion().UrlServicios().isEmpty());

    entorno.EscribirArchivo(ArchivoConfiguracion,
        "[Configuracion]\nWSDL= http://h/ws/ \nWSDLIdentidades=http://h/id/\n"
        "WSDLEnvioCorreos=\thttp://h/mail/\n");
    ObtenerUrlServiciosWeb();
    EXPECT_EQ(Estacion().UrlServicios(), "http://h/ws/");
    EXPECT_EQ(Estacion().UrlServiciosIdentidad(), "http://h/id/");
    EXPECT_EQ(Estacion().UrlServiciosCorreo(), "http://h/mail/");
    EXPECT_EQ(soap::DireccionBase(soap::Base::WSDL), "http://h/ws/");
    EXPECT_EQ(soap::DireccionBase(soap::Base::WSDLIdentidades), "http://h/id/");
    EXPECT_EQ(soap::DireccionBase(soap::Base::WSDLEnvioCorreos), "http://h/mail/");
}

TEST(Configuracion, EscribirValorCreaElArchivoYConservaLoDemas)
{
    EntornoApp entorno;
    EscribirValorConfiguracion("VentasPendientes", "1");
    EXPECT_TRUE(entorno.LeerArchivo(ArchivoConfiguracion).contains("VentasPendientes=1"));

    entorno.EscribirArchivo(ArchivoConfiguracion, "[Configuracion]\nWSDL=http://h/\nRUTABD=/x/\n");
    EscribirValorConfiguracion("VentasPendientes", "0");
    const QString texto = entorno.LeerArchivo(ArchivoConfiguracion);
    EXPECT_TRUE(texto.contains("WSDL=http://h/")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("RUTABD=/x/")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("VentasPendientes=0")) << texto.toStdString();
}

struct CasoLimite : CasoTabla {
    const char* valor; // of LimiteRespuestaMB, nullptr: no key
    bool aceptaDosMB;
    bool registra;
    qint64 limite; // in force afterwards
};

constexpr qint64 MiB = 1024 * 1024;

// The reply holds 2 MiB of text, so a limit of 1 refuses it and 3 lets it through. Zero, words and
// a number of twenty digits fall back to 512 with a log line, whereas 99999999 still reads as a
// number and is cut to 1024.
const CasoLimite casosLimite[] = {
    { { "SinClaveQuinientosDoceMB" }, nullptr, true, false, 512 * MiB },
    { { "UnMB" }, "1", false, false, 1 * MiB },
    { { "TresMB" }, " 3 ", true, false, 3 * MiB },
    { { "CeroSeRegistraYQuedaQuinientosDoceMB" }, "0", true, true, 512 * MiB },
    { { "TextoSeRegistraYQuedaQuinientosDoceMB" }, "mucho", true, true, 512 * MiB },
    // Past the maximum: the maximum, logged, and calls still go through.
    { { "EnormeSeRegistraYQuedaElMaximo" }, "99999999", true, true, 1024 * MiB },
    { { "MasQueUnEnteroSeRegistra" }, "99999999999999999999", true, true, 512 * MiB },
};

class LimiteRespuestaTest : public ::testing::TestWithParam<CasoLimite> {
protected:
    // The limit outlives a test, so it is put back here, after the body and also when an
    // expectation failed; otherwise the 1 MB case would leave its limit to later tests.
    ~LimiteRespuestaTest() override
    {
        soap::EstablecerLimiteRespuesta(soap::LimiteRespuestaPredeterminado);
    }
};

// The limit is read when the window is made; a reply of about 2 MB is refused only beyond it.
TEST_P(LimiteRespuestaTest, SeLeeAlCrearLaVentanaYRigeLasLlamadas)
{
    const CasoLimite& caso = GetParam();
    EntornoApp entorno;
    FakeCentral central;
    QByteArray ini
        = "[Configuracion]\nWSDL=" + central.DireccionBase(soap::Base::WSDL).toUtf8() + "\n";
    if (caso.valor)
        ini += QByteArray("LimiteRespuestaMB=") + caso.valor + "\n";
    entorno.EscribirArchivo(ArchivoConfiguracion, ini);
    wsSeguridad::EActualizaDesconectado grande;
    grande.UrlDescarga = QString(2 * 1024 * 1024, u'x');
    central.Responder("wsSeguridad.asmx", "ConsultarActualizacionDesconectado", grande);
    // Has to come after the ini is written and before the call, or the call would run under the
    // limit that was in force earlier.
    const TfrmTovanel ventana;

    bool excesiva = false;
    // Other exceptions are left to escape and fail the test, so a broken connection cannot pass
    // for a reply that is too large.
    try {
        wsSeguridad::GetwsSeguridadSoap().ConsultarActualizacionDesconectado("2.0");
    } catch (const soap::ERespuestaExcesiva&) {
        excesiva = true;
    }
    EXPECT_EQ(!excesiva, caso.aceptaDosMB);
    EXPECT_EQ(soap::LimiteRespuesta(), caso.limite);
    EXPECT_EQ(
        entorno.LeerArchivo(ArchivoLogExcepciones).contains("LimiteRespuestaMB"), caso.registra);
}

INSTANTIATE_TEST_SUITE_P(
    Configuracion, LimiteRespuestaTest, ::testing::ValuesIn(casosLimite), NombreCaso);

}
