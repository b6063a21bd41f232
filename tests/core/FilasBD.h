#pragma once

#include "core/database/BaseDatosLocal.h"
#include "platform/db/Conexion.h"
#include "platform/db/Consulta.h"

#include <QStringList>

// Every row of a query on the program's connection, its columns joined by "|".
inline QStringList FilasBD(const QString& sql)
{
    TConsulta consulta(DatosBrivalaVR(), sql);
    consulta.Open();
    QStringList filas;
    for (; !consulta.Eof(); consulta.Next()) {
        QStringList columnas;
        for (int c = 0; c < consulta.FieldCount(); ++c)
            columnas.append(consulta.Fields(c).AsString());
        filas.append(columnas.join(u'|'));
    }
    return filas;
}
