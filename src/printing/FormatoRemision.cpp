/*
 * Produces the delivery note of the last sale as a picture. GenerarFormatoRemision reads the sale,
 * fills the page layout and the report values from the same data, and then calls dibujaRemision,
 * which renders the layout, writes the PNG and shows it. An exception from any of these steps ends
 * in one handler that logs it and tells the user.
 */
#include "printing/FormatoRemision.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/unidadTovanel.h"
#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "printing/DatosRemision.h"
#include "printing/PaginaImprimirFormato.h"
#include "printing/PaginaRemision.h"
#include "screens/PaginaBusquedaArticulos.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <stdexcept>

namespace CDGenerales {

// The sale's own currency is passed to the words, so the reprint flag needs no currency switch.
void GenerarFormatoRemision(bool)
{
    TPaginaRemision* pagina = frmTovanel->templateRemision;
    // Cleared before anything can fail, so an error while reading the sale does not leave the
    // previous sale's values behind.
    ValoresReporteRemision = {};
    try {
        pagina->memDatosClientes->clear();
        pagina->LimpiaGridRemision();
        pagina->strgrdRemision->setRowCount(0);
        const TRemision remision = LeerRemision(IdUltimaVenta, Ahora());
        pagina->Llenar(remision);
        // Set before drawing: if the picture cannot be saved, these values already belong to the
        // new sale.
        ValoresReporteRemision = ValoresDeRemision(remision);
        dibujaRemision();
    } catch (const std::exception& e) {
        frmTovanel->tbitemBusquedaArticulos->TeclasRapidasHistorialVentas(true);
        EscribirLogExcepciones(NombreClase(e) + " Error : " + MensajeDe(e));
        ShowMessage(QStringLiteral("Ocurrió un error a generar el formato de remisión"));
    }
}

}

void dibujaRemision()
{
    const QImage imagen = frmTovanel->templateRemision->RenderizarRemision();
    QLabel* destino = frmTovanel->tbitemImprimirFormato->imgFormatoRemision;
    destino->clear();
    // The rendered image is shown first, so the label still holds the new note if saving throws
    // below.
    destino->setPixmap(QPixmap::fromImage(imagen));
    const QString ruta = RutaRemision();
    // The old picture goes first, so a save that fails to create the file does not leave another
    // sale's note under this path.
    QFile::remove(ruta);
    // HacerPrivado runs only after a successful save, and its failure counts as a failed save too.
    // GenerarFormatoRemision catches the exception.
    if (!imagen.save(ruta, "PNG") || !HacerPrivado(ruta))
        throw std::runtime_error(("No se pudo guardar " + ruta).toStdString());
    destino->setPixmap(QPixmap(ruta));
    // Handles pending events now, so the label can repaint before the caller continues; other
    // event handlers may therefore run inside this call.
    QCoreApplication::processEvents();
}
