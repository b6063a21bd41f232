#pragma once

#include "EstacionMonedas.h"
#include "masterdata/LNTiposCambios.h"
#include "services/wsTiposCambio.h"

#include <vector>

// The central service answers the rates of the day; the request carries the day's start and now
// with the UTC designator. Rows are dated 05/03/2024 09:30 unless a test says otherwise.
class DescargaTiposCambioTest : public EstacionMonedas {
protected:
    static wsTiposCambio::EWTipoCambio Fila(int id, const char* valor, const char* clave = "USD",
        int empresa = 1, QDate dia = QDate(2024, 3, 5))
    {
        wsTiposCambio::EWTipoCambio t;
        t.IdTipoCambio = id;
        t.Valor = soap::Decimal::DesdeTexto(QString::fromLatin1(valor));
        t.FechaAplica = QDateTime(dia, QTime(9, 30), Qt::UTC);
        t.ClaveMoneda = clave;
        t.IdEmpresa = empresa;
        return t;
    }

    void Responder(std::vector<wsTiposCambio::EWTipoCambio> filas)
    {
        filas.insert(filas.begin(), wsTiposCambio::EWTipoCambio());
        central.Responder("wsTiposCambio.asmx", "ObtenerTiposCambio", filas);
    }

    // The synchronisation's download of `filas` with the station's clock at `momento`.
    void Descargar(const QDateTime& momento, const std::vector<wsTiposCambio::EWTipoCambio>& filas)
    {
        FijarReloj(momento);
        Responder(filas);
        LNTiposCambios::ActualizarTiposCambio();
    }
};
