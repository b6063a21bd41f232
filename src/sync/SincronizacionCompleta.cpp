#include "sync/SincronizacionCompleta.h"

#include "core/AvanceDescarga.h"
#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "core/login/LNPermisos.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "sales/CapturaVenta.h"
#include "sync/LNControl.h"

namespace {

// Changes made up to five minutes before the stamp are asked for again.
constexpr int SegundosSolapamiento = 300;

// Runs every built download in order; true when the stamp may advance, that is when no download
// by the since stamp failed.
bool Descargar(bool completa, const QDateTime& desde, const std::vector<TPasoSincronizacion>& pasos)
{
    bool avanzaSello = true;
    for (const TPasoSincronizacion& paso : pasos) {
        if (!paso.Descargar)
            continue;
        const int fallasAntes = FallasDescarga();
        paso.Descargar(completa, desde);
        if (paso.Argumentos == TArgumentosPaso::CompletaYDesde && FallasDescarga() != fallasAntes)
            avanzaSello = false;
    }
    return avanzaSello;
}

}

void ActualizaBaseCompleta(bool Completa)
{
    ActualizaBaseCompletaCon(Completa, PasosSincronizacion());
}

void ActualizaBaseCompletaCon(bool Completa, const std::vector<TPasoSincronizacion>& Pasos)
{
    LimpiarErrorDescarga();
    const QDateTime inicio = Ahora();
    try {
        EnTransaccion([&] {
            const QDateTime sello = StrToDateTimeSqlLite(
                LNControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion));
            if (Descargar(Completa, sello.addSecs(-SegundosSolapamiento), Pasos))
                LNControl::ActualizarValorFechaSincronizacion(
                    DateTimeToTexto(inicio), CDControl::ClaveUltimaSincronizacion);
        });
        LNControl::ObtenerFechaUltimaSinc();
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error Sincronización Completa : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        MarcarErrorDescarga();
        EjecutarEnHiloPrincipal([] { EstadoSincronizacion().MarcarOperacion(false); });
        ShowMessage(texto);
    }
    // Products, their tax lines and promotions may have changed: the sale reads them again.
    EjecutarEnHiloPrincipal([] { InvalidarCacheCaptura(); });
}
