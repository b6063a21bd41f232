/*
 * Turns the ticket memo into a picture, saves it beside the local database and passes it to the
 * hooks that display it. MemoToBitmap runs the two halves in order, since the second hook shows
 * the file that the first half writes.
 */
#include "printing/VistaPreviaTicket.h"

#include "core/database/BaseDatosLocal.h"
#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "printing/MemoFormato.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <stdexcept>

namespace {

void MostrarExcepcion(const std::exception& e)
{
    ShowMessage("Excepción: " + MensajeDe(e));
}

void GuardarVistaPrevia(const TMemoFormato& pMemo)
{
    const QImage imagen = RenderizarVistaPrevia(pMemo);
    const QString ruta = RutaVistaPrevia();
    // A failed render or an empty ticket must not leave the previous ticket's picture behind.
    QFile::remove(ruta);
    // Shown before saving, so the work page gets the picture even if the file cannot be written; a
    // null image is passed on too.
    GanchosVistaPrevia().MostrarImagenTrabajo(imagen);
    if (imagen.isNull())
        return;
    if (!imagen.save(ruta, "PNG") || !HacerPrivado(ruta))
        throw std::runtime_error(("No se pudo guardar " + ruta).toStdString());
}

}

TGanchosVistaPrevia& GanchosVistaPrevia()
{
    // The hooks start as functions that do nothing, because calling an empty std::function would
    // throw.
    static TGanchosVistaPrevia ganchos { [](const QImage&) {}, [](int) {} };
    return ganchos;
}

QImage RenderizarVistaPrevia(const TMemoFormato& pMemo)
{
    // The height follows the memo's line count, not the wrapped text: 20 lines give an image of
    // 180 by 300.
    const int alto = pMemo.Count() * AltoLineaVistaPrevia;
    if (alto == 0)
        return QImage();
    QImage imagen(AnchoVistaPrevia, alto, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    pintor.setPen(QPen(Qt::black, 1));
    pintor.setBrush(Qt::black);
    QFont fuente(QStringLiteral("Courier New"));
    // A size in pixels keeps the text independent of the screen's resolution.
    fuente.setPixelSize(9);
    pintor.setFont(fuente);
    pintor.drawText(
        QRect(0, 0, AnchoVistaPrevia, alto), Qt::AlignCenter | Qt::TextWordWrap, pMemo.Text());
    return imagen;
}

QString RutaVistaPrevia()
{
    return QFileInfo(RutaArchivoBD()).dir().filePath(QStringLiteral("Formato.png"));
}

void MemoToBitmap(const TMemoFormato& pMemo)
{
    try {
        GuardarVistaPrevia(pMemo);
    } catch (const std::exception& e) {
        MostrarExcepcion(e);
    }
    try {
        GanchosVistaPrevia().MostrarFormatoTicket(pMemo.Count());
    } catch (const std::exception& e) {
        MostrarExcepcion(e);
    }
}
