/*
 * Builds the extra text a ticket line carries and finds the decimals its quantity prints with, all
 * from queries on the local database. Detalles takes the ids kept in the order line and gathers
 * the layer's entries first, then the variant's single entry. Both lookups answer an absent row
 * with an empty list, so a line whose layer or variant is not stored locally still prints.
 * DecimalesUnidad is independent of them and falls back to the caller's minimum.
 */
#include "printing/DetallesLineaTicket.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

#include <algorithm>
#include <cmath>

namespace DetallesLineaTicket {

namespace {

    // Looks the layer up by its server id, not by a local key. Entries come out in a fixed order,
    // and a field that is blank after trimming adds none.
    QStringList Capa(int IdCapa)
    {
        TConsulta c(DatosBrivalaVR(),
            "SELECT NumeroSerie, NumeroLote, NumeroPedimento, Aduana FROM IdsProductosCapas "
            "WHERE IdProductoCapaServidor = :PIdCapa");
        c.ParamByName("PIdCapa").SetAsInteger(IdCapa);
        c.Open();
        QStringList partes;
        if (c.IsEmpty())
            return partes;
        // Reads a column of the current row, so it may only be called after the empty check above.
        const auto texto = [&](const char* n) { return c.FieldByName(n).AsString().trimmed(); };
        if (!texto("NumeroSerie").isEmpty())
            partes.append("Serie: " + texto("NumeroSerie"));
        if (!texto("NumeroLote").isEmpty())
            partes.append("Lote: " + texto("NumeroLote"));
        if (!texto("NumeroPedimento").isEmpty()) {
            partes.append("Pedimento: " + texto("NumeroPedimento"));
            // The customs office is nested under the customs paper: a row with Aduana but a blank
            // NumeroPedimento prints neither.
            if (!texto("Aduana").isEmpty())
                partes.append("Aduana: " + texto("Aduana"));
        }
        return partes;
    }

    // Joins the filled descriptions into one entry. With "Rojo", blank and "M" it gives "Variante:
    // Rojo/M": a blank is skipped and leaves no double slash.
    QStringList Variante(int IdCaracteristica)
    {
        TConsulta c(DatosBrivalaVR(),
            "SELECT DescripcionCaracteristica1, DescripcionCaracteristica2, "
            "DescripcionCaracteristica3 FROM IdsProductosCaracteristicas WHERE "
            "IdProductoCaracteristicaServidor = :PIdCaracteristica");
        c.ParamByName("PIdCaracteristica").SetAsInteger(IdCaracteristica);
        c.Open();
        if (c.IsEmpty())
            return {};
        QStringList partes;
        for (const char* n : { "DescripcionCaracteristica1", "DescripcionCaracteristica2",
                 "DescripcionCaracteristica3" }) {
            const QString parte = c.FieldByName(n).AsString().trimmed();
            if (!parte.isEmpty())
                partes.append(parte);
        }
        // With a row whose three descriptions are blank the list stays empty, so no bare
        // "Variante: " label is printed.
        return partes.isEmpty() ? QStringList() : QStringList { "Variante: " + partes.join(u'/') };
    }

}

QStringList Detalles(const TPedidoDetalle& Linea)
{
    QStringList detalles;
    // An id of 0 or less means the line has no layer, and the query is skipped; the variant id
    // below follows the same rule.
    if (Linea.IdProdCapa > 0)
        detalles += Capa(Linea.IdProdCapa);
    if (Linea.IdProdCaracteristica > 0)
        detalles += Variante(Linea.IdProdCaracteristica);
    return detalles;
}

int DecimalesUnidad(const QString& ClaveUnidad, int IdEmpresa, int PorOmision)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT NumeroDecimales FROM IdsUnidadesMedida WHERE ClaveUnidad = :PClave AND IdEmpresa "
        "= :PIdEmpresa");
    c.ParamByName("PClave").SetAsString(ClaveUnidad);
    c.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    c.Open();
    // A missing unit and a unit with null decimals are treated alike.
    if (c.IsEmpty() || c.FieldByName("NumeroDecimales").IsNull())
        return PorOmision;
    // The stored value is read as floating point and rounded to the nearest integer. With
    // PorOmision 2, a stored 0 gives 2 and a stored 3 gives 3.
    return std::max(PorOmision, int(std::lround(c.FieldByName("NumeroDecimales").AsFloat())));
}

}
