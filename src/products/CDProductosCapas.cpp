/*
 * Reads the layers of a product with their stock in the current warehouse and picks those that can
 * be sold. LeerCapasProducto turns rows into TCapa records without stock; CapasConExistencia and
 * ObtenerCapasPaquete then ask for the stock layer by layer and keep the layers that pass. The
 * state they share is the session's warehouse and the local database. No function here catches
 * errors, so a failed query reaches the caller.
 */
#include "products/CDProductosCapas.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "products/CDPaquetes.h"

namespace CDProductosCapas {

namespace {

    TCapa LeerCapa(const TConsulta& fila)
    {
        const auto texto
            = [&](const char* columna) { return fila.FieldByName(columna).AsString().trimmed(); };
        TCapa capa;
        // The server's id, not the local row key: IdsExistenciaCapas is searched with this value.
        capa.IdCapa = fila.FieldByName("IdProductoCapaServidor").AsInteger();
        capa.IdProducto = fila.FieldByName("IdProducto").AsInteger();
        capa.NumeroSerie = texto("NumeroSerie");
        capa.NumeroLote = texto("NumeroLote");
        capa.NumeroPedimento = texto("NumeroPedimento");
        capa.FechaHoraPedimento = texto("FechaHoraPedimento");
        capa.FechaHoraFabricacion = texto("FechaHoraFabricacion");
        capa.FechaHotaCaducidad = texto("FechaHotaCaducidad");
        capa.NumeroAduana = fila.FieldByName("NumeroAduana").AsInteger();
        capa.Aduana = texto("Aduana");
        capa.ClaveSAT = texto("ClaveSAT");
        capa.NumeroProducto = texto("NumeroProducto");
        capa.CodigoProducto = texto("CodigoProducto");
        capa.DescripcionProducto = texto("DescripcionProducto");
        return capa;
    }

}

bool TieneCapas(const TProducto& Producto)
{
    const int control = Producto.ControlExistencias;
    // The bit test leaves out values such as 6 (4 + 2) and 7, while 4, 8 and 29 (16 + 8 + 4 + 1)
    // pass.
    return control >= 4 && control <= 29 && (control & 2) == 0;
}

double ObtenerExistenciaCapa(int IdProdCapa)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select Existencia from IdsExistenciaCapas Where IdProductoCapa = :PIdProdCapa and "
        "IdAlmacen = :PIdAlmacen");
    consulta.ParamByName("PIdProdCapa").SetAsInteger(IdProdCapa);
    consulta.ParamByName("PIdAlmacen").SetAsInteger(Sesion().IdAlmacenActual());
    consulta.Open();
    return consulta.FieldByName("Existencia").AsFloat();
}

double ObtenerExistenciaCapaProducto(int IdProdCapa)
{
    return ObtenerExistenciaCapa(IdProdCapa);
}

bool TieneExistenciaCapa(int IdProdCapa)
{
    return ObtenerExistenciaCapa(IdProdCapa) > 0;
}

bool TieneExistenciaCapaProducto(int IdProdCapa)
{
    return TieneExistenciaCapa(IdProdCapa);
}

ACapa LeerCapasProducto(int IdProducto)
{
    TConsulta consulta(
        DatosBrivalaVR(), "Select * from IdsProductosCapas Where IdProducto = :PIdProducto");
    consulta.ParamByName("PIdProducto").SetAsInteger(IdProducto);
    consulta.Open();
    ACapa capas;
    for (; !consulta.Eof(); consulta.Next())
        capas.push_back(LeerCapa(consulta));
    return capas;
}

ACapa CapasConExistencia(const TProducto& Producto, bool* ConFilas)
{
    // Set before the early return, so the caller's flag is defined on that path too.
    if (ConFilas)
        *ConFilas = false;
    if (Producto.IdProducto < 1 || !TieneCapas(Producto))
        return {};
    const ACapa todas = LeerCapasProducto(Producto.IdProducto);
    if (ConFilas)
        *ConFilas = !todas.empty();
    ACapa conExistencia;
    for (TCapa capa : todas) {
        capa.Existencia = ObtenerExistenciaCapa(capa.IdCapa);
        // With stocks of 5, 0 and -2 only the first layer is kept, and ConFilas is still true.
        if (capa.Existencia > 0)
            conExistencia.push_back(capa);
    }
    return conExistencia;
}

ACapa ObtenerCapasPaquete(const TPaqueteDetalle& Detalle)
{
    ACapa capas;
    for (TCapa capa : LeerCapasProducto(Detalle.IdProducto)) {
        // A layer with no stock above 0 is dropped without running the package check.
        if (!TieneExistenciaCapaProducto(capa.IdCapa))
            continue;
        const TRespuesta r = CDPaquetes::ValidarExistenciaProductoPaquete(
            Detalle, capa.IdCapa, 0, Detalle.CantidadCapturada);
        if (r.IdRespuesta != 0)
            continue;
        // The stock comes from the answer of the package check, not from ObtenerExistenciaCapa, so
        // it is in sale units.
        capa.Existencia = r.ValorRespuesta.toDouble();
        capas.push_back(capa);
    }
    return capas;
}

QString TextoCapa(const TCapa& Capa)
{
    QString texto;
    if (!Capa.NumeroSerie.isEmpty())
        texto = "Serie: " + Capa.NumeroSerie;
    if (!Capa.NumeroLote.isEmpty())
        texto += (texto.isEmpty() ? "Lote: " : " Lote: ") + Capa.NumeroLote;
    // This piece starts with a space even when no series or lot comes before it: " Pedimento
    // :123".
    if (!Capa.NumeroPedimento.isEmpty())
        texto += " Pedimento :" + Capa.NumeroPedimento;
    return texto;
}

}
