/*
 * Draws the blank picture in memory and encodes it as PNG again on each call.
 */
#include "sales/FotoVenta.h"

#include <QBuffer>
#include <QImage>

QByteArray FotoSinFoto()
{
    QImage imagen(43, 47, QImage::Format_ARGB32);
    imagen.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagen.save(&buffer, "PNG");
    return bytes;
}
