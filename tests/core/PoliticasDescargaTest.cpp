/*
 * Runs the download members against a fake central service and checks what they leave in the local
 * tables and in the shared error flag. The tests set up the fake's answers first, call the members
 * directly, and then read the results; the fixture begins a download beforehand so that the flag
 * starts clean. One group replaces the database with a recording engine and judges the order of
 * the SQL statements instead of stored rows. The last test loads a demo account and runs a long
 * list of members in sequence, expecting rows in the listed tables and no error.
 */
#include "core/downloads/PoliticasDescarga.h"
#include "masterdata/CDEmpresas.h"
#include "support/ConexionPrueba.h"

#include "cashoffice/LNConceptosSkims.h"
#include "cashoffice/LNUsuariosGerente.h"
#include "core/ControladorGrabador.h"
#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "fakes/CuentaDemo.h"
#include "masterdata/LNCategoriaClientes.h"
#include "masterdata/LNCategoriasHorarios.h"
#include "masterdata/LNEstatusClientes.h"
#include "masterdata/LNPaises.h"
#include "masterdata/LNVendedores.h"
#include "masterdata/LNZonas.h"
#include "printing/LNConfiguracionTicket.h"
#include "products/LNExistenciaCaracteristicas.h"
#include "products/LNPaquetes.h"
#include "products/LNPaquetesImpuestos.h"
#include "products/LNProductosCaracteristicas.h"
#include "sales/LNMetodosPago.h"
#include "services/wsCategoriasClientes.h"
#include "services/wsClientes.h"
#include "services/wsPaises.h"
#include "services/wsPaquetes.h"
#include "services/wsVendedores.h"
#include "sync/LNConfiguracionesDescarga.h"
#include "sync/RespuestasLista.h"

#include "support/Casos.h"

#include <QRegularExpression>

#include <functional>

namespace {

// The company and warehouse ids are fixed because the checks read back nothing but the seller's id
// and name.
wsVendedores::clVendedor Vendedor(int id, const char* nombre)
{
    wsVendedores::clVendedor v;
    v.IdVendedor = id;
    v.NombreUsuario = nombre;
    v.IdEmpresa = 2;
    v.IdAlmacen = 5;
    return v;
}

wsPaises::clPais Pais(int id, const char* nombre)
{
    wsPaises::clPais p;
    p.IdPais = id;
    p.Nombre = nombre;
    return p;
}

// SoloEstado and EstadoDeError both carry an empty list and differ in the status, 0 against 4.
// Falla brings no list, as the call itself ends in an HTTP 500.
enum class Respuesta { Falla, SoloEstado, EstadoDeError, DosFilas };

// One member under one kind of answer: what the table holds afterwards and whether the run is
// marked failed.
struct CasoPolitica : CasoTabla {
    Respuesta respuesta;
    bool esPais; // the countries (keep and update, any correct answer) or the sellers (replace)
    QStringList filas;
    bool error;
};

// The two members part at two answers. An empty list with status 0 is an error for the sellers but
// not for the countries, and two new rows push out the sellers' old row while the countries keep
// 1|anterior beside 7|ana and 8|luis. A failed call or an error status keeps the old row and sets
// the error for both.
const CasoPolitica casosPolitica[] = {
    { { "VendedoresLlamadaFallida" }, Respuesta::Falla, false, { "1|anterior" }, true },
    { { "VendedoresSoloEstado" }, Respuesta::SoloEstado, false, { "1|anterior" }, true },
    { { "VendedoresEstadoDeError" }, Respuesta::EstadoDeError, false, { "1|anterior" }, true },
    { { "VendedoresDosFilas" }, Respuesta::DosFilas, false, { "7|ana", "8|luis" }, false },
    { { "PaisesLlamadaFallida" }, Respuesta::Falla, true, { "1|anterior" }, true },
    { { "PaisesSoloEstado" }, Respuesta::SoloEstado, true, { "1|anterior" }, false },
    { { "PaisesEstadoDeError" }, Respuesta::EstadoDeError, true, { "1|anterior" }, true },
    { { "PaisesDosFilas" }, Respuesta::DosFilas, true, { "1|anterior", "7|ana", "8|luis" }, false },
};

class PoliticasDescargaTest : public EstacionPrueba,
                              public ::testing::WithParamInterface<CasoPolitica> { };

TEST_P(PoliticasDescargaTest, LaTablaYElErrorSiguenLaReglaDelMiembro)
{
    const CasoPolitica& caso = GetParam();
    const QString endpoint = caso.esPais ? "wsPaises.asmx" : "wsVendedores.asmx";
    const QString operacion = caso.esPais ? "ObtenerPaises" : "ObtenerVendedores";
    const int estado = caso.respuesta == Respuesta::EstadoDeError ? 4 : 0;
    const bool conFilas = caso.respuesta == Respuesta::DosFilas;
    if (caso.respuesta == Respuesta::Falla)
        central.Fallar(endpoint, operacion, Fallo::Http500);
    else if (caso.esPais)
        central.Responder(endpoint, operacion,
            RespuestaCon(conFilas ? std::vector { Pais(7, "ana"), Pais(8, "luis") }
                                  : std::vector<wsPaises::clPais>(),
                estado));
    else
        central.Responder(endpoint, operacion,
            RespuestaCon(conFilas ? std::vector { Vendedor(7, "ana"), Vendedor(8, "luis") }
                                  : std::vector<wsVendedores::clVendedor>(),
                estado));
    // The earlier row has id 1, which is not among the 7 and 8 of the answer, so a kept row can be
    // told from a replaced one.
    bd.Ejecutar(caso.esPais ? "INSERT INTO idsPaises VALUES (1, 'anterior')"
                            : "INSERT INTO IdsVendedores (IdVendedorServidor, NombreUsuario) "
                              "VALUES (1, 'anterior')");

    if (caso.esPais)
        LNPaises::InsertarDatosPaises(false);
    else
        LNVendedores::ActualizarVendedores();

    // Sorting by the id makes the comparison independent of the order in which the rows were
    // stored.
    EXPECT_EQ(bd.Filas(caso.esPais
                      ? "SELECT IdPais, Nombre FROM idsPaises ORDER BY 1"
                      : "SELECT IdVendedorServidor, NombreUsuario FROM IdsVendedores ORDER BY 1"),
        caso.filas);
    EXPECT_EQ(EstadoSincronizacion().ErrorDescarga(), caso.error);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PoliticasDescargaTest, ::testing::ValuesIn(casosPolitica), NombreCaso);

// A good member must not clear the error of an earlier one: the flag speaks for the whole
// download. The stored 7|ana also shows that the sellers' failure does not keep the next member
// from saving its rows.
TEST_F(PoliticasDescargaTest, UnMiembroFallidoDejaElErrorAunqueLosSiguientesSalganBien)
{
    central.Fallar("wsVendedores.asmx", "ObtenerVendedores", Fallo::FalloSoap);
    central.Responder(
        "wsPaises.asmx", "ObtenerPaises", RespuestaCon(std::vector { Pais(7, "ana") }));

    // The failing member has to run first. In the opposite order the flag would be set at the end
    // even if a success cleared it, and the test would prove nothing.
    LNVendedores::ActualizarVendedores();
    LNPaises::InsertarDatosPaises(true);

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(bd.Filas("SELECT IdPais, Nombre FROM idsPaises"), QStringList({ "7|ana" }));
}

// SQL Server mode through a recording engine: which members bracket their rows with the
// identity switch.
struct CasoIdentidad : CasoTabla {
    // Receives the fake as an argument because this table is built before a fixture exists.
    std::function<void(FakeCentral&)> responder;
    std::function<void()> descargar;
    QString tabla; // empty: no switch
};

// Rows with default values are enough for most cases, since the recorded statements are compared
// and not the data. One row is still needed, so that the download has something to insert between
// the two switches.
const CasoIdentidad casosIdentidad[] = {
    { { "Paises" },
        [](FakeCentral& c) {
            c.Responder(
                "wsPaises.asmx", "ObtenerPaises", RespuestaCon(std::vector { Pais(7, "a") }));
        },
        [] { LNPaises::InsertarDatosPaises(true); }, "idsPaises" },
    { { "EstatusClientes" },
        [](FakeCentral& c) {
            c.Responder("wsClientes.asmx", "ObtenerEstatusClientes",
                RespuestaCon(std::vector { wsClientes::clEstatusCliente() }));
        },
        [] { LNEstatusClientes::InsertarDatosEstatusClientes(true); }, "idsEstatusClientes" },
    { { "CategoriasClientes" },
        [](FakeCentral& c) {
            c.Responder("wsCategoriasClientes.asmx", "ObtenerCategoriasCliente",
                RespuestaCon(std::vector { wsCategoriasClientes::clCategoriaCliente() }));
        },
        [] { LNCategoriaClientes::InsertarDatosCategoriaClientes(true); }, "idsCategoriaClientes" },
    { { "PaquetesImpuestos" },
        [](FakeCentral& c) {
            c.Responder("wsPaquetes.asmx", "ObtenerPaquetesImpuestosPorEmpresa",
                RespuestaCon(std::vector { wsPaquetes::clPaqueteImpuesto() }));
        },
        [] { LNPaquetesImpuestos::ActualizarPaquetesImpuestos(1); }, "IdsPaquetesImpuestos" },
    { { "Vendedores" },
        [](FakeCentral& c) {
            c.Responder("wsVendedores.asmx", "ObtenerVendedores",
                RespuestaCon(std::vector { Vendedor(7, "a") }));
        },
        [] { LNVendedores::ActualizarVendedores(); }, "" },
};

class IdentidadDescargaTest : public EstacionPrueba,
                              public ::testing::WithParamInterface<CasoIdentidad> { };

TEST_P(IdentidadDescargaTest, SoloLasTablasConIdDelServidorUsanElInterruptor)
{
    const CasoIdentidad& caso = GetParam();
    caso.responder(central);
    // Declared before the connection is opened on it and alive until after Cerrar, so the
    // recording engine does not write to a log that is already gone.
    TGrabacion grabacion;
    CargarMotorPrueba(2);
    DatosBrivalaVR().Abrir(AbridorGrabador(grabacion));
    caso.descargar();
    DatosBrivalaVR().Cerrar();

    const QStringList interruptores = grabacion.Registro.filter("IDENTITY_INSERT");
    if (caso.tabla.isEmpty()) {
        EXPECT_EQ(interruptores, QStringList());
        return;
    }
    // The whole list is compared, so a switch repeated for a row or left on would fail. The
    // assertion has to stop the test here, because the lines below take the first and last entries
    // of this list.
    ASSERT_EQ(interruptores,
        QStringList({ "Ejecutar SET IDENTITY_INSERT " + caso.tabla + " ON []",
            "Ejecutar SET IDENTITY_INSERT " + caso.tabla + " OFF []" }));
    const qsizetype encendido = grabacion.Registro.indexOf(interruptores.first());
    const qsizetype apagado = grabacion.Registro.indexOf(interruptores.last());
    // The search by regular expression must match a whole log entry, hence the closing wildcard.
    // Without any INSERT the result is -1, which is below the position of the ON entry, so the
    // first comparison fails instead of passing unnoticed.
    const qsizetype insercion = grabacion.Registro.indexOf(
        QRegularExpression("Ejecutar INSERT INTO " + caso.tabla + " .*"));
    EXPECT_LT(encendido, insercion) << grabacion.Registro.join('\n').toStdString();
    EXPECT_LT(insercion, apagado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, IdentidadDescargaTest, ::testing::ValuesIn(casosIdentidad), NombreCaso);

}

namespace {

class DescargasCuentaDemoTest : public EstacionPrueba { };

TEST_F(DescargasCuentaDemoTest, LaCuentaDemoLlenaLaTablaDeCadaMiembro)
{
    CuentaDemo::Cargar(central);
    // The fixture has already set other credentials, so the demo account's must replace them
    // before the first download.
    EstablecerCredencialesServicio(
        { CuentaDemo::Licencia, CuentaDemo::Usuario, CuentaDemo::Password });
    // The company row is written by hand, ahead of the downloads, because the ticket configuration
    // below asks for the ids of the saved companies.
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");

    LNConfiguraciones::InsertarDatosConfiguraciones(true);
    LNPaises::InsertarDatosPaises(true);
    LNEstatusClientes::InsertarDatosEstatusClientes(true);
    LNZonas::InsertarDatosZonas(true);
    LNMetodosPago::InsertarDatosMetodosPago(true);
    LNUsuariosGerente::ActualizarUsuariosGerente();
    LNConceptosSkims::ActualizarConceptosSkims();
    LNVendedores::ActualizarVendedores();
    LNCategoriaClientes::InsertarDatosCategoriaClientes(true);
    LNCategoriasHorarios::ActualizarCategoriasHorarios();
    LNConfiguracionTicket::InsertarDatosConfiguracionTicket(
        CDEmpresas::ObtenerIdsEmpresasGuardadas());
    LNProductosCaracteristicas::ActualizarProductosCaracteristicas(1);
    LNExistenciaCaracteristicas::ActualizarExistenciaCaracteristicas(1);
    LNPaquetes::ActualizarPaquetes(1);
    LNPaquetesImpuestos::ActualizarPaquetesImpuestos(1);

    // One check at the end covers the whole sequence, as the flag outlives later successes. The
    // flag does not tell which member failed, so the exception log is added to the message.
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga()) << bd.LogExcepciones().toStdString();
    // Sixteen tables stand against fifteen calls: IdsDetallePaquete is the one without a call of
    // its own.
    for (const char* tabla : { "Configuraciones", "idsPaises", "idsEstatusClientes", "idsZonas",
             "idsMetodosPago", "IdsUsuariosGerente", "IdsConceptosSkims", "IdsVendedores",
             "idsCategoriaClientes", "IdsCategoriasHorarios", "IdsConfiguracionTicket",
             "IdsProductosCaracteristicas", "IdsExistenciaCaracteristicas", "IdsPaquetes",
             "IdsDetallePaquete", "IdsPaquetesImpuestos" }) {
        // Names the table in a failure, which would otherwise show just a row count of 0.
        SCOPED_TRACE(tabla);
        EXPECT_GT(bd.Filas(QString("SELECT * FROM ") + tabla).size(), 0);
    }
}

}
