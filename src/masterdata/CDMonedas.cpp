#include "masterdata/CDMonedas.h"

#include "app/database/BaseDatosLocal.h"
#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

namespace {

TConsulta ConsultaMoneda(int IdMoneda)
{
    TConsulta consulta(DatosBrivalaVR(), "Select * From IdsMonedas Where IdMoneda = :PIdMoneda");
    consulta.ParamByName("PIdMoneda").SetAsInteger(IdMoneda);
    consulta.Open();
    return consulta;
}

}

namespace CDMonedas {

void ObtenerDatosMonedaPorIdMoneda(int IdMoneda)
{
    if (IdMoneda <= 0)
        return;
    try {
        const TConsulta consulta = ConsultaMoneda(IdMoneda);
        if (consulta.IsEmpty())
            return;
        MonedaBase = { consulta.FieldByName("IdMoneda").AsInteger(),
            consulta.FieldByName("Clave").AsString(),
            consulta.FieldByName("DescripcionPlural").AsString() };
        ValorTipoCambioVenta = 1;
    } catch (const std::exception& e) {
        const QString texto = "Error CDMonedas.ObtenerDatosMonedaPorIdMoneda: " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
}

void ObtenerDatosMonedaCliente(int IdMoneda)
{
    const TConsulta consulta = ConsultaMoneda(IdMoneda);
    if (consulta.IsEmpty())
        return;
    MonedaVenta
        = { consulta.FieldByName("IdMoneda").AsInteger(), consulta.FieldByName("Clave").AsString(),
              consulta.FieldByName("DescripcionPlural").AsString(),
              consulta.FieldByName("ParaCobro").AsBoolean(),
              consulta.FieldByName("ParaCambio").AsBoolean() };
    if (MonedaVenta.IdMoneda == MonedaBase.IdMoneda)
        ValorTipoCambioVenta = 1;
}

}
