/*
 * Checks that downloading the skim concepts replaces the local table instead of merging into it.
 * The old row has id 1, which the reply lacks, so it must be gone afterwards.
 */
#include "cashoffice/LNConceptosSkims.h"

#include "core/EstacionPrueba.h"
#include "services/wsConceptosSkims.h"
#include "sync/RespuestasLista.h"

namespace {

wsConceptosSkims::clConceptosSkims Concepto(int id, const char* nombre, bool baja, int tipo)
{
    wsConceptosSkims::clConceptosSkims c;
    c.IdConceptoSkim = id;
    c.ConceptoSkim = nombre;
    c.Baja = baja;
    c.IdTipoSkim = tipo;
    return c;
}

class CDConceptosSkimsTest : public EstacionPrueba { };

TEST_F(CDConceptosSkimsTest, LaListaReemplazaLosConceptosConBajaComoTexto)
{
    bd.Ejecutar("INSERT INTO IdsConceptosSkims VALUES (1, 'viejo', '0', 1)");
    central.Responder("wsConceptosSkims.asmx", "ObtenerConceptosSkims",
        RespuestaCon(std::vector {
            Concepto(3, "Pago a proveedor", true, 2), Concepto(4, "Fondo de caja", false, 1) }));

    LNConceptosSkims::ActualizarConceptosSkims();

    // Baja is stored as text, with true as "-1" and false as "0", so a reader that looks for "1"
    // would miss concept 3.
    EXPECT_EQ(bd.Filas("SELECT * FROM IdsConceptosSkims ORDER BY 1"),
        QStringList({ "3|Pago a proveedor|-1|2", "4|Fondo de caja|0|1" }));
}

}
