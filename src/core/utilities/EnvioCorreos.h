#pragma once

#include "platform/net/CorreoSmtp.h"
#include "services/DatosEnvioCorreos.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// Mailing the logs or a copy of the local database to support: the files, the archive, the
// sending account asked from the mail engine and the send. No widget is read here.
namespace EnvioCorreos {

// BanderaEnvioCorreo: what is being sent.
enum TTipoEnvio { BaseDatos = 0, Logs = 1 };

// Today's archive of that kind in the program folder: "LOGS_" or "BD_" + DDMMYYYY + ".zip".
QString RutaArchivoZip(TTipoEnvio tipo, const QDate& fecha = QDate::currentDate());
// "TovanelDesconectado1.s3db" in the database folder.
QString RutaCopiaBD();

// Whether there is something to send: a log file for the logs, the database file for the copy.
bool HayArchivos(TTipoEnvio tipo);
// The texts shown when there is not.
QString TextoSinArchivos(TTipoEnvio tipo);

// Deletes today's archives and the database copy, those that exist.
void EliminarArchivosEnvio();

// The active sign-ins of other users that must end before sending; `seguir` is false when the
// notice must be shown with `usuarios` ("USUARIO En Caja: CAJA").
struct TUsuariosActivos {
    bool seguir = true;
    QStringList usuarios;
};
TUsuariosActivos UsuariosActivos(const QString& usuarioSesion);

// Asks the mail engine for the sending account of the account key. A failed call throws; an
// answer without the account gives none.
std::optional<TDatosEnvioCorreos> ConsultarCuenta(const QString& licencia);

// Makes today's archive of that kind afresh (the logs that exist, or a consistent encrypted
// copy of the database with its passwords and keys emptied) and returns its path. Throws on
// failure, leaving no partial archive.
QString PrepararArchivo(TTipoEnvio tipo);

// The account's encryption flag: empty reads as false, any other text must be a Boolean text
// ("-1", "0", "True", "False", a number); throws EConvertError otherwise.
bool UsaSSL(const TDatosEnvioCorreos& datos);

// The texts of the mail modal that decide whether "Enviar" is allowed.
struct TTextosEnvio {
    QString Servidor;
    QString Puerto;
    QString Remitente;
    QString RemitenteUsuario;
    QString Clave;
    QString Destinatario;
};
bool PuedeEnviar(const TTextosEnvio& textos);

// The message of a send: subject by the modal's title, the date in its body, the archive of
// that title's kind attached when it exists.
TCorreo Correo(const QString& titulo, const QString& remitente, const QString& destinatario,
    const QDate& fecha = QDate::currentDate());

}
