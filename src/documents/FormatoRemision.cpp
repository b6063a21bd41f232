/*
 * Produces the delivery note of the last sale through the hooks the screens install.
 * GenerarFormatoRemision empties the layout, reads the sale, fills the layout and computes the
 * texts; dibujaRemision then turns that layout into a picture and a file, so it needs the layout
 * filled beforehand.
 */
#include "documents/FormatoRemision.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

TGanchosRemision& GanchosRemision()
{
    static TGanchosRemision ganchos;
    return ganchos;
}

namespace CDGenerales {

// The sale's own currency is passed to the words, so the reprint flag needs no currency switch.
TValoresReporteRemision GenerarFormatoRemision(bool)
{
    TValoresReporteRemision valores;
    try {
        GanchosRemision().VaciarLayout();
        const TRemision remision = LeerRemision(Sesion().IdUltimaVenta(), Ahora());
        GanchosRemision().LlenarLayout(remision);
        // Set before drawing, so a failed save still returns the amounts; an error while reading
        // the sale returns empty texts.
        valores = ValoresDeRemision(remision);
        dibujaRemision();
    } catch (const std::exception& e) {
        GanchosRemision().TeclasRapidasHistorialVentas(true);
        EscribirLogExcepciones(NombreClase(e) + " Error : " + MensajeDe(e));
        ShowMessage(QStringLiteral("Ocurrió un error a generar el formato de remisión"));
    }
    return valores;
}

}

QString RutaRemision()
{
    return QFileInfo(RutaArchivoBD()).dir().filePath(QStringLiteral("Remision.png"));
}

void dibujaRemision()
{
    const QImage imagen = GanchosRemision().DibujarLayout();
    GanchosRemision().MostrarRemision(QPixmap::fromImage(imagen));
    const QString ruta = RutaRemision();
    // Removed first, so that an earlier note is not taken for this one when the save fails.
    QFile::remove(ruta);
    // A null image, which the default hook gives, does not save and ends here too.
    if (!imagen.save(ruta, "PNG") || !HacerPrivado(ruta))
        throw std::runtime_error(("No se pudo guardar " + ruta).toStdString());
    GanchosRemision().MostrarRemision(QPixmap(ruta));
    QCoreApplication::processEvents();
}
