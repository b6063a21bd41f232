/*
 * Prepares what is needed to mail the logs or a copy of the local database: the file paths, the
 * archive, the sending account and the message. PrepararArchivo writes the archive under a name
 * made from the kind and the day, and Correo finds it again by rebuilding that name, so both must
 * work with the same date. UsuariosActivos and PuedeEnviar answer whether a send may go ahead, and
 * EliminarArchivosEnvio clears the files made for it.
 */
#include "core/utilities/EnvioCorreos.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/EsquemaLocal.h"
#include "platform/db/Consulta.h"
#include "platform/db/sqlcipher/CopiaCifrada.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"
#include "platform/zip/ArchivoZip.h"
#include "services/MotorEnvioCorreoBrivalaSW.h"

#include <QFile>
#include <QFileInfo>

namespace EnvioCorreos {

namespace {

    constexpr int IdSistema = 3;
    const QString TituloBD = QStringLiteral("Enviar BD");

    const char* const ArchivosLog[] = { ArchivoLogExcepciones, ArchivoLogOperaciones };

}

QString RutaArchivoZip(TTipoEnvio tipo, const QDate& fecha)
{
    const QString prefijo = tipo == Logs ? QStringLiteral("LOGS_") : QStringLiteral("BD_");
    return RutaEnCarpetaPrograma(prefijo + fecha.toString(QStringLiteral("ddMMyyyy")) + ".zip");
}

QString RutaCopiaBD()
{
    QString ruta = RutaArchivoBD();
    // Takes the five characters of ".s3db" off the end without looking at them, so the database
    // path must end in that extension. "X.s3db" becomes "X1.s3db" in the same folder.
    ruta.chop(int(qstrlen(".s3db")));
    return ruta + QStringLiteral("1.s3db");
}

bool HayArchivos(TTipoEnvio tipo)
{
    if (tipo == BaseDatos)
        return QFile::exists(RutaArchivoBD());
    // One existing log is enough, since PrepararArchivo packs just the logs it finds.
    for (const char* log : ArchivosLog)
        if (QFile::exists(RutaEnCarpetaPrograma(QLatin1String(log))))
            return true;
    return false;
}

QString TextoSinArchivos(TTipoEnvio tipo)
{
    return tipo == Logs ? QStringLiteral("No hay archivos para enviar")
                        : QStringLiteral("Archivo de base de datos no encontrado");
}

void EliminarArchivosEnvio()
{
    for (const QString& ruta : { RutaArchivoZip(Logs), RutaArchivoZip(BaseDatos), RutaCopiaBD() })
        QFile::remove(ruta);
}

TUsuariosActivos UsuariosActivos(const QString& usuarioSesion)
{
    TConsulta consulta(DatosBrivalaVR(),
        QStringLiteral("SELECT Usuario, NumeroCaja FROM IdsConfiguracion WHERE Activo = 1"));
    consulta.Open();
    TUsuariosActivos activos;
    // With one active row or none there is nobody to wait for, and the default seguir of true
    // stands. From two rows on it is false, whatever names the loop gathers.
    if (consulta.RecordCount() <= 1)
        return activos;
    activos.seguir = false;
    const QString propio = usuarioSesion.toLower().trimmed();
    for (; !consulta.Eof(); consulta.Next()) {
        const QString usuario = consulta.FieldByName("Usuario").AsString().trimmed();
        if (usuario != propio)
            activos.usuarios.append(usuario.toUpper() + QStringLiteral(" En Caja: ")
                + consulta.FieldByName("NumeroCaja").AsString().trimmed().toUpper());
    }
    return activos;
}

std::optional<TDatosEnvioCorreos> ConsultarCuenta(const QString& licencia)
{
    return LeerDatosEnvioCorreos(
        MotorEnvioCorreoBrivalaSW::GetService1Soap().ObtenerConfiguracionCuentaEnvioPorNickName(
            licencia, IdSistema));
}

QString PrepararArchivo(TTipoEnvio tipo)
{
    // Clears the day's leftovers first, so neither an old archive nor an old database copy can end
    // up in this send.
    EliminarArchivosEnvio();
    const QString zip = RutaArchivoZip(tipo);
    QList<TEntradaZip> entradas;
    if (tipo == BaseDatos) {
        TParametrosSQLite origen = ParametrosDatosBrivalaVR();
        origen.Database = RutaArchivoBD();
        QList<TColumnaVaciada> secretas;
        // The secret columns come from the local schema's list, so a new column with a password or
        // key must be added there to be emptied in the copy.
        for (const TColumnaSecreta& c : ColumnasSecretas())
            secretas.append({ QLatin1String(c.Tabla), QLatin1String(c.Columna) });
        CopiarBaseDatos(origen, RutaCopiaBD(), secretas);
        // The archive takes the copy, not the live database file. The copy stays on disk after
        // zipping until EliminarArchivosEnvio runs.
        entradas.append({ QFileInfo(RutaCopiaBD()).fileName(), RutaCopiaBD() });
    } else {
        for (const char* log : ArchivosLog)
            if (QFile::exists(RutaEnCarpetaPrograma(QLatin1String(log))))
                entradas.append({ QLatin1String(log), RutaEnCarpetaPrograma(QLatin1String(log)) });
    }
    CrearZip(zip, entradas);
    return zip;
}

bool UsaSSL(const TDatosEnvioCorreos& datos)
{
    const QString texto = datos.UsaSSL.trimmed();
    return !texto.isEmpty() && StrToBool(texto);
}

bool PuedeEnviar(const TTextosEnvio& t)
{
    // A light check of the recipient's form, not of a valid address: "@." has both signs but fails
    // on its length of 2, while "a@." passes.
    return !t.Servidor.isEmpty() && !t.Puerto.isEmpty() && !t.Remitente.isEmpty()
        && t.Destinatario.contains(u'@') && t.Destinatario.contains(u'.')
        && t.Destinatario.size() >= 3 && !t.RemitenteUsuario.isEmpty() && !t.Clave.isEmpty();
}

TCorreo Correo(const QString& titulo, const QString& remitente, const QString& destinatario,
    const QDate& fecha)
{
    TCorreo correo;
    correo.Remitente = remitente;
    correo.Destinatario = destinatario;
    correo.Asunto = titulo == TituloBD ? QStringLiteral("BD")
                                       : QStringLiteral("Logs de Operaciones y Excepciones");
    correo.Cuerpo
        = QStringLiteral("Fecha de envío: ") + fecha.toString(QStringLiteral("dd/MM/yyyy"));
    // The title alone picks the kind, and any title other than "Enviar BD" means the logs. If no
    // archive exists for that date, the message is still built, without an attachment.
    const QString adjunto = RutaArchivoZip(titulo == TituloBD ? BaseDatos : Logs, fecha);
    if (QFile::exists(adjunto))
        correo.Adjunto = adjunto;
    return correo;
}

}
