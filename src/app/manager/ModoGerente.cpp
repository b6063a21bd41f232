/*
 * Derives the stored form of a manager key by chaining two hashes.
 */
#include "app/manager/ModoGerente.h"

#include <QCryptographicHash>

QString CifrarTexto(const QString& CadenaACifrar)
{
    const QByteArray sha1
        = QCryptographicHash::hash(CadenaACifrar.toUtf8(), QCryptographicHash::Sha1);
    // The second hash takes the 20 raw bytes of the first, not their hex text; changing that would
    // stop stored keys from matching.
    return QString::fromLatin1(
        QCryptographicHash::hash(sha1, QCryptographicHash::Sha256).toBase64());
}
