/*
 * Turns a manager key into its stored form and opens and closes manager mode. The visible effects
 * come from callbacks installed by the owner of the frame, and one that is not set is skipped.
 */
#include "core/manager/ModoGerente.h"

#include <QCryptographicHash>

QString CifrarTexto(const QString& CadenaACifrar)
{
    const QByteArray sha1
        = QCryptographicHash::hash(CadenaACifrar.toUtf8(), QCryptographicHash::Sha1);
    // The second hash takes the 20 raw bytes of the first, not its hexadecimal text, which would
    // give a different stored form.
    return QString::fromLatin1(
        QCryptographicHash::hash(sha1, QCryptographicHash::Sha256).toBase64());
}

void TModoGerente::Entrar()
{
    activo_ = true;
    if (Marco)
        Marco(true);
}

void TModoGerente::Salir(const std::function<void()>* Cierre, bool ConservarPantalla)
{
    // A Cierre that is passed but holds no function does not fall back to CerrarPantallas; no
    // close steps run then.
    const std::function<void()>& cierre = Cierre ? *Cierre : CerrarPantallas;
    if (cierre)
        cierre();
    if (Marco)
        Marco(false);
    if (!ConservarPantalla)
        codigo_ = 0;
    activo_ = false;
}
