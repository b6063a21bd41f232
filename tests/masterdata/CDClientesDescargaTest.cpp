/*
 * Checks the customer download against a fake central server: the full and the incremental
 * variants run by InsertarDatosClientes, and the refresh of a single company by
 * ActualizarClientes. Each test queues an answer made of a status record followed by customers,
 * runs the download, and reads back IdsClientes, the error flag or the exception log. The company
 * rows in IdsEmpresa drive InsertarDatosClientes, which sends one request per company until one
 * fails.
 */
#include "masterdata/LNClientes.h"

#include "core/EstacionPrueba.h"
#include "core/database/TransaccionBD.h"
#include "platform/ui/Mensajes.h"
#include "services/wsClientes.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"

#include <QTimeZone>

#include <gtest/gtest.h>

using wsClientes::clCliente;

namespace {

// Builds the status record that heads an answer. State 0 lets the customers behind it be stored;
// the tests use 1 with a message for a refusal.
clCliente Estado(int estado = 0, const char* mensaje = "")
{
    clCliente c;
    c.IdRespuesta = estado;
    c.MensajeRespuesta = mensaje;
    return c;
}

// The defaults give a customer that is stored: status 1 in company 1. The number is derived from
// the id, so id 7 becomes "C7".
clCliente Cliente(int id, const char* nombre, int estatus = 1, int empresa = 1)
{
    clCliente c;
    c.IdCliente = id;
    c.NumeroCliente = QString("C%1").arg(id);
    c.RazonSocial = nombre;
    c.IdEstatusCliente = estatus;
    c.IdEmpresa = empresa;
    c.PrecioProducto_ = 2;
    c.ClaveUsoCFDI = "G03";
    return c;
}

const QString Endpoint = "wsClientes.asmx";
const QString Completa = "ObtenerClientesPorEmpresa";
const QString Incremental = "ObtenerClientesPorFechaHoraModificacionPorEmpresa";

class ClientesDescargaTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // The download takes its companies from this table, so without this row there would be
        // nothing to ask for.
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1)");
    }

    // Wraps the download in a transaction. The date matters for the incremental variant, which
    // sends it to the server; it is fixed in UTC so that the text sent does not depend on the
    // machine's time zone.
    void Descargar(bool completa)
    {
        EnTransaccion([&] {
            LNClientes::InsertarDatosClientes(
                completa, QDateTime(QDate(2024, 5, 1), QTime(8, 0), QTimeZone::utc()));
        });
    }

    QStringList Clientes() const
    {
        return bd.Filas("SELECT ID, RazonSocial, IdEmpresa FROM IdsClientes ORDER BY ID");
    }

    // Collects the texts of message boxes, so a test can prove that none was shown.
    ContestadorMensajes mensajes;
};

TEST_F(ClientesDescargaTest, LaDescargaCompletaGuardaLasColumnasDelCliente)
{
    clCliente c = Cliente(7, "Ana");
    c.AliasCliente = "Anita";
    c.RFC = "XAXX010101000";
    c.NombreCiudad = "Monterrey";
    c.ReferenciaDomicilio = "Junto al parque";
    c.CategoriaPrecio = "Mayoreo";
    c.IdCategoriaPrecio = 4;
    c.DesglosarImpuestos = true;
    c.IdMoneda = 2;
    central.Responder(Endpoint, Completa, std::vector { Estado(), c });

    Descargar(true);

    EXPECT_EQ(bd.Filas("SELECT ID, CIDCliente, NumeroCliente, AliasCliente, RFCCliente, Ciudad, "
                       "Referencia, CategoriaPrecio, IdCatPrecio, PrecioProducto, "
                       "DesglosarImpuestos, IdMoneda, ClaveUsoCFDI FROM IdsClientes"),
        QStringList(
            { "7|7|C7|Anita|XAXX010101000|Monterrey|Junto al parque|Mayoreo|4|2|-1|2|G03" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    // One company means exactly one request. The name filter is sent empty, which asks for
    // customers of any name.
    ASSERT_EQ(central.Peticiones().size(), 1u);
    EXPECT_EQ(central.Peticiones()[0].Parametro("idEmpresa")->texto, "1");
    EXPECT_EQ(central.Peticiones()[0].Parametro("nombreCliente")->texto, "");
}

TEST_F(ClientesDescargaTest, ElPrecioSeLeeDeSuPropioElementoYNoDelDecimal)
{
    // The record has two price members with near-identical names. They get different values, 3 and
    // 9.5, so the stored 3 shows which one is read.
    clCliente c = Cliente(7, "Ana");
    c.PrecioProducto_ = 3;
    c.precioProducto = soap::Decimal::DesdeTexto(QString("9.5"));
    central.Responder(Endpoint, Completa, std::vector { Estado(), c });

    Descargar(true);

    EXPECT_EQ(bd.Filas("SELECT PrecioProducto FROM IdsClientes"), QStringList({ "3" }));
}

TEST_F(ClientesDescargaTest, SoloElEstadoNoGuardaNadaYNoEsFalla)
{
    // A company without customers is a valid answer here, unlike in the category download, where
    // the same shape counts as an error.
    central.Responder(Endpoint, Completa, std::vector { Estado() });

    Descargar(true);

    EXPECT_EQ(Clientes(), QStringList());
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(ClientesDescargaTest, UnNombreConComillaSeGuardaSinElla)
{
    central.Responder(Endpoint, Completa, std::vector { Estado(), Cliente(7, "O'Brien") });

    Descargar(true);

    // The apostrophe is removed from the name before it is stored, not escaped.
    EXPECT_EQ(Clientes(), QStringList({ "7|OBrien|1" }));
}

TEST_F(ClientesDescargaTest, UnClienteRepetidoFallaSoloSuSegundaFilaSinMensajePorFila)
{
    // The second customer 7 collides with the first. Its insert fails and is logged, the first row
    // stays, and the loop goes on to store 8. The download is still flagged as failed, but the
    // user sees no message box.
    central.Responder(Endpoint, Completa,
        std::vector { Estado(), Cliente(7, "Ana"), Cliente(7, "Ana otra"), Cliente(8, "Luis") });

    Descargar(true);

    EXPECT_EQ(Clientes(), QStringList({ "7|Ana|1", "8|Luis|1" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al insertar idsclientes: 7 Ana otra"))
        << bd.LogExcepciones().toStdString();
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(ClientesDescargaTest, SoloSeGuardanLosEstatusUnoYDos)
{
    // A full download skips statuses 3 and 0 without storing them, so customers 3 and 4 leave no
    // row.
    central.Responder(Endpoint, Completa,
        std::vector { Estado(), Cliente(1, "Activo", 1), Cliente(2, "Dos", 2),
            Cliente(3, "Tres", 3), Cliente(4, "Cero", 0) });

    Descargar(true);

    EXPECT_EQ(Clientes(), QStringList({ "1|Activo|1", "2|Dos|1" }));
}

TEST_F(ClientesDescargaTest, LaIncrementalReemplazaYQuitaAlClienteDeEstatusTres)
{
    bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, RazonSocial, IdEmpresa) VALUES "
                "(7, 7, 'Ana', 1), (8, 8, 'Luis', 1), (9, 9, 'Eva', 1)");
    // Each customer takes a different path: 7 is replaced, 8 has status 3 and is deleted, 10 is
    // new and is inserted. Customer 9 is not in the answer, so it stays as it was.
    central.Responder(Endpoint, Incremental,
        std::vector {
            Estado(), Cliente(7, "Ana María"), Cliente(8, "Luis", 3), Cliente(10, "Nuevo") });

    Descargar(false);

    EXPECT_EQ(Clientes(), QStringList({ "7|Ana María|1", "9|Eva|1", "10|Nuevo|1" }));
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    // The date travels as ISO 8601 with an explicit offset, even for UTC.
    EXPECT_EQ(central.Peticiones()[0].Parametro("FechaHoraModificacion")->texto,
        "2024-05-01T08:00:00+00:00");
}

struct CasoDosEmpresas : CasoTabla {
    bool llamadaFalla; // a SOAP fault instead of an error status
};

const CasoDosEmpresas casosDosEmpresas[] = {
    { { "EstadoDeError" }, false },
    { { "LlamadaFallida" }, true },
};

class ClientesDosEmpresasTest : public ClientesDescargaTest,
                                public ::testing::WithParamInterface<CasoDosEmpresas> { };

TEST_P(ClientesDosEmpresasTest, LaPrimeraEmpresaFallidaTerminaLaDescargaYLaMarca)
{
    // With a second company waiting, the test can tell whether the download goes on after the
    // first one fails.
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (2)");
    if (GetParam().llamadaFalla)
        central.Fallar(Endpoint, Completa, Fallo::FalloSoap);
    else
        central.Manejar(Endpoint, Completa, [](const PeticionRecibida& p) {
            // Company 2 would answer well and deliver customer 20. Its absence, together with the
            // single recorded operation, shows that it was never asked.
            return RespuestaFake::Con(Completa,
                p.Parametro("idEmpresa")->texto == "1"
                    ? std::vector { Estado(1, "Token invalido") }
                    : std::vector { Estado(), Cliente(20, "Otra", 1, 2) });
        });

    Descargar(true);

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(Operaciones(), QStringList({ Completa }));
    EXPECT_EQ(Clientes(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ClientesDosEmpresasTest, ::testing::ValuesIn(casosDosEmpresas), NombreCaso);

TEST_F(ClientesDescargaTest, ActualizarReemplazaLaEmpresaSinClavesSAT)
{
    // The refresh replaces the rows of the company it is given: 5 disappears because the answer
    // lacks it, while 6 belongs to company 2 and stays.
    bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, RazonSocial, IdEmpresa) VALUES "
                "(5, 5, 'Viejo', 1), (6, 6, 'De otra', 2)");
    central.Responder(Endpoint, Completa, std::vector { Estado(), Cliente(7, "Ana") });

    LNClientes::ActualizarClientes(1);

    EXPECT_EQ(Clientes(), QStringList({ "6|De otra|2", "7|Ana|1" }));
    // The answer carries "G03", yet the column stays NULL: this path does not store the key,
    // whereas the full download does.
    EXPECT_EQ(bd.Filas("SELECT ClaveUsoCFDI IS NULL FROM IdsClientes WHERE ID = 7"),
        QStringList({ "1" }));
}

TEST_F(ClientesDescargaTest, ActualizarConEstadoDeErrorDejaLaEmpresaComoEstaba)
{
    bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, RazonSocial, IdEmpresa) VALUES "
                "(5, 5, 'Viejo', 1)");
    // The answer carries a customer behind the error status. It must be ignored, and customer 5
    // must survive, so the old rows may only be deleted once the status has been accepted.
    central.Responder(
        Endpoint, Completa, std::vector { Estado(1, "Sin permiso"), Cliente(7, "Ana") });

    LNClientes::ActualizarClientes(1);

    EXPECT_EQ(Clientes(), QStringList({ "5|Viejo|1" }));
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Ckientes: Sin permiso"));
}

}
