/*
 * Downloads ticket configurations from a fake central service into the local database and checks
 * which rows are added, updated, replaced or kept. The fake builds each answer from the requested
 * type and company, and the tests read IdsConfiguracionTicket back as text rows. One combination,
 * type 1 of company 1, answers with an error status, which the failure tests rely on.
 */
#include "printing/CDConfiguracionTicket.h"
#include "masterdata/CDEmpresas.h"
#include "printing/LNConfiguracionTicket.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsConfiguracionTickets.h"
#include "sync/RespuestasLista.h"

namespace {

using wsConfiguracionTickets::clConfiguracionTicket;

// Only the arguments vary between tickets. Fields not set here keep their defaults, which is why
// the RFC column is expected as 0.
clConfiguracionTicket Ticket(int id, int tipo, int empresa, const char* pie)
{
    clConfiguracionTicket t;
    t.IdConfiguracionTicket = id;
    t.TipoConfiguracionTicket = tipo;
    t.IdEmpresa = empresa;
    t.MensajePie = pie;
    t.Logotipo = true;
    t.UnidadProducto = true;
    t.CortarPapel = true;
    t.CadenaCortarPapel = "27,105";
    t.CamposDatosCliente = "Nombre|RFC";
    t.NumeroDecimalesImportes = 2;
    t.NumeroDecimalesUnidades = 3;
    t.TipoCambio = true;
    return t;
}

const QString Operacion = "ObtenerConfiguracionTicketPorTipoPorEmpresa";

class CDConfiguracionTicketTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa) VALUES (1), (2)");
        // Answers by type and company; company 1 of type 1 answers with an error.
        central.Manejar("wsConfiguracionTickets.asmx", Operacion, [](const PeticionRecibida& p) {
            const int tipo = p.Parametro("TipoConfiguracionTicket")->texto.toInt();
            const int empresa = p.Parametro("idEmpresa")->texto.toInt();
            // The error answer still carries a ticket, so code that ignored the status would store
            // a row with id 11 and the tests would see it.
            const int estado = tipo == 1 && empresa == 1 ? 3 : 0;
            // The id encodes the request: type 2 of company 1 gives 2 * 10 + 1 = 21, so a stored
            // row tells which call produced it.
            return RespuestaFake::Con(Operacion,
                RespuestaCon(std::vector { Ticket(tipo * 10 + empresa, tipo, empresa,
                                 "Gracias \"amigo\" 'vuelva'") },
                    estado));
        });
    }

    // Filas joins the columns with "|", and CamposDatosCliente holds one of its own: "Nombre|RFC"
    // is a single column in the expected rows.
    QStringList Tickets() const
    {
        return bd.Filas("SELECT IdTicketServidor, TipoConfiguracionTicket, IdEmpresa, LogoTipo, "
                        "RFC, UnidadProducto, MensajePie, CortarPapel, CadenaCortarPapel, "
                        "CamposDatosCliente, NumeroDecimalesImportes, NumeroDecimalesUnidades, "
                        "TipoCambio FROM IdsConfiguracionTicket ORDER BY 1");
    }
};

TEST_F(CDConfiguracionTicketTest, ElErrorDeUnaEmpresaSoloSaltaEsaEmpresaYTipo)
{
    LNConfiguracionTicket::InsertarDatosConfiguracionTicket(
        CDEmpresas::ObtenerIdsEmpresasGuardadas());

    // Id 11 is absent because its request failed, while the three others were still fetched. True
    // is stored as -1, and the double quotes of the footer are dropped while the single ones stay.
    EXPECT_EQ(Tickets(),
        QStringList({ "12|1|2|-1|0|-1|Gracias amigo 'vuelva'|-1|27,105|Nombre|RFC|2|3|-1",
            "21|2|1|-1|0|-1|Gracias amigo 'vuelva'|-1|27,105|Nombre|RFC|2|3|-1",
            "22|2|2|-1|0|-1|Gracias amigo 'vuelva'|-1|27,105|Nombre|RFC|2|3|-1" }));
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(CDConfiguracionTicketTest, UnaConfiguracionGuardadaSeActualizaEnSuLugar)
{
    // The stored row shares only the server id 22 with the download; its type 1 and company 9
    // differ, so the match must be made by id. The single row expected below also rules out a
    // second insert.
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (IdTicketServidor, TipoConfiguracionTicket, "
                "IdEmpresa, LogoTipo, UnidadProducto, MensajePie) VALUES (22, 1, 9, '0', '0', "
                "'viejo')");

    LNConfiguracionTicket::InsertarDatosConfiguracionTicket(
        CDEmpresas::ObtenerIdsEmpresasGuardadas());

    EXPECT_EQ(bd.Filas("SELECT TipoConfiguracionTicket, IdEmpresa, LogoTipo, UnidadProducto, "
                       "MensajePie FROM IdsConfiguracionTicket WHERE IdTicketServidor = 22"),
        QStringList({ "2|2|-1|-1|Gracias amigo 'vuelva'" }));
}

TEST_F(CDConfiguracionTicketTest, ElReemplazoCambiaSoloElTipoYLaEmpresa)
{
    // Row 5 has the type and company being replaced and gives way to the downloaded 22. Row 6
    // differs only in type and must survive.
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (IdTicketServidor, TipoConfiguracionTicket, "
                "IdEmpresa) VALUES (5, 2, 2), (6, 1, 2)");

    LNConfiguracionTicket::ActualizarConfigruacionTickets2(2);

    EXPECT_EQ(bd.Filas("SELECT IdTicketServidor, TipoConfiguracionTicket, IdEmpresa FROM "
                       "IdsConfiguracionTicket ORDER BY 1"),
        QStringList({ "6|1|2", "22|2|2" }));
}

TEST_F(CDConfiguracionTicketTest, UnReemplazoFallidoConservaLaConfiguracion)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (IdTicketServidor, TipoConfiguracionTicket, "
                "IdEmpresa) VALUES (5, 1, 1)");

    // Company 1 gets the error status for type 1, so the old row must not be deleted before a good
    // answer is in hand.
    LNConfiguracionTicket::ActualizarConfigruacionTickets(1);

    EXPECT_EQ(
        bd.Filas("SELECT IdTicketServidor FROM IdsConfiguracionTicket"), QStringList({ "5" }));
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Ckientes: "));
}

}
