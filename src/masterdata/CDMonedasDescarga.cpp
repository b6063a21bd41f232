/*
 * Replaces the local currency table with the list the web service returns. ActualizarMonedas does
 * no looping of its own: it fills a store with callbacks and passes it to DescargarLista along
 * with the texts and the service call. Preparar empties IdsMonedas for every company, Guardar then
 * writes one row at a time, and Describir turns a row into a short text.
 */
#include "masterdata/CDMonedas.h"

#include "core/database/BaseDatosLocal.h"
#include "core/downloads/DescargaCatalogo.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Texto.h"
#include "services/wsMonedas.h"

using wsMonedas::EWMoneda;

namespace {

TDescargaCatalogo TextosMonedas()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Monedas";
    d.Tabla = "Monedas";
    d.ErrorLlamada = "Error al obtener Monedas: ";
    d.ErrorFila = "Error al insertar IdsMonedas: ";
    d.TablaIdentidad = "IdsMonedas";
    return d;
}

// A plain insert that keeps the server's IdMoneda and does not look for an earlier copy, so it
// relies on Preparar having emptied the table first.
void GuardarMoneda(const EWMoneda& Fila)
{
    TConsulta insercion(DatosBrivalaVR(),
        "Insert Into IdsMonedas(IdMoneda, IdEmpresa, Clave, Descripcion, ParaCobro, ParaCambio, "
        "IdMonedaCONTPAQi, DescripcionPlural) Values(:PIdMoneda, :PIdEmpresa, :PClave, "
        ":PDescripcion, :PParaCobro, :PParaCambio, :PIdMonedaCONTPAQi, :PDescripcionPlural)");
    insercion.ParamByName("PIdMoneda").SetAsInteger(Fila.IdMoneda);
    insercion.ParamByName("PIdEmpresa").SetAsInteger(Fila.IdEmpresa);
    insercion.ParamByName("PClave").SetAsString(Fila.Clave);
    insercion.ParamByName("PDescripcion").SetAsString(Fila.Descripcion);
    // Both flags are stored as the text BoolToStr gives, so a query that filters on ParaCobro or
    // ParaCambio has to compare with that same text.
    insercion.ParamByName("PParaCobro").SetAsString(BoolToStr(Fila.ParaCobro));
    insercion.ParamByName("PParaCambio").SetAsString(BoolToStr(Fila.ParaCambio));
    insercion.ParamByName("PIdMonedaCONTPAQi").SetAsInteger(Fila.IdMonedaCONTPAQi);
    insercion.ParamByName("PDescripcionPlural").SetAsString(Fila.DescripcionPlural);
    insercion.ExecSQL();
}

}

namespace CDMonedas {

void ActualizarMonedas()
{
    static const TDescargaCatalogo Textos = TextosMonedas();
    TAlmacenFilas<EWMoneda> almacen;
    // Every company's currencies go; a failing delete reaches the caller.
    almacen.Preparar = []() {
        TConsulta(DatosBrivalaVR(), "Delete from IdsMonedas ").ExecSQL();
    };
    almacen.Guardar = &GuardarMoneda;
    almacen.Describir = [](const EWMoneda& f) {
        return QStringLiteral("%1 %2 %3").arg(f.IdMoneda).arg(f.IdEmpresa).arg(f.Clave);
    };
    DescargarLista<EWMoneda>(
        Textos, [] { return wsMonedas::GetwsMonedasSoap().ObtenerMonedas(); }, almacen);
}

}
