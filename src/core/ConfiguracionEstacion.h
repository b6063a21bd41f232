#pragma once

#include <QSet>
#include <QString>

class TIniFile;

// The station's configuration file "Configuracion.ini" beside the program, section
// "Configuracion".
inline constexpr const char* ArchivoConfiguracion = "Configuracion.ini";
inline constexpr const char* SeccionConfiguracion = "Configuracion";

// How dates are written on screen.
inline constexpr const char* FormatoFecha = "dd/mm/yyyy";

// The station's configuration: the database engine and its place, the service addresses, the
// update's download address and the printing methods of the signed-in user. Loaded from
// "Configuracion.ini" at start and changed only through its named methods: the database
// connection, an offered or refused update and the settings page's printing methods.
class TConfiguracionEstacion {
public:
    int MotorBaseDatos() const { return motor_; } // 1 local SQLite file, 2 SQL Server
    const QString& MSSQLUsuarioActual() const { return usuarioSql_; }
    const QString& MSSQLClaveActual() const { return claveSql_; }
    const QString& MSSQLServidorActual() const { return servidorSql_; }
    const QString& UrlServicios() const { return urlServicios_; }
    const QString& UrlServiciosIdentidad() const { return urlIdentidad_; }
    const QString& UrlServiciosCorreo() const { return urlCorreo_; }
    QString IdDispositivo() const { return QStringLiteral("WINDOWS"); }
    const QString& RutaBaseDatos() const { return rutaBD_; }
    bool ArchivoBDExiste() const { return archivoBDExiste_; }
    const QString& UrlDescargaActualizacion() const { return urlDescarga_; }
    bool ImprimeTicket() const { return imprimeTicket_; }
    bool ImprimeRemision() const { return imprimeRemision_; }

    // The engine ("MotorBD": empty or other than 2 is the local file) and, for SQL Server, its
    // credentials from the file's section, all at once. An engine that is not a number throws and
    // leaves neither engine (0) and no credentials.
    void CargarConexion(const TIniFile& ini);
    // The three service base addresses ("WSDL", "WSDLIdentidades", "WSDLEnvioCorreos").
    void CargarServicios(const TIniFile& ini);
    // The local database's folder ("RUTABD") and whether its file was there when chosen.
    void BaseDatosElegida(const QString& Ruta, bool Existe);
    void ActualizacionOfrecida(const QString& Url);
    // True the first time this run meets the refused download address `Url`, which is then
    // remembered: the refusal is told once per start, not at every showing of the sign-in.
    bool DescargaRechazadaPorAvisar(const QString& Url);
    // Adds the printing methods read for the user; never clears one.
    void SumarMetodosImpresion(bool Ticket, bool Remision);
    // No printing method until the user's are read again.
    void OlvidarMetodosImpresion();

private:
    int motor_ = 0;
    QString usuarioSql_;
    QString claveSql_;
    QString servidorSql_;
    QString urlServicios_;
    QString urlIdentidad_;
    QString urlCorreo_;
    QString rutaBD_;
    bool archivoBDExiste_ = false;
    QString urlDescarga_;
    QSet<QString> descargasRechazadas_;
    bool imprimeTicket_ = false;
    bool imprimeRemision_ = false;
};

// The program's one station configuration, for reading.
const TConfiguracionEstacion& Estacion();
// The same, for the units that load or change it through its named methods.
TConfiguracionEstacion& CambiarEstacion();
