/*
 * Reads the station's configuration file and hands its values to the parts that use them: the
 * station state, the SOAP base addresses and reply limit, the internet check and the mail
 * certificate. Each function opens the file anew, so a value written through
 * EscribirValorConfiguracion is seen by the next read.
 */
#include "core/Configuracion.h"

#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/settings/GanchosConfiguracion.h"
#include "platform/ini/IniFile.h"
#include "platform/net/CorreoSmtp.h"
#include "platform/net/Internet.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/soap/Ajustes.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

#include <QDir>

#include <algorithm>

namespace {

QString Leer(const TIniFile& ini, const char* clave)
{
    return Trim(ini.LeerTexto(SeccionConfiguracion, clave));
}

}

QString RutaArchivoConfiguracion()
{
    return RutaEnCarpetaPrograma(ArchivoConfiguracion);
}

void ObtenerParametrosConexion()
{
    const TIniFile ini(RutaArchivoConfiguracion());
    try {
        // Throws when the engine is not a number, leaving it at 0, which the handler below uses to
        // tell that case from a bad terminal or server number.
        CambiarEstacion().CargarConexion(ini);
        if (Estacion().MotorBaseDatos() != 2)
            return;
        // The results are dropped: the calls only check that both values are integers. A bad one
        // is logged without a message, since the engine is already 2 by then.
        StrToInt(Leer(ini, "Terminal"));
        StrToInt(Leer(ini, "Servidor"));
    } catch (const std::exception& e) {
        const QString mensaje
            = "Error al obtener parámetros de conexión SQL Server motivo: " + MensajeDe(e);
        EscribirLogExcepciones(mensaje);
        // A bad engine value leaves no database to open: the user must know why.
        if (Estacion().MotorBaseDatos() == 0)
            ShowMessage("El archivo de configuración " + QString(ArchivoConfiguracion)
                + " no es válido (MotorBD): " + MensajeDe(e));
    }
}

void ObtenerUrlServiciosWeb()
{
    // The station must be loaded first, because the three addresses below and the settings page
    // all read from it.
    CambiarEstacion().CargarServicios(TIniFile(RutaArchivoConfiguracion()));
    const TConfiguracionEstacion& estacion = Estacion();
    soap::EstablecerDireccionBase(soap::Base::WSDL, estacion.UrlServicios());
    soap::EstablecerDireccionBase(soap::Base::WSDLIdentidades, estacion.UrlServiciosIdentidad());
    soap::EstablecerDireccionBase(soap::Base::WSDLEnvioCorreos, estacion.UrlServiciosCorreo());
    EjecutarEnHiloPrincipal(
        [] { GanchosConfiguracion().MostrarUrlServicio(Estacion().UrlServicios()); });
}

void ObtenerDestinoInternet()
{
    const QString destino = Leer(TIniFile(RutaArchivoConfiguracion()), "HostInternet");
    // The last colon splits host from port, so "localhost:8080" gives "localhost" and 8080. A
    // missing colon (-1) or an empty host (0) keeps the current destination.
    const int separador = destino.lastIndexOf(':');
    if (separador <= 0)
        return;
    bool valido = false;
    const uint puerto = destino.mid(separador + 1).toUInt(&valido);
    if (valido && puerto > 0 && puerto <= 65535)
        EstablecerDestinoInternet(destino.left(separador), static_cast<quint16>(puerto));
}

void ObtenerAjustesConexiones()
{
    const TIniFile ini(RutaArchivoConfiguracion());
    const QString limite = Leer(ini, "LimiteRespuestaMB");
    bool valido = false;
    const qint64 megas = limite.toLongLong(&valido);
    // The shift by 20 turns bytes into MiB, the unit of the file's value.
    constexpr qint64 MegasMaximos = soap::LimiteRespuestaMaximo >> 20;
    if (!limite.isEmpty() && (!valido || megas <= 0))
        EscribirLogExcepciones("Valor no válido de LimiteRespuestaMB en "
            + QString(ArchivoConfiguracion) + ": " + limite);
    else if (valido && megas > MegasMaximos)
        EscribirLogExcepciones("LimiteRespuestaMB en " + QString(ArchivoConfiguracion) + " ("
            + limite + ") pasa del máximo; se usan " + QString::number(MegasMaximos));
    // Capping comes before the shift back to bytes, so a huge number cannot overflow: with a
    // maximum of 1024, 2000 becomes 1024 MiB, or 1073741824 bytes. Empty text fails the conversion
    // and takes the default without a log entry.
    soap::EstablecerLimiteRespuesta(valido && megas > 0 ? std::min(megas, MegasMaximos) << 20
                                                        : soap::LimiteRespuestaPredeterminado);
    const QString certificado = Leer(ini, "CertificadoCorreo");
    // The empty case is kept apart because absoluteFilePath would turn an empty name into the
    // program folder itself. An absolute path passes through unchanged.
    EstablecerCertificadoCorreo(
        certificado.isEmpty() ? QString() : QDir(CarpetaPrograma()).absoluteFilePath(certificado));
}

void LeerCredencialesServidor(const TIniFile& ini)
{
    const QString usuario = Trim(Leer(ini, "UsuarioServidor"));
    const QString clave = Trim(Leer(ini, "ClaveServidor"));
    Q_UNUSED(usuario);
    Q_UNUSED(clave);
}

QString LeerValorConfiguracion(const char* clave)
{
    return Leer(TIniFile(RutaArchivoConfiguracion()), clave);
}

void EscribirValorConfiguracion(const QString& clave, const QString& valor)
{
    TIniFile(RutaArchivoConfiguracion()).EscribirTexto(SeccionConfiguracion, clave, valor);
}
