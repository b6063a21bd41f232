/*
 * Downloads the promotions of a company and stores them in IdsPromociones, the table the discount
 * calculation reads. ActualizarPromociones describes the work in a TDescargaCatalogo and supplies
 * the steps that delete, insert and describe a row; DescargarLista gets them with the service
 * call, all inside one transaction. Insertar turns the service's values into the stored forms that
 * the promotion checks expect: flags as -1 or 0 and dates as UTC text.
 */
#include "sales/CDPromociones.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/CifrasDescarga.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "services/wsPromociones.h"

#include <QTimeZone>

namespace CDPromociones {

namespace {

    using wsPromociones::clPromociones;

    // The candidate query compares AplicaTodosClientes and AplicaTodosProductos with -1, so a true
    // flag stored as 1 would hide promotions meant for everyone.
    QString Bandera(bool valor)
    {
        return valor ? QStringLiteral("-1") : QStringLiteral("0");
    }

    // At UTC-6, 18:30 is stored as 00:30:00 of the next day, so a reader must convert back before
    // comparing local dates. The day comes first in the text, so comparing the stored strings
    // would not follow the calendar.
    QString FechaUTC(const QDateTime& fecha)
    {
        return fecha.toTimeZone(QTimeZone::utc()).toString(FormatoFechaPromocion);
    }

    void Insertar(const clPromociones& p)
    {
        // Comes before the insert is built, so a promotion it rejects by throwing is not written.
        CifrasDescarga::Exigir(p);
        TConsulta c(DatosBrivalaVR(),
            "Insert Into IdsPromociones(IdPromocionServidor, Nombre, Descripcion, "
            "IdTipoPromocion, TipoPromocion, MontoPrecio, MontoPorcentaje, Cantidad1, Cantidad2, "
            "PeriodoPromocion, FechaInicial, FechaFinal, IdEstatusPromocion, EstatusPromocion, "
            "Observaciones, AplicaTodosProductos, AplicaporProductos, AplicaPorCatsProductos, "
            "AplicaTodosClientes, AplicaPorClientes, AplicaPorCatsClientes, TipoDescuento, "
            "Horario1, Horario1HoraInicio, Horario1HoraFin, Horario2, Horario2HoraInicio, "
            "Horario2HoraFin, Horario3, Horario3HoraInicio, Horario3HoraFin, IdEmpresa) "
            "Values(:PIdPromocionServidor, :PNombre, :PDescripcion, :PIdTipoPromocion, "
            ":PTipoPromocion, :PMontoPrecio, :PMontoPorcentaje, :PCantidad1, :PCantidad2, "
            ":PPeriodoPromocion, :PFechaInicial, :PFechaFinal, :PIdEstatusPromocion, "
            ":PEstatusPromocion, :PObservaciones, :PAplicaTodosProductos, :PAplicaporProductos, "
            ":PAplicaPorCatsProductos, :PAplicaTodosClientes, :PAplicaPorClientes, "
            ":PAplicaPorCatsClientes, :PTipoDescuento, :PHorario1, :PHorario1HoraInicio, "
            ":PHorario1HoraFin, :PHorario2, :PHorario2HoraInicio, :PHorario2HoraFin,:PHorario3, "
            ":PHorario3HoraInicio, :PHorario3HoraFin, :PIdEmpresa)");
        // The server's id is what the rest of the promotion code looks up, and what
        // IdsPromocionesAplica refers to in IdPromocion.
        c.ParamByName("PIdPromocionServidor").SetAsInteger(p.IdPromocion);
        c.ParamByName("PNombre").SetAsString(p.Nombre);
        c.ParamByName("PDescripcion").SetAsString(p.Descripcion);
        c.ParamByName("PIdTipoPromocion").SetAsInteger(p.IdTipoPromocion);
        c.ParamByName("PTipoPromocion").SetAsString(p.TipoPromocion);
        c.ParamByName("PMontoPrecio").SetAsFloat(p.MontoPrecio.ComoDouble());
        c.ParamByName("PMontoPorcentaje").SetAsFloat(p.MontoPorcentaje.ComoDouble());
        // The meaning of both quantities depends on the promotion type: type 2 charges Cantidad2
        // out of each Cantidad1 units, while type 5 takes Cantidad1 as the threshold and Cantidad2
        // as the price list.
        c.ParamByName("PCantidad1").SetAsFloat(p.Cantidad1.ComoDouble());
        c.ParamByName("PCantidad2").SetAsFloat(p.Cantidad2.ComoDouble());
        c.ParamByName("PPeriodoPromocion").SetAsString(p.PeriodoPromocion);
        c.ParamByName("PFechaInicial").SetAsString(FechaUTC(p.FechaInicial));
        c.ParamByName("PFechaFinal").SetAsString(FechaUTC(p.FechaFinal));
        // Bound as text but read back as a number; only the value 1 lets a promotion through.
        c.ParamByName("PIdEstatusPromocion").SetAsString(QString::number(p.IdEstatusPromocion));
        c.ParamByName("PEstatusPromocion").SetAsString(p.EstatusPromocion);
        c.ParamByName("PObservaciones").SetAsString(p.Observaciones);
        c.ParamByName("PAplicaTodosProductos").SetAsString(Bandera(p.AplicaTodosProductos));
        c.ParamByName("PAplicaporProductos").SetAsString(Bandera(p.AplicaPorProductos));
        c.ParamByName("PAplicaPorCatsProductos").SetAsString(Bandera(p.AplicaPorCatsProductos));
        c.ParamByName("PAplicaTodosClientes").SetAsString(Bandera(p.AplicaTodosClientes));
        c.ParamByName("PAplicaPorClientes").SetAsString(Bandera(p.AplicaPorClientes));
        c.ParamByName("PAplicaPorCatsClientes").SetAsString(Bandera(p.AplicaPorCatsClientes));
        c.ParamByName("PTipoDescuento").SetAsString(p.TipoDescuento);
        c.ParamByName("PHorario1").SetAsString(Bandera(p.Horario1));
        // The hours of the daily windows are stored as the service sends them; unlike the two
        // dates, they are not converted to UTC.
        c.ParamByName("PHorario1HoraInicio").SetAsString(p.Horario1HoraInicio);
        c.ParamByName("PHorario1HoraFin").SetAsString(p.Horario1HoraFin);
        c.ParamByName("PHorario2").SetAsString(Bandera(p.Horario2));
        c.ParamByName("PHorario2HoraInicio").SetAsString(p.Horario2HoraInicio);
        c.ParamByName("PHorario2HoraFin").SetAsString(p.Horario2HoraFin);
        c.ParamByName("PHorario3").SetAsString(Bandera(p.Horario3));
        c.ParamByName("PHorario3HoraInicio").SetAsString(p.Horario3HoraInicio);
        c.ParamByName("PHorario3HoraFin").SetAsString(p.Horario3HoraFin);
        // Taken from the downloaded row, not from the company asked for. The candidate query
        // filters on this column.
        c.ParamByName("PIdEmpresa").SetAsInteger(p.IdEmpresa);
        c.ExecSQL();
    }

}

TResultadoDescarga ActualizarPromociones(int IdEmpresa)
{
    TDescargaCatalogo d;
    d.Mensaje = QStringLiteral("Sincronizando Promociones");
    d.Tabla = QStringLiteral("Promociones");
    d.ErrorLlamada = QStringLiteral("Error al obtener Promociones: ");
    d.ErrorFila = QStringLiteral("Error al insertar IdsPromociones: ");
    d.TablaIdentidad = QStringLiteral("IdsPromociones");
    d.FilaAtomica = true;
    TAlmacenFilas<clPromociones> almacen;
    // A promotion refused for its amounts keeps its stored copy.
    almacen.PrepararFila = [](const clPromociones& p) {
        // Returning before the delete keeps the stored promotion when the new one is going to be
        // refused.
        if (CifrasDescarga::Revisar(p))
            return;
        // Removes the earlier copy under the same server id, so the insert that follows does not
        // leave the promotion twice. Its rows in IdsPromocionesAplica are not touched.
        TConsulta borrado(DatosBrivalaVR(),
            "Delete from IdsPromociones WHERE IdPromocionServidor = :PIdPromocion");
        borrado.ParamByName("PIdPromocion").SetAsInteger(p.IdPromocion);
        borrado.ExecSQL();
    };
    almacen.Guardar = Insertar;
    almacen.Describir = [](const clPromociones& p) {
        // Both values go in one arg call, so a place mark inside the promotion's name is left as
        // it is.
        return QStringLiteral("(%1, '%2')").arg(QString::number(p.IdPromocion), p.Nombre);
    };
    // Declared outside the lambda, which fills it by reference, so the result is still there to
    // return once the transaction has ended.
    TResultadoDescarga resultado;
    // The service call runs inside the transaction too, so it stays open while the answer is
    // awaited.
    EnTransaccion([&] {
        resultado = DescargarLista<clPromociones>(
            d,
            [IdEmpresa] {
                return wsPromociones::GetwsPromocionesSoap().ObtenerPromocionesPorEmpresa(
                    IdEmpresa);
            },
            almacen);
    });
    return resultado;
}

}
