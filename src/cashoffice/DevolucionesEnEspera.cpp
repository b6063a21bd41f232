/*
 * Works out which confirmed returns an upload leaves behind and words the notice for the cashier.
 * Leer takes the unsent returns and those with unsent lines, has the sales of each one checked,
 * and keeps those for which Motivo gives a reason. Aviso then turns that list into text without
 * reading the database.
 */
#include "cashoffice/DevolucionesEnEspera.h"

#include "cashoffice/CDDevoluciones.h"

#include <algorithm>

namespace DevolucionesEnEspera {

namespace {

    QString Nombre(const TDevolucion& d)
    {
        return d.Serie + u'-' + QString::number(d.Folio);
    }

    // "su venta A-3" or "sus ventas A-3, A-4".
    QString SusVentas(const QStringList& ventas)
    {
        return (ventas.size() == 1 ? QStringLiteral("su venta ") : QStringLiteral("sus ventas "))
            + ventas.join(QStringLiteral(", "));
    }

    // Expects an entry with a real motive, as Leer stores them: whatever is not VentaSinEnviar is
    // worded as a cancelled sale.
    QString Linea(const TEspera& e)
    {
        const bool varias = e.Ventas.size() > 1;
        if (e.Motivo == TMotivo::VentaSinEnviar)
            return e.Devolucion + ": " + SusVentas(e.Ventas)
                + (varias ? QStringLiteral(" aún no están") : QStringLiteral(" aún no está"))
                + " en la oficina: Sincronizar Ventas";
        QString cancelada = "la oficina canceló " + SusVentas(e.Ventas);
        if (e.CanceladaEnCaja)
            cancelada = SusVentas(e.Ventas)
                + (varias ? QStringLiteral(" están canceladas")
                          : QStringLiteral(" está cancelada"));
        return e.Devolucion + ": " + cancelada + "; la devolución se queda en la caja";
    }

}

TMotivo Motivo(const TDevolucion& Devolucion, const VentasDeDevolucion::TEstado& Ventas)
{
    // The cancelled sale is tested first, so it wins when a line is missing at the office too. A
    // return that already has a central id passes this test and can wait only for its sale's
    // lines.
    if (Ventas.VentaCancelada && Devolucion.IdDevolucionWeb <= 0)
        return TMotivo::VentaCancelada;
    if (Ventas.SinLineaCentral)
        return TMotivo::VentaSinEnviar;
    return TMotivo::Ninguno;
}

std::vector<TEspera> Leer()
{
    std::vector<TEspera> esperas;
    for (const ADevolucion& lista : { CDDevoluciones::ObtenerDevolucionesNoEnviadas(),
             CDDevoluciones::ObtenerDevolucionesConDetallesNoEnviados() })
        for (const TDevolucion& d : lista) {
            const VentasDeDevolucion::TEstado ventas
                = VentasDeDevolucion::Revisar(d.IdDevolucionLocal);
            const TMotivo motivo = Motivo(d, ventas);
            // Each motive carries its own list of sales, the ones without a central line or the
            // cancelled ones, so the notice names just those that hold the return back.
            if (motivo == TMotivo::VentaSinEnviar)
                esperas.push_back({ Nombre(d), motivo, ventas.VentasSinLinea });
            else if (motivo == TMotivo::VentaCancelada)
                esperas.push_back(
                    { Nombre(d), motivo, ventas.VentasCanceladas, ventas.CanceladaEnCaja });
        }
    return esperas;
}

QString Aviso(const std::vector<TEspera>& Esperas, int Maximo)
{
    if (Esperas.empty())
        return {};
    QStringList lineas { QStringLiteral("Devoluciones que no se enviaron a la oficina central:") };
    const int mostradas = std::min(int(Esperas.size()), Maximo);
    for (int i = 0; i < mostradas; ++i)
        lineas.append(Linea(Esperas[size_t(i)]));
    // With 7 returns and a Maximo of 5, five lines are shown and resto is 2; with 6 returns resto
    // is 1 and takes the singular text.
    if (const int resto = int(Esperas.size()) - mostradas; resto > 0)
        lineas.append(resto == 1 ? QStringLiteral("y 1 devolución más")
                                 : QStringLiteral("y %1 devoluciones más").arg(resto));
    return lineas.join(u'\n');
}

}
