#include "cashoffice/FormasPagoCorteEnviadas.h"

#include "app/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"

namespace {

// A mark row: the central cut and the currency kind in Descripcion, the form in Valor, the
// order number in ValorFechaSincronizacion.
QString Clave(int idCorteServidor, bool extranjera)
{
    return (extranjera ? QStringLiteral("FormaPagoCorteExtranjera ")
                       : QStringLiteral("FormaPagoCorte "))
        + QString::number(idCorteServidor);
}

// The mark's key of that total.
void Enlazar(TConsulta& c, const FormasPagoCorteEnviadas::TTotalCorte& total)
{
    c.ParamByName("PDescripcion").SetAsString(Clave(total.IdCorteCajaServidor, total.Extranjera));
    c.ParamByName("PIdFormaPago").SetAsInteger(total.IdFormaPago);
    c.ParamByName("PNumeroOrden").SetAsString(total.NumeroOrden);
}

}

namespace FormasPagoCorteEnviadas {

bool Aceptado(const TTotalCorte& total)
{
    TConsulta c(DatosBrivalaVR(),
        "SELECT COUNT(*) AS Marcas FROM IdsControl WHERE Descripcion = :PDescripcion AND Valor = "
        ":PIdFormaPago AND ValorFechaSincronizacion = :PNumeroOrden");
    Enlazar(c, total);
    c.Open();
    return c.FieldByName("Marcas").AsInteger() > 0;
}

void MarcarAceptado(const TTotalCorte& total)
{
    TConsulta c(DatosBrivalaVR(),
        "INSERT INTO IdsControl (Descripcion, Valor, ValorFechaSincronizacion) "
        "VALUES(:PDescripcion, :PIdFormaPago, :PNumeroOrden)");
    Enlazar(c, total);
    c.ExecSQL();
}

void Olvidar(int IdCorteCajaServidor, const QString& NumeroOrden)
{
    TConsulta c(DatosBrivalaVR(),
        "DELETE FROM IdsControl WHERE Descripcion IN (:PNacional, :PExtranjera) AND "
        "ValorFechaSincronizacion = :PNumeroOrden");
    c.ParamByName("PNacional").SetAsString(Clave(IdCorteCajaServidor, false));
    c.ParamByName("PExtranjera").SetAsString(Clave(IdCorteCajaServidor, true));
    c.ParamByName("PNumeroOrden").SetAsString(NumeroOrden);
    c.ExecSQL();
}

}
