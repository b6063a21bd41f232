#pragma once

#include <QByteArray>
#include <QJsonValue>

// Reading of a scale-server answer, apart from the HTTP exchange so that any body can be tried
// on it. Every refusal throws EServidorRest (services/UServerClasses.h).

// Larger answers are refused unread: a method's answer is a few bytes.
inline constexpr qsizetype MaximoRespuestaRest = 64 * 1024;

// The method's value: the one element of the "result" array of the answer's JSON object.
QJsonValue LeerResultadoRest(const QByteArray& cuerpo);

// DamePeso's value: a finite number, not below 0.
double LeerPesoRest(const QByteArray& cuerpo);
