/*
 * Turns the configured scale address into the connection data of a reading. ConexionBascula splits
 * the text, checks the port and fills the connection; a failure at either step comes back as
 * nullopt, without a message or exception. CertificadoBascula separately resolves the certificate
 * path that callers pass in.
 */
#include "printing/DireccionBascula.h"

#include "core/Configuracion.h"
#include "platform/rtl/CarpetaPrograma.h"

#include <QDir>

namespace {

const QString Protocolo = QStringLiteral("https://");

}

std::optional<TDireccionBascula> SepararDireccionBascula(const QString& url)
{
    if (url.isEmpty() || !url.contains(Protocolo))
        return std::nullopt;
    const QString resto = QString(url).remove(Protocolo);
    const qsizetype dosPuntos = resto.indexOf(u':');
    if (dosPuntos < 0)
        return std::nullopt;
    // The tail starts at the colon itself, and removing every colon drops it: "a:80:1" gives host
    // "a" and port "801". Text after the port stays in it, so "a:80/x" is split here but refused
    // by PuertoBascula.
    return TDireccionBascula { resto.left(dosPuntos), resto.mid(dosPuntos).remove(u':') };
}

std::optional<int> PuertoBascula(const QString& texto)
{
    bool numero = false;
    const int puerto = texto.toInt(&numero);
    if (!numero || puerto < 1 || puerto > 65535)
        return std::nullopt;
    return puerto;
}

std::optional<ConexionRest> ConexionBascula(const QString& url, const QString& certificado)
{
    const std::optional<TDireccionBascula> direccion = SepararDireccionBascula(url);
    // An unusable address also leaves this empty, so the one check below covers both failures and
    // makes both dereferences valid.
    const std::optional<int> puerto
        = direccion ? PuertoBascula(direccion->Puerto) : std::optional<int>();
    if (!puerto)
        return std::nullopt;
    ConexionRest conexion;
    conexion.protocolo = QStringLiteral("https");
    conexion.host = direccion->Host;
    conexion.puerto = *puerto;
    conexion.certificado = certificado;
    return conexion;
}

QString CertificadoBascula()
{
    const QString archivo = LeerValorConfiguracion("CertificadoBascula");
    // An absolute name is returned unchanged. The empty test matters because resolving an empty
    // name would give the program folder itself.
    return archivo.isEmpty() ? QString() : QDir(CarpetaPrograma()).absoluteFilePath(archivo);
}
