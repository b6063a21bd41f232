/*
 * Fills the ticket-printer choice and restores the user's stored selection. Both functions reach
 * the settings page only through the hooks, so they work without knowing its controls.
 * CargaImpresoras has to come first, since SeleccionarImpresoraGuardada does nothing while the
 * choice lists no printer.
 */
#include "printing/Impresoras.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "printing/DestinoImpresion.h"
#include "printing/GanchosImpresion.h"

namespace {

constexpr const char* SinImpresora = "NA";

QString ImpresoraGuardada(const QString& Usuario)
{
    TConsulta consulta(
        DatosBrivalaVR(), "SELECT ImpresoraTicket FROM IdsConfiguracion WHERE Usuario = :PUsuario");
    consulta.ParamByName("PUsuario").SetAsString(Usuario);
    consulta.Open();
    return consulta.Fields(0).AsString();
}

// Only updates: a user without a settings row stays without one, and nothing is stored.
void GuardarImpresora(const QString& Usuario, const QString& impresora)
{
    TConsulta consulta(DatosBrivalaVR(),
        "UPDATE IdsConfiguracion SET ImpresoraTicket = :PImpresora WHERE Usuario = :PUsuario");
    consulta.ParamByName("PImpresora").SetAsString(impresora);
    consulta.ParamByName("PUsuario").SetAsString(Usuario);
    consulta.ExecSQL();
}

}

void CargaImpresoras()
{
    try {
        const QStringList impresoras = ImpresorasDisponibles();
        if (impresoras.isEmpty())
            return;
        // The list is captured by reference, so the call must finish before this function returns.
        // Going through the main thread lets the loading itself run on another one.
        EjecutarEnHiloPrincipal([&] { GanchosImpresion().MostrarImpresoras(impresoras); });
    } catch (const std::exception& e) {
        const QString texto
            = NombreClase(e) + " Error al obtener las impresoras del equipo : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        EjecutarEnHiloPrincipal([&] { ShowMessage(texto); });
    }
}

void SeleccionarImpresoraGuardada(const QString& Usuario)
{
    const QStringList listadas = GanchosImpresion().Impresoras();
    if (listadas.isEmpty())
        return;
    const QString guardada = ImpresoraGuardada(Usuario);
    // A stored name ends the search even if that printer is no longer listed. The hook then
    // chooses none, and the stored name is not replaced by the spool.
    if (!guardada.isEmpty() && guardada != QLatin1String(SinImpresora)) {
        GanchosImpresion().ElegirImpresora(guardada);
        return;
    }
    const QString spool = QString::fromLatin1(NombreImpresoraSpool);
    // The spool must be both switched on and present in the choice, because the list may have been
    // loaded before the folder was set.
    if (CarpetaSpool().isEmpty() || !listadas.contains(spool))
        return;
    GanchosImpresion().ElegirImpresora(spool);
    GuardarImpresora(Usuario, spool);
}
