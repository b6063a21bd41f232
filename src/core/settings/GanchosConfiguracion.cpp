#include "core/settings/GanchosConfiguracion.h"

namespace {

TGanchosConfiguracion SinPagina()
{
    // A hook added to the struct needs an entry here too: an empty std::function throws when
    // called.
    return {
        .CargarPagina = [] {},
        .RevisarDatos = [] {},
        .MostrarUrlServicio = [](const QString&) {},
        .MostrarSincronizacionAutomatica = [](bool) {},
        .MostrarDetallesCorteCaja = [](bool) {},
        .IntervaloSincronizacion = [] { return qint64(0); },
        .LimpiarSucursales = [] {},
        .AgregarSucursal = [](const QString&) {},
        .SucursalElegida = [] { return QString(); },
        .CajaElegida = [](int) { return QString(); },
        .MostrarCajas = [](int, const ACaja&, bool) {},
        .MostrarFormasPago = [](const QStringList&) {},
        .LeerElecciones = [] { return TDatosConfiguracion(); },
        .MostrarElecciones = [](const TDatosConfiguracion&) {},
        .PeriodoElegido = [] { return QString(); },
        .FechaInicialElegida = [] { return QDate(); },
        .MostrarPeriodoInicial = [](const QDateTime&) {},
    };
}

}

TGanchosConfiguracion& GanchosConfiguracion()
{
    // Built on the first call and returned by reference, so assignments reach later callers.
    static TGanchosConfiguracion ganchos = SinPagina();
    return ganchos;
}
