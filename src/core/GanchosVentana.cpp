/*
 * Keeps the one set of window hooks, starting with functions that do nothing, so data code can
 * call them without checking whether a window exists.
 */
#include "core/GanchosVentana.h"

namespace {

TGanchosVentana SinVentana()
{
    // A hook added to the struct needs an entry here, in declaration order: an omitted one would
    // be an empty std::function, which throws when called.
    return {
        .MostrarMensajeSincronizacion = [](const QString&) {},
        .IniciarBarraSincronizacion = [](int) {},
        .MoverBarraSincronizacion = [](int) {},
        .MostrarContadorSincronizacion = [](bool, const QString&) {},
        .MostrarConfiguracion = [] {},
        .MostrarVentas = [] {},
        .OcultarBarraHerramientas = [] {},
        .HabilitarMenu = [] {},
        .MostrarMenu = [](const AEntradaMenu&) {},
        .AlternarMenu = [] {},
        .HabilitarCredenciales = [] {},
        .MostrarBannerActualizacion = [](bool) {},
        .NuevaVenta = [] {},
        .MostrarVendedores = [](const QStringList&, int) {},
        .MostrarVendedor = [](const QString&) {},
        .MostrarClienteVenta = [](const TClienteVentaMostrado&) {},
        .EnfocarCliente = [] {},
        .EnfocarEscaner = [] {},
        .MostrarSerieFolioDevolucion = [](const QString&, const QString&) {},
        .MostrarConfirmarCorteCaja = [](bool) {},
    };
}

}

TGanchosVentana& GanchosVentana()
{
    static TGanchosVentana ganchos = SinVentana();
    return ganchos;
}
