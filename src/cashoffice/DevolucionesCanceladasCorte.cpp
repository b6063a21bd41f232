/*
 * Carries a refund from the cut that counted it to the later cut that takes the money back.
 * GuardarReembolsoContado writes the refund as text on the return while its lines still exist, and
 * LeerReembolsos turns that text back into parts for both listings. A new cut first lists the
 * pending returns and then marks them, with one shared condition for both steps. IdCorteCaja names
 * the cut that paid the refund out, IdCorteCancelacion the one that counted it back.
 */
#include "cashoffice/DevolucionesCanceladasCorte.h"

#include "cashoffice/DevolucionesCorte.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"

#include <QStringList>

namespace {

// The cancelled returns of the window's returns register that no cut counted back yet, whatever
// the clock said when they were cancelled, on IdsDevoluciones aliased as d.
const QString CondicionCanceladas = QStringLiteral(
    "d.IdEstatusDevolucion = 3 AND COALESCE(d.ReembolsoCorteCaja, '') <> '' AND "
    "COALESCE(d.IdCorteCancelacion, 0) = 0 AND d.IdCaja = :PIdCajaDevolucion AND d.IdEmpresa = "
    ":PIdEmpresa");

void EnlazarCanceladas(TConsulta& consulta, const TVentanaCorte& ventana)
{
    consulta.ParamByName("PIdCajaDevolucion").SetAsInteger(ventana.IdCajaDevolucion);
    consulta.ParamByName("PIdEmpresa").SetAsInteger(ventana.IdEmpresa);
}

QString TextoReembolso(const std::vector<CDCorteCaja::TDevolucionCorte>& partes)
{
    QStringList lineas;
    for (const CDCorteCaja::TDevolucionCorte& p : partes)
        lineas.append(p.FormaPago + u'\t' + QString::number(p.Importe, 'g', 17));
    return lineas.join(u'\n');
}

// The stored refund of the current row of `devoluciones` (IdDevolucionLocal, Serie, Folio,
// ReembolsoCorteCaja), appended to `partes`.
void LeerReembolso(const TConsulta& devoluciones,
    std::vector<std::pair<int, CDCorteCaja::TDevolucionCorte>>& partes)
{
    const int id = devoluciones.FieldByName("IdDevolucionLocal").AsInteger();
    const QString folio = devoluciones.FieldByName("Serie").AsString() + "-"
        + devoluciones.FieldByName("Folio").AsString();
    // An empty text gives no lines, so a return with nothing stored adds no parts.
    const QStringList lineas = devoluciones.FieldByName("ReembolsoCorteCaja")
                                   .AsString()
                                   .split(u'\n', Qt::SkipEmptyParts);
    for (const QString& linea : lineas)
        partes.push_back(
            { id, { folio, linea.section(u'\t', 0, 0), linea.section(u'\t', 1).toDouble() } });
}

std::vector<std::pair<int, CDCorteCaja::TDevolucionCorte>> LeerReembolsos(TConsulta& devoluciones)
{
    std::vector<std::pair<int, CDCorteCaja::TDevolucionCorte>> partes;
    for (devoluciones.Open(); !devoluciones.Eof(); devoluciones.Next())
        LeerReembolso(devoluciones, partes);
    return partes;
}

const QString CamposReembolso
    = QStringLiteral("SELECT d.IdDevolucionLocal, d.Serie, d.Folio, d.ReembolsoCorteCaja FROM "
                     "IdsDevoluciones d WHERE ");

}

namespace CDCorteCaja {

void GuardarReembolsoContado(int IdDevolucion)
{
    // The return must still be confirmed (status 2) here: once the cancellation has set status 3,
    // this query finds no row and nothing would be kept.
    TConsulta corte(DatosBrivalaVR(),
        "SELECT COALESCE(IdCorteCaja, 0) FROM IdsDevoluciones WHERE IdDevolucionLocal = :PId AND "
        "COALESCE(CorteCaja, 0) = 1 AND IdEstatusDevolucion = 2");
    corte.ParamByName("PId").SetAsInteger(IdDevolucion);
    corte.Open();
    const int idCorte = corte.IsEmpty() ? 0 : corte.Fields(0).AsInteger();
    // No cut counted the return, so ReembolsoCorteCaja is not written and CondicionCanceladas,
    // which needs a text there, has nothing to pick up.
    if (idCorte <= 0)
        return;
    TConsulta guardar(DatosBrivalaVR(),
        "UPDATE IdsDevoluciones SET ReembolsoCorteCaja = :PReembolso, FechaHoraCancelacion = "
        ":PFecha WHERE IdDevolucionLocal = :PId");
    // ReembolsoContado works the parts out from the return's lines, joined to its sale's payments;
    // after the lines are deleted it would give an empty list.
    guardar.ParamByName("PReembolso")
        .SetAsString(TextoReembolso(ReembolsoContado(IdDevolucion, idCorte)));
    guardar.ParamByName("PFecha").SetAsString(MarcaTiempoATexto(Ahora()));
    guardar.ParamByName("PId").SetAsInteger(IdDevolucion);
    guardar.ExecSQL();
}

std::vector<std::pair<int, TDevolucionCorte>> ReembolsosCanceladosDeCorte(int IdCorte)
{
    // Selects by the cut that paid out, whether or not a later cut has counted the return back. If
    // cut 7 refunded 150 and cut 8 took it back, cut 7 still lists its 150.
    TConsulta devoluciones(DatosBrivalaVR(),
        CamposReembolso
            + "d.IdEstatusDevolucion = 3 AND d.IdCorteCaja = :PIdCorte ORDER BY "
              "d.IdDevolucionLocal");
    devoluciones.ParamByName("PIdCorte").SetAsInteger(IdCorte);
    return LeerReembolsos(devoluciones);
}

std::vector<TDevolucionCorte> ObtenerDevolucionesCanceladasCorte(
    int IdCorte, const TVentanaCorte& Ventana)
{
    TConsulta devoluciones(DatosBrivalaVR(),
        CamposReembolso
            + (IdCorte == 0 ? CondicionCanceladas
                            : QStringLiteral("d.IdCorteCancelacion = :PIdCorte"))
            + " ORDER BY d.IdDevolucionLocal");
    // The binding follows the same choice as the SQL text above, since each condition has its own
    // parameters.
    if (IdCorte == 0)
        EnlazarCanceladas(devoluciones, Ventana);
    else
        devoluciones.ParamByName("PIdCorte").SetAsInteger(IdCorte);
    std::vector<TDevolucionCorte> partes;
    for (auto& p : LeerReembolsos(devoluciones))
        partes.push_back(std::move(p.second));
    return partes;
}

int MarcarDevolucionesCanceladasCorte(const TVentanaCorte& Ventana, int IdCorte)
{
    // Must come after the new cut has read its list: a marked return no longer meets
    // CondicionCanceladas, and a listing with IdCorte 0 would miss it. That also keeps a second
    // cut from counting it back again. IdCorte has to be the stored cut's real id, as 0 would
    // leave the returns pending.
    TConsulta marca(DatosBrivalaVR(),
        "UPDATE IdsDevoluciones SET IdCorteCancelacion = :PIdCorte WHERE IdDevolucionLocal IN "
        "(SELECT d.IdDevolucionLocal FROM IdsDevoluciones d WHERE "
            + CondicionCanceladas + ")");
    marca.ParamByName("PIdCorte").SetAsInteger(IdCorte);
    EnlazarCanceladas(marca, Ventana);
    return int(marca.ExecSQL());
}

}
