/*
 * Imports the same list of countries three times, twice in full and once incrementally, and
 * expects the same table after each run. Names lose their apostrophes, and id 9, which the reply
 * lacks, stays.
 */
#include "masterdata/LNPaises.h"

#include "core/EstacionPrueba.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "services/wsPaises.h"
#include "sync/RespuestasLista.h"

namespace {

wsPaises::clPais Pais(int id, const char* nombre)
{
    wsPaises::clPais p;
    p.IdPais = id;
    p.Nombre = nombre;
    return p;
}

class CDPaisesTest : public EstacionPrueba { };

TEST_F(CDPaisesTest, UnaDescargaRepetidaActualizaSinDuplicarNiFallarFilas)
{
    bd.Ejecutar("INSERT INTO idsPaises VALUES (1, 'Mexico'), (9, 'Peru')");
    central.Responder("wsPaises.asmx", "ObtenerPaises",
        RespuestaCon(std::vector { Pais(1, "México"), Pais(2, "Costa d'Marfil") }));

    // Id 1 is already stored on the first full run, so that run has to update it; a plain insert
    // would fail the row and reach the log.
    for (const bool completa : { true, true, false }) {
        LNPaises::InsertarDatosPaises(completa);
        EXPECT_EQ(bd.Filas("SELECT IdPais, Nombre FROM idsPaises ORDER BY 1"),
            QStringList({ "1|México", "2|Costa dMarfil", "9|Peru" }));
    }
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(bd.LogExcepciones(), QString());
}

}
