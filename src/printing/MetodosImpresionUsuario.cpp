/*
 * Applies the current user's row of IdsConfiguracion to the station, the delivery-note heading and
 * the settings page. The row is read on the calling thread into local values, and a single block
 * on the main thread then makes the screen changes. A user without a row changes nothing.
 */
#include "printing/MetodosImpresionUsuario.h"

#include "core/AvisoErrores.h"
#include "core/ConfiguracionEstacion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/settings/ContextoVenta.h"
#include "core/settings/GanchosConfiguracion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "printing/GanchosImpresion.h"
#include "printing/RemisionUsuario.h"

namespace {

// The non-empty heading lines replace those shown; the observations replace the previous ones
// so that loading twice does not repeat them.
void CargarEncabezadoRemision(const TConsulta& fila)
{
    QStringList lineas;
    for (int i = 1; i <= 7; ++i)
        lineas << fila.FieldByName(QStringLiteral("Linea%1").arg(i)).AsString().trimmed();
    RemisionUsuario().Cargar(lineas, fila.FieldByName("Observaciones").AsString());
}

}

namespace CDConfiguracion {

void CargaMetodosDeImpresion()
{
    try {
        TConsulta fila(DatosBrivalaVR(), "SELECT * FROM IdsConfiguracion WHERE Usuario = :Usuario");
        fila.ParamByName("Usuario").SetAsString(UsuarioActual());
        fila.Open();
        if (fila.IsEmpty())
            return;
        bool remision = false;
        bool ticket = false;
        // The column is a comma-separated list matched by substring, so "Ticket,Remisión" sets
        // both flags in whatever order they come. An element holding both words counts as the
        // delivery note only.
        for (const QString& metodo : fila.FieldByName("TipoImpresion").AsString().split(u',')) {
            if (metodo.contains(QStringLiteral("Remisión")))
                remision = true;
            else if (metodo.contains(QStringLiteral("Ticket")))
                ticket = true;
        }
        CambiarEstacion().SumarMetodosImpresion(ticket, remision);
        if (remision)
            CargarEncabezadoRemision(fila);
        // QImage::fromData gives a null image for empty bytes, so a user without a logo replaces
        // the one held before.
        RemisionUsuario().CargarLogo(QImage::fromData(fila.FieldByName("LogoEmpresa").AsBytes()));
        const QString impresora = fila.FieldByName("ImpresoraTicket").AsString();
        const bool detalles = fila.FieldByName("DetallesCorteCaja").AsString() == "true";
        const QString tiempo = fila.FieldByName("TiempoSincronizacion").AsString();
        // The block captures the locals by reference, so it has to finish before this function
        // leaves their scope.
        EjecutarEnHiloPrincipal([&] {
            // "NA" or a printer missing from the list leaves the current selection as it is.
            if (impresora != "NA" && GanchosImpresion().Impresoras().contains(impresora))
                GanchosImpresion().ElegirImpresora(impresora);
            GanchosConfiguracion().MostrarDetallesCorteCaja(detalles);
            IntervaloSincronizacionMs = tiempo.isEmpty()
                ? GanchosConfiguracion().IntervaloSincronizacion()
                : tiempo.toLongLong();
        });
    } catch (const std::exception& e) {
        EjecutarEnHiloPrincipal([&] {
            Informar(NombreClase(e) + " Error al obtener métodos de impresión : " + MensajeDe(e));
        });
    }
}

}
