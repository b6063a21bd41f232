#include "platform/zip/ArchivoZip.h"

#include "platform/rtl/ArchivosPrivados.h"

#include <QFile>

#include <zip.h>

namespace {

[[noreturn]] void Fallar(const QString& ruta, const char* detalle)
{
    throw EZipError(ruta + QStringLiteral(": ") + QString::fromUtf8(detalle));
}

zip_t* Abrir(const QString& ruta, int flags)
{
    int error = 0;
    zip_t* archivo = zip_open(QFile::encodeName(ruta).constData(), flags, &error);
    if (!archivo) {
        zip_error_t detalle;
        zip_error_init_with_code(&detalle, error);
        const QString texto = QString::fromUtf8(zip_error_strerror(&detalle));
        zip_error_fini(&detalle);
        throw EZipError(ruta + QStringLiteral(": ") + texto);
    }
    return archivo;
}

void Agregar(zip_t* archivo, const QString& ruta, const TEntradaZip& entrada)
{
    if (!QFile::exists(entrada.Ruta))
        Fallar(entrada.Ruta, "no existe");
    zip_source_t* fuente
        = zip_source_file(archivo, QFile::encodeName(entrada.Ruta).constData(), 0, -1);
    if (!fuente)
        Fallar(ruta, zip_strerror(archivo));
    const zip_int64_t indice
        = zip_file_add(archivo, entrada.Nombre.toUtf8().constData(), fuente, ZIP_FL_ENC_UTF_8);
    if (indice < 0) {
        zip_source_free(fuente);
        Fallar(ruta, zip_strerror(archivo));
    }
    if (zip_set_file_compression(archivo, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0) != 0)
        Fallar(ruta, zip_strerror(archivo));
}

}

void CrearZip(const QString& ruta, const QList<TEntradaZip>& entradas)
{
    zip_t* archivo = Abrir(ruta, ZIP_CREATE | ZIP_EXCL);
    try {
        for (const TEntradaZip& entrada : entradas)
            Agregar(archivo, ruta, entrada);
    } catch (...) {
        zip_discard(archivo);
        throw;
    }
    if (zip_close(archivo) != 0) {
        const QString detalle = QString::fromUtf8(zip_strerror(archivo));
        zip_discard(archivo);
        QFile::remove(ruta);
        throw EZipError(ruta + QStringLiteral(": ") + detalle);
    }
    HacerPrivado(ruta);
}

QMap<QString, QByteArray> LeerZip(const QString& ruta)
{
    zip_t* archivo = Abrir(ruta, ZIP_RDONLY);
    QMap<QString, QByteArray> contenido;
    const zip_int64_t total = zip_get_num_entries(archivo, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        zip_stat_t estado;
        zip_file_t* entrada = zip_fopen_index(archivo, zip_uint64_t(i), 0);
        if (!entrada || zip_stat_index(archivo, zip_uint64_t(i), 0, &estado) != 0) {
            if (entrada)
                zip_fclose(entrada);
            const QString detalle = QString::fromUtf8(zip_strerror(archivo));
            zip_discard(archivo);
            throw EZipError(ruta + QStringLiteral(": ") + detalle);
        }
        QByteArray datos(qsizetype(estado.size), Qt::Uninitialized);
        const zip_int64_t leidos = zip_fread(entrada, datos.data(), estado.size);
        zip_fclose(entrada);
        if (leidos != zip_int64_t(estado.size)) {
            zip_discard(archivo);
            Fallar(ruta, "lectura incompleta");
        }
        contenido.insert(QString::fromUtf8(estado.name), datos);
    }
    zip_discard(archivo);
    return contenido;
}
