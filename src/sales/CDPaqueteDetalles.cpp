/*
 * Loads the components of a package from the local table and decides which can be sold, then helps
 * the capture go on with them. ObtenerPaqueteDetalle reads each row, scales its quantity to the
 * packages asked for and has Completar attach layers, variants or stock. RechazoPaquete turns the
 * collected errors into one message, and SiguienteComponentePorElegir walks the components that
 * still need a choice, relying on the Procesado mark that Completar gives to plain products only.
 * CalcularImportesPaqueteDetalle prices one component of the package being captured.
 */
#include "sales/CDPaqueteDetalles.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "products/CDPaquetes.h"
#include "products/CDProductos.h"
#include "products/CDProductosCapas.h"
#include "products/CDProductosCaracteristicas.h"
#include "products/CDProductosImpuestos.h"
#include "sales/ImportesPaquete.h"
#include "sales/VentaEnCurso.h"

namespace CDPaqueteDetalles {

namespace {

    TPaqueteDetalle LeerDetalle(const TConsulta& fila)
    {
        TPaqueteDetalle d;
        d.IdDetallePaquete = fila.FieldByName("IdDetallePaqueteServidor").AsInteger();
        d.IdPaquete = fila.FieldByName("IdPaqueteServidor").AsInteger();
        d.IdProducto = fila.FieldByName("IdProducto").AsInteger();
        d.NumeroProducto = fila.FieldByName("NumeroProducto").AsString();
        d.CodigoProducto = fila.FieldByName("CodigoProducto").AsString();
        d.Cantidad = fila.FieldByName("Cantidad").AsFloat();
        d.PrecioUnitario = fila.FieldByName("PrecioUnitario").AsFloat();
        d.PorcDescuento = fila.FieldByName("PorcDescuento").AsFloat();
        d.PorcDescuentoCliente = fila.FieldByName("PorcDescuentoCliente").AsFloat();
        d.ClaveUnidad = fila.FieldByName("ClaveUnidad").AsString();
        d.ClaveUnidadBase = fila.FieldByName("ClaveUnidadBase").AsString();
        d.CantidadBase = fila.FieldByName("CantidadBase").AsFloat();
        return d;
    }

    // Fills the component's layers, variants or stock; false when it has none to sell.
    bool Completar(TPaqueteDetalle& d, const TProducto& producto, int IdEmpresa)
    {
        // Layers are tested first, so a product with both layers and variants is handled by its
        // layers. Procesado is left unset in these two branches, because the user still has to
        // choose.
        if (CDProductosCapas::TieneCapas(producto)) {
            d.Capas = CDProductosCapas::ObtenerCapasPaquete(d);
            return !d.Capas.empty();
        }
        if (CDProductosCaracteristicas::TieneCaracteristicas(producto)) {
            d.Caracteristicas
                = CDProductosCaracteristicas::ObtenerCaracteristicasPaquete(d, IdEmpresa);
            return !d.Caracteristicas.empty();
        }
        const TRespuesta r
            = CDPaquetes::ValidarExistenciaProductoPaquete(d, 0, 0, d.CantidadCapturada);
        // A refused check leaves Procesado and Existencia untouched, and the return below then
        // decides by the stock the component already had.
        if (r.IdRespuesta == 0) {
            d.Existencia = r.ValorRespuesta.toDouble();
            d.Procesado = true;
        }
        return d.Existencia != 0;
    }

}

TComponentesPaquete ObtenerPaqueteDetalle(const TPaquete& Paquete, int)
{
    APaqueteDetalle resultado;
    QString errores;
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select * from IdsDetallePaquete Where IdPaqueteServidor = :PIdPaqueteServidor");
        consulta.ParamByName("PIdPaqueteServidor").SetAsInteger(Paquete.IdPaquete);
        consulta.Open();
        // Without this message an empty package would come back with neither components nor
        // errors.
        if (consulta.Eof())
            errores = "No es posible agregar el paquete porque no cuenta con productos "
                      "registrados.";
        for (; !consulta.Eof(); consulta.Next()) {
            TPaqueteDetalle d = LeerDetalle(consulta);
            // With 2 units per package and 3 packages the component needs 6. It has to be set
            // before Completar, whose stock check uses it.
            d.CantidadCapturada = d.Cantidad * Paquete.CantidadSurtido;
            const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
            if (Completar(d, producto, Paquete.IdEmpresa)) {
                resultado.push_back(d);
                continue;
            }
            // The break goes between errors only, so the text neither starts nor ends with an
            // empty line.
            if (!errores.isEmpty())
                errores += "\r\n";
            errores += "No hay existencias disponibles del producto " + producto.NumeroProducto
                + "-" + producto.Descripcion + " capturado.";
        }
    } catch (const std::exception& e) {
        // Components gathered before the exception are dropped, so a package read halfway is not
        // taken for a complete one.
        resultado.clear();
        errores = "Ocurrio un error al agregar el paquete, favor de verificar Log de Excepciones";
        EscribirLogExcepciones("Error al obtener el detalles paquete "
                               "LNPaqueteDetalles.ObtenerPaqueteDetalle: "
            + MensajeDe(e));
    }
    return { resultado, errores };
}

QString RechazoPaquete(const TComponentesPaquete& Componentes)
{
    // One failed component refuses the whole package, even when Detalles holds others that could
    // be sold.
    if (!Componentes.Errores.isEmpty())
        return "No se agregó el paquete por los siguientes errores:\r\n\r\n" + Componentes.Errores;
    if (Componentes.Detalles.empty())
        return QStringLiteral("Ocurrió un error al agregar el paquete");
    return {};
}

int SiguienteComponentePorElegir(const APaqueteDetalle& Detalles)
{
    for (size_t i = 0; i < Detalles.size(); ++i) {
        const TPaqueteDetalle& d = Detalles[i];
        // Plain components are passed over even if not settled, as they offer nothing to choose.
        // With a plain one at 0 and an unsettled one with layers at 1, the answer is 1.
        if (!d.Procesado && (!d.Capas.empty() || !d.Caracteristicas.empty()))
            return int(i);
    }
    return -1;
}

std::optional<double> DescuentoClienteComponente(int IdPaquete, int IdProducto)
{
    TConsulta consulta(DatosBrivalaVR(),
        "Select PorcDescuentoCliente from IdsDetallePaquete Where IdPaqueteServidor = "
        ":PIdPaquete and IdProducto = :PIdProducto");
    consulta.ParamByName("PIdPaquete").SetAsInteger(IdPaquete);
    consulta.ParamByName("PIdProducto").SetAsInteger(IdProducto);
    consulta.Open();
    // No row differs from a stored 0: the latter is a real discount of 0 percent and comes back as
    // a value.
    if (consulta.IsEmpty())
        return std::nullopt;
    return consulta.FieldByName("PorcDescuentoCliente").AsFloat();
}

TImportesPaquete CalcularImportesPaqueteDetalle(TVentaEnCurso& Venta, int Indice, double SubTotal,
    double Cantidad, double PrecioUnitario, double CantidadBase, double,
    const QString& ClaveRegimenFiscal, const QString& BuscarImpuestosEn)
{
    // `at` throws when Indice is outside the captured components; a negative index becomes a huge
    // one and throws too.
    const TPaqueteDetalle& d = Venta.PaqueteEnCaptura.Detalles.at(size_t(Indice));
    const TProducto producto = CDProductos::ObtenerProductoPorIdProducto(d.IdProducto);
    // The taxes are passed as a function because their base is known only inside the calculation,
    // once it has worked through the discounts given here.
    return CalcularImportesConDescuentos(Venta, SubTotal, Cantidad, PrecioUnitario,
        { d.PorcDescuento, d.PorcDescuentoCliente, Venta.DescuentoGlobalActual }, [&](double base) {
            return CDProductosImpuestos::CalcularImpuestosProducto(Venta, producto,
                Venta.ClienteActual, Venta.DatosMonedaCliente(), Cantidad, base, PrecioUnitario,
                CantidadBase, ClaveRegimenFiscal, BuscarImpuestosEn);
        });
}

}
