/*
 * Checks how downloaded zones are stored and how a failed download is reported. Each test scripts
 * the central service before calling InsertarDatosZonas, then looks at the zone table or at the
 * sync state and the log.
 */
#include "masterdata/LNZonas.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsZonas.h"
#include "sync/RespuestasLista.h"

namespace {

wsZonas::clZona Zona(int id, const char* nombre)
{
    wsZonas::clZona z;
    z.IdZona = id;
    z.Nombre = nombre;
    return z;
}

class CDZonasTest : public EstacionPrueba { };

TEST_F(CDZonasTest, ElNombreSeGuardaSinApostrofosAlInsertarYAlActualizar)
{
    bd.Ejecutar("INSERT INTO idsZonas (idZona, Nombre) VALUES (1, 'Norte')");
    // Zone 1 is already stored and zone 2 is new, so one answer covers update and insert; "D'Sur"
    // ends as "DSur".
    central.Responder("wsZonas.asmx", "ObtenerZonas",
        RespuestaCon(std::vector { Zona(1, "Nor'te"), Zona(2, "D'Sur") }));

    LNZonas::InsertarDatosZonas(false);

    EXPECT_EQ(bd.Filas("SELECT idZona, Nombre FROM idsZonas ORDER BY 1"),
        QStringList({ "1|Norte", "2|DSur" }));
}

TEST_F(CDZonasTest, UnaLlamadaFallidaSeRegistraSinDeshacerLaSincronizacion)
{
    central.Fallar("wsZonas.asmx", "ObtenerZonas", Fallo::Http500);

    EXPECT_NO_THROW(LNZonas::InsertarDatosZonas(true));

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Zonas: "));
}

}
