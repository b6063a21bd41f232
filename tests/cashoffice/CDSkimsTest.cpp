/*
 * Runs the LNSkims calls against a test database and a fake central server: a deposit or
 * withdrawal is stored, read back by shift and sent, and the server's ids then go onto its row.
 * Expected rows hold fixed values because the fixture fixes the clock, register and company. The
 * server's answer has to be registered before the send, and the skim that is sent is one read back
 * from the table.
 */
#include "cashoffice/CDSkims.h"
#include "cashoffice/LNSkims.h"

#include "EstacionCaja.h"
#include "services/Respuesta.h"
#include "support/Casos.h"

namespace {

class CDSkimsTest : public EstacionCaja { };

struct CasoConcepto : CasoTabla {
    int tipo;
    const char* concepto;
    int idEsperado;
};

// "Ajuste" exists for both types, so the text alone cannot pick the id: type 1 gives 3 and type 2
// gives 1. A text that belongs to the other type, or to none, gives 0, and the row is stored all
// the same.
const CasoConcepto casosConcepto[] = {
    { { "RetiroConTextoDeAmbosTipos" }, 1, "Ajuste", 3 },
    { { "DepositoConTextoDeAmbosTipos" }, 2, "Ajuste", 1 },
    { { "ConceptoDeDepositoEnUnRetiro" }, 1, "Fondo inicial", 0 },
    { { "TextoInexistente" }, 2, "Otro", 0 },
};

class InsertarSkimTest : public CDSkimsTest, public ::testing::WithParamInterface<CasoConcepto> { };

TEST_P(InsertarSkimTest, GuardaElConceptoDelTipoMarcado)
{
    // 150.255 must come back unchanged: the amount is not rounded, unlike the rate of a foreign
    // currency.
    LNSkims::InsertarSkim(9, GetParam().tipo, GetParam().concepto, "MXN", 150.255);

    EXPECT_EQ(Skims(),
        QStringList { QString("1|0|9|NULL|%1|3|05/03/2024 12:00:00|150.255|0|%2|1|MXN|1")
                          .arg(GetParam().tipo)
                          .arg(GetParam().idEsperado) });
}

INSTANTIATE_TEST_SUITE_P(Casos, InsertarSkimTest, ::testing::ValuesIn(casosConcepto), NombreCaso);

TEST_F(CDSkimsTest, LaTasaDeHoySeRedondeaALosDecimalesDeLaEmpresa)
{
    // The clock stands at 12:00 of this same day, so this counts as today's rate. 17.256 is stored
    // as 17.26.
    Tasa(1, 17.256, "05/03/2024 08:00:00");

    LNSkims::InsertarSkim(9, 2, "Ajuste", "USD", 10);

    EXPECT_EQ(
        bd.Filas("SELECT ClaveMoneda, ValorTipoCambio FROM IdsSkims"), QStringList { "USD|17.26" });
}

TEST_F(CDSkimsTest, ContarIncluyeSoloLosDelTurno)
{
    LNSkims::InsertarSkim(9, 2, "Ajuste", "MXN", 1);
    LNSkims::InsertarSkim(9, 1, "Ajuste", "MXN", 1);
    LNSkims::InsertarSkim(10, 1, "Ajuste", "MXN", 1);

    EXPECT_EQ(LNSkims::ContarSkimsPorIdTurno(9), 2);
    EXPECT_EQ(LNSkims::ContarSkimsPorIdTurno(11), 0);
}

TEST_F(CDSkimsTest, LaListaLeeTasaCeroComoUnoYSinTurnoDelServidor)
{
    // Plain SQL sets up what the inserts above do not give: a rate of 0 and a server shift already
    // known. The third row, of shift 8, must stay out of the list for shift 9.
    bd.Ejecutar("INSERT INTO IdsSkims (IdSkimServidor, IdTurno, IdTurnoServidor, IdTipoSkim, "
                "IdCaja, Fecha, Importe, Baja, IdConceptoSkim, IdEmpresa, ClaveMoneda, "
                "ValorTipoCambio) VALUES (5, 9, 70, 1, 3, '04/03/2024 09:10:11', 12.5, '0', 4, 1, "
                "'USD', 0), (0, 9, NULL, 2, 3, '04/03/2024 10:00:00', 3, '0', 1, 1, 'MXN', 17.25), "
                "(0, 8, NULL, 2, 3, '04/03/2024 10:00:00', 3, '0', 1, 1, 'MXN', 1)");

    const ASkim skims = LNSkims::ObtenerSkimsPorIdTurno(9);

    ASSERT_EQ(skims.size(), 2u);
    EXPECT_EQ(skims[0].IdSkim, 1);
    EXPECT_EQ(skims[0].IdSkimServidor, 5);
    // The row holds 70, yet the list gives 0: a caller that needs the server's shift sets it
    // itself, as SkimParaEnviar does.
    EXPECT_EQ(skims[0].IdTurnoServidor, 0);
    EXPECT_EQ(skims[0].IdTipoSkim, 1);
    EXPECT_EQ(skims[0].IdConceptoSkim, 4);
    EXPECT_EQ(skims[0].Fecha, QDateTime(QDate(2024, 3, 4), QTime(9, 10, 11)));
    EXPECT_EQ(skims[0].Importe, 12.5);
    // A stored rate of 0 reads as 1, while the 17.25 of the second row passes untouched.
    EXPECT_EQ(skims[0].ValorTipoCambio, 1);
    EXPECT_EQ(skims[0].ClaveMoneda, "USD");
    EXPECT_EQ(skims[1].ValorTipoCambio, 17.25);
    EXPECT_TRUE(LNSkims::ObtenerSkimsPorIdTurno(99).empty());
}

TEST_F(CDSkimsTest, ConceptoPorId)
{
    EXPECT_EQ(LNSkims::ObtenerConceptoSkimPorIdConcepto(4), "Pago a proveedor");
    EXPECT_EQ(LNSkims::ObtenerConceptoSkimPorIdConcepto(40), "");
}

// Needs a skim already stored for shift 9, since front() on an empty list is undefined.
TSkim SkimParaEnviar()
{
    TSkim skim = LNSkims::ObtenerSkimsPorIdTurno(9).front();
    skim.IdTurnoServidor = 70;
    return skim;
}

TEST_F(CDSkimsTest, SkimAceptadoGuardaAmbosIdsDelServidor)
{
    Tasa(1, 17.25, "05/03/2024 08:00:00");
    LNSkims::InsertarSkim(9, 1, "Pago a proveedor", "USD", 12.5);
    // Result 0 means accepted, and the text in the third field becomes the returned id, 501.
    central.Responder("wsSkims.asmx", "AgregarSkimConMultimoneda", respuesta { 0, "", "501" });

    EXPECT_EQ(LNSkims::SincronizarSkim(SkimParaEnviar()), 501);

    EXPECT_EQ(
        bd.Filas("SELECT IdSkimServidor, IdTurnoServidor FROM IdsSkims"), QStringList { "501|70" });
    const PeticionRecibida p = central.Peticiones().back();
    EXPECT_EQ(p.Nombres(),
        QStringList({ "licencia", "usuario", "clave", "idDispositivo", "idTurno", "IdTipoSkim",
            "Fecha", "IdConceptoSkim", "IdCaja", "Importe", "ClaveMoneda", "ValorTipoCambio" }));
    EXPECT_EQ(p.Parametro("idTurno")->texto, "70");
    EXPECT_EQ(p.Parametro("IdConceptoSkim")->texto, "4");
    EXPECT_EQ(p.Parametro("Importe")->texto, "12.5");
    EXPECT_EQ(p.Parametro("ValorTipoCambio")->texto, "17.25");
    EXPECT_EQ(p.Parametro("ClaveMoneda")->texto, "USD");
    EXPECT_TRUE(p.Parametro("Fecha")->texto.startsWith("2024-03-05T12:00:00"));
}

TEST_F(CDSkimsTest, SkimRechazadoQuedaSinEnviar)
{
    LNSkims::InsertarSkim(9, 1, "Ajuste", "MXN", 5);
    central.Responder(
        "wsSkims.asmx", "AgregarSkimConMultimoneda", respuesta { 3, "Turno inexistente", "" });

    EXPECT_EQ(LNSkims::SincronizarSkim(SkimParaEnviar()), 0);

    EXPECT_EQ(bd.Filas("SELECT IdSkimServidor, COALESCE(IdTurnoServidor, 'NULL') FROM IdsSkims"),
        QStringList { "0|NULL" });
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al sincronizar skim CDSkims.SincronizarSkim: IdSkim:1 3 Turno inexistente"));
}

TEST_F(CDSkimsTest, FallaAlGuardarLosIdsAunDevuelveElDelServidor)
{
    LNSkims::InsertarSkim(9, 1, "Ajuste", "MXN", 5);
    const TSkim skim = SkimParaEnviar();
    central.Responder("wsSkims.asmx", "AgregarSkimConMultimoneda", respuesta { 0, "", "502" });
    // The trigger stops updates, not inserts, so the skim stored above stays. The server accepts
    // it and 502 is returned though the row keeps 0: a nonzero result does not prove that the ids
    // were saved.
    bd.Ejecutar("CREATE TRIGGER sin_ids BEFORE UPDATE ON IdsSkims BEGIN "
                "SELECT RAISE(ABORT, 'marca de falla'); END");

    EXPECT_EQ(LNSkims::SincronizarSkim(skim), 502);

    EXPECT_EQ(bd.Filas("SELECT IdSkimServidor FROM IdsSkims"), QStringList { "0" });
    EXPECT_TRUE(bd.LogExcepciones().contains("marca de falla"));
}

}
