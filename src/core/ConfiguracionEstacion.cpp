/*
 * Holds the station's settings in a single object, filled from the configuration file and changed
 * through named methods. Readers get it as const through Estacion, while the code that loads or
 * changes it goes through CambiarEstacion.
 */
#include "core/ConfiguracionEstacion.h"

#include "platform/ini/IniFile.h"
#include "platform/rtl/Texto.h"

namespace {

QString ValorEstacion(const TIniFile& ini, const char* clave)
{
    return Trim(ini.LeerTexto(SeccionConfiguracion, clave));
}

}

void TConfiguracionEstacion::CargarConexion(const TIniFile& ini)
{
    // A value that is not a number leaves neither engine, whatever an earlier reading chose.
    motor_ = 0;
    // Cleared before the engine is parsed, so that a throw below cannot leave credentials from an
    // earlier load.
    usuarioSql_.clear();
    claveSql_.clear();
    servidorSql_.clear();
    const QString motor = ValorEstacion(ini, "MotorBD");
    // Empty gives 1, "2" gives 2, and another number such as "7" falls back to 1 on the next line;
    // text such as "abc" throws here.
    const int elegido = motor.isEmpty() ? 1 : StrToInt(motor);
    motor_ = elegido == 2 ? 2 : 1;
    usuarioSql_ = motor_ == 2 ? ValorEstacion(ini, "MSSQLUsuario") : QString();
    claveSql_ = motor_ == 2 ? ValorEstacion(ini, "MSSQLClave") : QString();
    servidorSql_ = motor_ == 2 ? ValorEstacion(ini, "MSSQLServidor") : QString();
}

void TConfiguracionEstacion::CargarServicios(const TIniFile& ini)
{
    urlServicios_ = ValorEstacion(ini, "WSDL");
    urlIdentidad_ = ValorEstacion(ini, "WSDLIdentidades");
    urlCorreo_ = ValorEstacion(ini, "WSDLEnvioCorreos");
}

void TConfiguracionEstacion::BaseDatosElegida(const QString& Ruta, bool Existe)
{
    rutaBD_ = Ruta;
    archivoBDExiste_ = Existe;
}

void TConfiguracionEstacion::ActualizacionOfrecida(const QString& Url)
{
    urlDescarga_ = Url;
}

bool TConfiguracionEstacion::DescargaRechazadaPorAvisar(const QString& Url)
{
    if (descargasRechazadas_.contains(Url))
        return false;
    descargasRechazadas_.insert(Url);
    return true;
}

void TConfiguracionEstacion::SumarMetodosImpresion(bool Ticket, bool Remision)
{
    // Methods add up over several calls: ticket only, then remision only, leaves both on until
    // OlvidarMetodosImpresion runs.
    imprimeTicket_ = imprimeTicket_ || Ticket;
    imprimeRemision_ = imprimeRemision_ || Remision;
}

void TConfiguracionEstacion::OlvidarMetodosImpresion()
{
    imprimeTicket_ = false;
    imprimeRemision_ = false;
}

TConfiguracionEstacion& CambiarEstacion()
{
    // Created on the first call and shared by both accessors, so a change is visible at once
    // through Estacion.
    static TConfiguracionEstacion estacion;
    return estacion;
}

const TConfiguracionEstacion& Estacion()
{
    return CambiarEstacion();
}
