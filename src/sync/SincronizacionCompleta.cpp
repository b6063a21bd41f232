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
#include "sync/CancelacionDescarga.h"
#include "sync/GanchosSincronizacionRapida.h"
#include "sync/LNControl.h"

#include <optional>

namespace {

// Changes made up to five minutes before the stamp are asked for again.
constexpr int SegundosSolapamiento = 300;

// Runs every built download in order, until the cashier cancels; true when the stamp may
// advance, that is when no download by the since stamp failed.
bool Descargar(bool completa, const QDateTime& desde, const std::vector<TPasoSincronizacion>& pasos)
{
    bool avanzaSello = true;
    for (const TPasoSincronizacion& paso : pasos) {
        CancelacionDescarga::Revisar();
        if (!paso.Descargar)
            continue;
        const int fallasAntes = FallasDescarga();
        paso.Descargar(completa, desde);
        if (paso.Argumentos == TArgumentosPaso::CompletaYDesde && FallasDescarga() != fallasAntes)
            avanzaSello = false;
    }
    CancelacionDescarga::Revisar();
    return avanzaSello;
}

void OfrecerCancelar(bool ofrecer)
{
    EjecutarEnHiloPrincipal([ofrecer] { GanchosSincronizacionRapida().OfrecerCancelar(ofrecer); });
}

// The run in one transaction, offering the cashier to cancel it meanwhile. The text of what
// ended it, when something did.
std::optional<QString> Correr(bool completa, const std::vector<TPasoSincronizacion>& pasos)
{
    const QDateTime inicio = Ahora();
    const CancelacionDescarga::TCorrida corrida;
    OfrecerCancelar(true);
    std::optional<QString> fin;
    try {
        EnTransaccion([&] {
            const QDateTime sello = StrToDateTimeSqlLite(
                LNControl::ObtenerValorFechaSincronizacion(CDControl::ClaveUltimaSincronizacion));
            if (Descargar(completa, sello.addSecs(-SegundosSolapamiento), pasos))
                LNControl::ActualizarValorFechaSincronizacion(
                    DateTimeToTexto(inicio), CDControl::ClaveUltimaSincronizacion);
        });
        LNControl::ObtenerFechaUltimaSinc();
    } catch (const CancelacionDescarga::ECancelada& e) {
        fin = MensajeDe(e);
        EscribirLogOperaciones(*fin);
        EstadoSincronizacion().DetenerSincronizacion();
    } catch (const std::exception& e) {
        fin = NombreClase(e) + " Error Sincronización Completa : " + MensajeDe(e);
        EscribirLogExcepciones(*fin);
    }
    OfrecerCancelar(false);
    return fin;
}

}

void ActualizaBaseCompleta(bool Completa)
{
    ActualizaBaseCompletaCon(Completa, PasosSincronizacion());
}

void ActualizaBaseCompletaCon(bool Completa, const std::vector<TPasoSincronizacion>& Pasos)
{
    LimpiarErrorDescarga();
    if (const std::optional<QString> fin = Correr(Completa, Pasos)) {
        MarcarErrorDescarga();
        EjecutarEnHiloPrincipal([] { EstadoSincronizacion().MarcarOperacion(false); });
        ShowMessage(*fin);
    }
    // Products, their tax lines and promotions may have changed: the sale reads them again.
    EjecutarEnHiloPrincipal([] { InvalidarCacheCaptura(); });
}
