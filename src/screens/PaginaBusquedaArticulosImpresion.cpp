/*
 * Prints documents again: the ticket or delivery note of a sale in the history list, and the
 * ticket of a sale fetched from the web. The two history actions follow the same path: keys off,
 * check the selected row, produce the document, report an error if one is thrown, keys on. The web
 * action belongs to the modal, takes its sale from the last reply and then closes the modal.
 */
#include "core/Sesion.h"
#include "documents/FormatoRemision.h"
#include "screens/PaginaBusquedaArticulos.h"

#include "core/Logs.h"
#include "core/database/LNGenerales.h"
#include "documents/TicketReimpresion.h"
#include "documents/TicketVenta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "sales/LNPedidos.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaBusquedaArticulosWeb.h"
#include "screens/ReporteA4Ventana.h"

#include <QPushButton>
#include <QTableWidget>

namespace {

// Why the history row `fila` (nullptr: none selected) cannot be reprinted, empty when it can.
QString RechazoReimpresion(bool hayFilas, const QStringList* fila, const char* documento)
{
    // The checks go from general to specific, so an empty list gets its own message instead of a
    // request to pick a sale. The status is read last, as it needs a row.
    if (!hayFilas)
        return QStringLiteral("No hay registros de ventas cargados");
    if (!fila)
        return QStringLiteral("Indique un número de venta");
    const QString estatus = fila->value(LNPedidos::HvEstatus);
    // The comparison is exact and case-sensitive; any other status may be printed.
    if (estatus == u"CANCELADO" || estatus == u"ABIERTO")
        return "No se puede imprimir " + QString::fromUtf8(documento)
            + " de ventas en estatus abierto o cancelado";
    return {};
}

}

void TPaginaBusquedaArticulos::spdbtnImprimirTicketHistorialClick()
{
    EscribirLogOperaciones(
        QStringLiteral("Se reimprimió ticket de venta en pantalla historial de ventas"));
    TeclasRapidasHistorialVentas(false);
    try {
        const QStringList* fila = FilaSeleccionada();
        const QString rechazo = RechazoReimpresion(!filas_.empty(), fila, "el ticket");
        if (!rechazo.isEmpty())
            ShowMessage(rechazo);
        else {
            // The same id goes to the ticket and to the credit-day lookup, so both concern the row
            // selected.
            const int id = fila->value(LNPedidos::HvId).toInt();
            CDGenerales::GenerarTicketVenta(
                id, true, QString(), QString(), ventaGeneral_.DiasCreditoDe(id));
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            NombreClase(e) + " Ocurrió un error al reimprimir el ticket " + MensajeDe(e));
        ShowMessage(QStringLiteral("Ocurrió un error al reimprimir el ticket"));
    }
    // Placed after the catch, so the keys come back on success, on refusal and after a caught
    // error.
    TeclasRapidasHistorialVentas(true);
}

void TPaginaBusquedaArticulos::spdbtnImprimirRemisionHistorialClick()
{
    EscribirLogOperaciones(
        QStringLiteral("Se imprimió remisión de venta en pantalla historial de ventas"));
    TeclasRapidasHistorialVentas(false);
    try {
        const QStringList* fila = FilaSeleccionada();
        // Only the selection is checked here: with no rows nothing can be selected.
        const QString rechazo = RechazoReimpresion(true, fila, "la remisión");
        if (!rechazo.isEmpty())
            ShowMessage(rechazo);
        else {
            // The sale is handed over through the session, as GenerarFormatoRemision gets no id.
            // It has to be chosen first, and it stays chosen after the report is shown.
            CambiarSesion().ElegirUltimaVenta(fila->value(LNPedidos::HvId).toInt());
            MostrarReporteRemision(CDGenerales::GenerarFormatoRemision(true));
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + " Error : " + MensajeDe(e));
        ShowMessage(QStringLiteral("Ocurrió un error a generar el formato de remisión"));
    }
    TeclasRapidasHistorialVentas(true);
}

void TModalObtenerVentaWeb::spdbtnImprimirModalObtenerVentaWebClick()
{
    const int fila = strgrdVentasModalObtenerVentasWeb->currentRow();
    if (fila < 0) {
        ShowMessage(QStringLiteral("Seleccione un registro del grid"));
        return;
    }
    // Element 0 of the reply has no grid row, so row 0 is element 1 and row 2 is element 3.
    CDConfiguracionTicket::GenerarTicketReimpresion(clPedidoReimpresion_, fila + 1);
    // Closes through the cancel action, which also gives the page its keys back.
    spdbtnCancelarModalObtenerVentaWebClick();
}
