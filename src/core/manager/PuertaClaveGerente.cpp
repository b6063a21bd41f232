/*
 * Keeps the count of wrong manager keys across restarts in a file of the program folder. A single
 * TPuerta holds the count for the whole process, and PuertaCargada gives access to it. Callers ask
 * EsperaClaveGerente first, compare the key themselves only when it returns an empty text, and
 * then report to RegistrarClaveGerente, which updates and saves the count.
 */
#include "core/manager/PuertaClaveGerente.h"

#include "core/Logs.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/manager/EsperaClaveGerente.h"
#include "platform/rtl/ArchivosPrivados.h"
#include "platform/rtl/CarpetaPrograma.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <limits>

namespace {

struct TPuerta {
    TEsperaClaveGerente espera;
    QString carpeta; // the program folder the count belongs to
    bool cargada = false;
};

TPuerta& Puerta()
{
    static TPuerta puerta;
    return puerta;
}

QString RutaArchivo(const QString& carpeta)
{
    return QDir(carpeta).filePath(QString::fromLatin1(ArchivoEsperaClaveGerente));
}

// A whole number of the file; one beyond the range counts as the largest (or smallest) one, so
// that a huge count keeps the wait instead of reading as none.
qint64 Numero(const QByteArray& texto)
{
    bool ok = false;
    const qint64 numero = texto.toLongLong(&ok);
    if (ok)
        return numero;
    // toLongLong fails both for text that is no number and for a number out of range; the pattern
    // tells the two apart, and only the first reads as 0.
    static const QRegularExpression entero(QStringLiteral("^[+-]?\\d+$"));
    if (!entero.match(QString::fromLatin1(texto)).hasMatch())
        return 0;
    // Restaurar clamps either extreme: the smallest number becomes 0, the largest the longest wait
    // or the highest count.
    return texto.startsWith('-') ? std::numeric_limits<qint64>::min()
                                 : std::numeric_limits<qint64>::max();
}

// "<wrong keys in a row> <milliseconds still to wait>"; a missing or unreadable file is no count.
void Leer(TPuerta& puerta)
{
    // Reset before the file is tried, so that the early returns below do not keep the count of a
    // previous folder.
    puerta.espera = TEsperaClaveGerente();
    QFile archivo(RutaArchivo(puerta.carpeta));
    if (!archivo.open(QIODevice::ReadOnly))
        return;
    // simplified turns runs of blanks and line ends into single spaces, so "6  60000" with a final
    // line break still splits into two parts.
    const QList<QByteArray> partes = archivo.readAll().simplified().split(' ');
    if (partes.size() != 2)
        return;
    // "6 60000" restores six failures and a wait of one minute counted from now.
    puerta.espera.Restaurar(Numero(partes[0]), Numero(partes[1]), MilisegundosMonotonos());
}

void Guardar(const TPuerta& puerta)
{
    const QString ruta = RutaArchivo(puerta.carpeta);
    if (puerta.espera.FallosSeguidos() == 0) {
        // No file stands for a count of 0, which is how Leer takes it.
        QFile::remove(ruta);
        return;
    }
    // QSaveFile writes to a temporary file and replaces the old one on commit, so an interrupted
    // write leaves the previous count in place.
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly)) {
        EscribirLogExcepciones(
            QStringLiteral("No se pudo guardar la cuenta de claves gerente incorrectas"));
        return;
    }
    // Saves the time left and not the moment the wait ends, because a monotonic clock value means
    // nothing after a restart. Time spent with the program closed therefore does not shorten the
    // wait.
    archivo.write(QByteArray::number(puerta.espera.FallosSeguidos()) + ' '
        + QByteArray::number(puerta.espera.MilisegundosRestantes(MilisegundosMonotonos())));
    archivo.commit();
    // Repeated on each save, as the commit puts a new file in place of the old one.
    HacerPrivado(ruta);
}

// The count of the current program folder, read on first use.
TPuerta& PuertaCargada()
{
    TPuerta& puerta = Puerta();
    // The folder is compared on each access, so a change of program folder loads that folder's own
    // count.
    if (!puerta.cargada || puerta.carpeta != CarpetaPrograma()) {
        puerta.carpeta = CarpetaPrograma();
        puerta.cargada = true;
        Leer(puerta);
    }
    return puerta;
}

}

void CargarPuertaClaveGerente()
{
    // Clearing the flag makes the next line read the file again even when the folder is the same;
    // the count in memory is replaced.
    Puerta().cargada = false;
    PuertaCargada();
}

QString EsperaClaveGerente()
{
    const qint64 segundos = PuertaCargada().espera.SegundosRestantes(MilisegundosMonotonos());
    return segundos > 0 ? TEsperaClaveGerente::TextoEspera(segundos) : QString();
}

void RegistrarClaveGerente(bool Valida, const QString& Lugar, const QString& Gerente)
{
    TPuerta& puerta = PuertaCargada();
    if (Valida) {
        // With no failures there is nothing to clear, so a valid key normally causes no file
        // access here.
        if (puerta.espera.FallosSeguidos() == 0)
            return;
        puerta.espera.RegistrarAcierto();
    } else {
        puerta.espera.RegistrarFallo(MilisegundosMonotonos());
        EscribirLogOperaciones(QStringLiteral("Clave gerente incorrecta. Usuario: ")
            + UsuarioActual() + QStringLiteral(", gerente: ") + Gerente
            + QStringLiteral(", pantalla: ") + Lugar + QStringLiteral(", hora: ")
            + DateTimeToTexto(Ahora()));
    }
    Guardar(puerta);
}
