/*
 * Keeps cancelled sales as notes of the station folder; reading them into a set makes a key noted
 * twice count once.
 */
#include "VentasCanceladasCaja.h"

#include "NotasEstacion.h"

namespace {

const QString Archivo = QStringLiteral("ventas-canceladas");

}

QSet<QString> VentasCanceladasEnCaja(const QString& Carpeta)
{
    const QStringList notas = LeerNotas(Carpeta, Archivo);
    return QSet<QString>(notas.cbegin(), notas.cend());
}

bool AnotarVentaCancelada(const QString& Carpeta, const QString& Clave)
{
    return Anotar(Carpeta, Archivo, Clave);
}
