#pragma once

#include <QString>

// A downloaded text as the station stores it: every single quote removed.
inline QString SinComillas(const QString& texto)
{
    return QString(texto).remove(u'\'');
}
