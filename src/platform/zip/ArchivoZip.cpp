/*
 * Writes and reads whole zip archives through the libzip functions that LibZip() loads, turning
 * failures into EZipError. An archive handle is open from Abrir until close or discard, and the
 * paths that leave in between discard it first. Error texts belong to the handle, so they are
 * copied before it goes.
 */
#include "platform/zip/ArchivoZip.h"

#include "platform/rtl/ArchivosPrivados.h"
#include "platform/zip/LibZip.h"

#include <QFile>

namespace {

[[noreturn]] void Fallar(const QString& ruta, const char* detalle)
{
    throw EZipError(ruta + QStringLiteral(": ") + QString::fromUtf8(detalle));
}

zip_t* Abrir(const QString& ruta, int flags)
{
    int error = 0;
    // When open fails there is no handle to ask for the message, only a code, so a temporary
    // zip_error_t turns it into text.
    zip_t* archivo = LibZip().open(QFile::encodeName(ruta).constData(), flags, &error);
    if (!archivo) {
        zip_error_t detalle;
        LibZip().error_init_with_code(&detalle, error);
        const QString texto = QString::fromUtf8(LibZip().error_strerror(&detalle));
        LibZip().error_fini(&detalle);
        throw EZipError(ruta + QStringLiteral(": ") + texto);
    }
    return archivo;
}

void Agregar(zip_t* archivo, const QString& ruta, const TEntradaZip& entrada)
{
    if (!QFile::exists(entrada.Ruta))
        Fallar(entrada.Ruta, "no existe");
    // From offset 0 to the end of the file (-1). libzip reads the contents when the archive is
    // closed, so the file must stay in place until then.
    zip_source_t* fuente
        = LibZip().source_file(archivo, QFile::encodeName(entrada.Ruta).constData(), 0, -1);
    if (!fuente)
        Fallar(ruta, LibZip().strerror(archivo));
    const zip_int64_t indice
        = LibZip().file_add(archivo, entrada.Nombre.toUtf8().constData(), fuente, ZIP_FL_ENC_UTF_8);
    // Once added, the source belongs to the archive; when the add fails it is still ours to free.
    if (indice < 0) {
        LibZip().source_free(fuente);
        Fallar(ruta, LibZip().strerror(archivo));
    }
    if (LibZip().set_file_compression(archivo, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0) != 0)
        Fallar(ruta, LibZip().strerror(archivo));
}

}

void CrearZip(const QString& ruta, const QList<TEntradaZip>& entradas)
{
    // ZIP_EXCL makes an existing file an error, so the removal further down does not hit an
    // archive that was there before.
    zip_t* archivo = Abrir(ruta, ZIP_CREATE | ZIP_EXCL);
    try {
        for (const TEntradaZip& entrada : entradas)
            Agregar(archivo, ruta, entrada);
    } catch (...) {
        LibZip().discard(archivo);
        throw;
    }
    // The archive is written here. A failed close leaves the handle open, so it still has to be
    // discarded.
    if (LibZip().close(archivo) != 0) {
        const QString detalle = QString::fromUtf8(LibZip().strerror(archivo));
        LibZip().discard(archivo);
        QFile::remove(ruta);
        throw EZipError(ruta + QStringLiteral(": ") + detalle);
    }
    HacerPrivado(ruta);
}

QMap<QString, QByteArray> LeerZip(const QString& ruta)
{
    zip_t* archivo = Abrir(ruta, ZIP_RDONLY);
    QMap<QString, QByteArray> contenido;
    const zip_int64_t total = LibZip().get_num_entries(archivo, 0);
    for (zip_int64_t i = 0; i < total; ++i) {
        zip_stat_t estado;
        zip_file_t* entrada = LibZip().fopen_index(archivo, zip_uint64_t(i), 0);
        if (!entrada || LibZip().stat_index(archivo, zip_uint64_t(i), 0, &estado) != 0) {
            if (entrada)
                LibZip().fclose(entrada);
            const QString detalle = QString::fromUtf8(LibZip().strerror(archivo));
            LibZip().discard(archivo);
            throw EZipError(ruta + QStringLiteral(": ") + detalle);
        }
        QByteArray datos(qsizetype(estado.size), Qt::Uninitialized);
        const zip_int64_t leidos = LibZip().fread(entrada, datos.data(), estado.size);
        LibZip().fclose(entrada);
        // A read error gives -1, which also differs from the size; an empty file gives 0 and
        // passes.
        if (leidos != zip_int64_t(estado.size)) {
            LibZip().discard(archivo);
            Fallar(ruta, "lectura incompleta");
        }
        // If two entries share a name, the later one replaces the earlier.
        contenido.insert(QString::fromUtf8(estado.name), datos);
    }
    // Nothing was changed, so discard simply closes the archive.
    LibZip().discard(archivo);
    return contenido;
}
