/*
 * Keeps the one shared set of hooks, starting with harmless defaults callable without checks.
 */
#include "printing/GanchosImpresion.h"

TGanchosImpresion& GanchosImpresion()
{
    static TGanchosImpresion ganchos {
        [] { return QStringList(); },
        [] { return QString(); },
        [](const QStringList&) {},
        [](const QString&) {},
    };
    return ganchos;
}
