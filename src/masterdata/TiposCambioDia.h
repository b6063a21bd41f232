#pragma once

#include "core/downloads/CifrasDescarga.h"

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <utility>

// The station's own record of the office's rates (IdsTiposCambioDia): for each company, currency
// and day of the station's clock, the last rate it took from the office that day. A downloaded
// rate is compared with the last day before today, so the rows of one day never move the band of
// the next, whatever dates the office puts on them.
namespace TiposCambioDia {

// What the rates of a download on the station's day `Hoy` are compared with, per company and
// currency: the last rate taken before `Hoy` and the last rate a cashier captured since that day.
// Read once per currency: neither changes while the download stores its rows.
class TReferenciasDia {
public:
    explicit TReferenciasDia(QDate Hoy)
        : hoy_(Hoy)
    {
    }

    const CifrasDescarga::TReferenciasTipoCambio& De(int IdEmpresa, const QString& Clave);

private:
    QDate hoy_;
    std::map<std::pair<int, QString>, CifrasDescarga::TReferenciasTipoCambio> leidas_;
};

// Notes `Valor` as the last rate of the currency taken on `Hoy`; days before `DiaReferencia`, the
// day it was compared with, are no longer needed and go.
void Tomar(int IdEmpresa, const QString& Clave, QDate Hoy, double Valor,
    const std::optional<QDate>& DiaReferencia);

}
