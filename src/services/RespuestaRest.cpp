/*
 * Turns the body of a scale-server answer into its value, throwing EServidorRest for whatever does
 * not fit. LeerPesoRest adds the checks of a weight to those of LeerResultadoRest.
 */
#include "services/RespuestaRest.h"

#include "services/UServerClasses.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

QJsonValue LeerResultadoRest(const QByteArray& cuerpo)
{
    if (cuerpo.size() > MaximoRespuestaRest)
        throw EServidorRest(
            QStringLiteral("La respuesta del servidor excede %1 bytes").arg(MaximoRespuestaRest));
    // Malformed JSON, another root type or a missing "result" all end as an empty array, so one
    // size check refuses them. {"result":[2.5]} gives 2.5; two elements are refused as well.
    const QJsonArray resultado
        = QJsonDocument::fromJson(cuerpo).object().value(u"result").toArray();
    if (resultado.size() != 1)
        throw EServidorRest(QStringLiteral("La respuesta del servidor no trae resultado: %1")
                                .arg(QString::fromUtf8(cuerpo.left(200))));
    return resultado.first();
}

double LeerPesoRest(const QByteArray& cuerpo)
{
    const QJsonValue peso = LeerResultadoRest(cuerpo);
    if (!peso.isDouble())
        throw EServidorRest(QStringLiteral("El peso del servidor no es un número"));
    const double valor = peso.toDouble();
    if (!std::isfinite(valor) || valor < 0)
        throw EServidorRest(QStringLiteral("El peso del servidor no es válido: %1").arg(valor));
    return valor;
}
