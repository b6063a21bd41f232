#pragma once

#include <QDateTime>
#include <QString>

#include <vector>

// A cash withdrawal or deposit. A default-constructed record is the empty value.
struct TSkim {
    int IdSkim = 0;
    int IdSkimServidor = 0;
    int IdTurno = 0;
    int IdTurnoServidor = 0;
    int IdTipoSkim = 0;
    int IdCaja = 0;
    QDateTime Fecha;
    double Importe = 0;
    int IdConceptoSkim = 0;
    int IdEmpresa = 0;
    QString ClaveMoneda;
    double ValorTipoCambio = 0;
};
using ASkim = std::vector<TSkim>;
