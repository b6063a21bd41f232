/*
 * Holds the parts of a catalogue download that do not depend on the row type, called by the
 * templates of the header. Pedir guards the service call, Rechazar and FallarLlamada record an
 * unusable answer, and Almacenar wraps the storing loop, which passes each row through
 * GuardarFila. Failures of a row are logged and counted there, while an exception thrown outside a
 * row's guard leaves Almacenar.
 */
#include "sync/DescargaCatalogo.h"

#include "app/AvanceDescarga.h"
#include "app/Logs.h"
#include "app/LogsRed.h"
#include "app/database/BaseDatosSQLServer.h"
#include "app/database/TransaccionBD.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

#include <optional>

namespace DescargaCatalogo {

std::optional<QString> Pedir(const TDescargaCatalogo& d, const std::function<void()>& pedir)
{
    try {
        pedir();
        return std::nullopt;
    } catch (const std::exception& e) {
        FallarLlamada(d, MensajeDe(e));
        return MensajeDe(e);
    }
}

void Rechazar(const TDescargaCatalogo& d, const QString& Estado, bool PorEstado)
{
    // Without an ErrorEstado text the refusal is not logged, but the download is still marked as
    // failed.
    if (!d.ErrorEstado.isEmpty())
        EscribirLogExcepciones(d.ErrorEstado + TextoRedParaLog(Estado));
    MarcarErrorDescarga();
    if (PorEstado && d.MostrarEstado)
        ShowMessage(Estado);
}

void FallarLlamada(const TDescargaCatalogo& d, const QString& Mensaje)
{
    EscribirLogExcepciones(d.ErrorLlamada + TextoRedParaLog(Mensaje));
    MarcarErrorDescarga();
}

TResultadoDescarga Almacenar(
    const TDescargaCatalogo& d, int total, const std::function<int()>& guardarTodas)
{
    if (!d.Tabla.isEmpty()) {
        IniciarAvanceDescarga(d.Mensaje, total);
        AvisarAvanceDescarga(0, d.Tabla, total);
    }
    // Declared outside the condition so that the identity switch lasts until this function ends,
    // also when guardarTodas throws.
    std::optional<TIdentityInsert> identidad;
    if (!d.TablaIdentidad.isEmpty())
        identidad.emplace(d.TablaIdentidad);
    TResultadoDescarga resultado { true, guardarTodas() };
    if (resultado.FilasFallidas > 0)
        MarcarFilaFallida();
    return resultado;
}

bool GuardarFila(const TDescargaCatalogo& d, int indice, int total,
    const std::function<void()>& guardar, const std::function<QString()>& describir)
{
    bool guardada = true;
    try {
        if (d.FilaAtomica)
            EnTransaccion(guardar);
        else
            guardar();
    } catch (const EActualizacion& e) {
        const QString prefijo = d.ErrorActualizacion.isEmpty() ? d.ErrorFila : d.ErrorActualizacion;
        EscribirLogExcepciones(prefijo + TextoRedParaLog(describir()) + ": "
            + TextoRedParaLog(QString::fromStdString(e.what())));
        guardada = false;
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            d.ErrorFila + TextoRedParaLog(describir()) + ": " + TextoRedParaLog(MensajeDe(e)));
        guardada = false;
    }
    if (!d.Tabla.isEmpty())
        AvisarAvanceDescarga(indice, d.Tabla, total);
    return guardada;
}

}
