/*
 * Decides whether a sale line may take a new quantity and, for layer and variant lines, moves the
 * local stock in the same step. MoverPorCambio does the check and the move for both kinds, with
 * the stock functions passed in as callbacks. Plain lines are checked against the web stock and
 * move nothing here. An accepted layer or variant change has already moved the stock, so a caller
 * must not move it again.
 */
#include "products/CDExistencias.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/settings/ValorConfiguracion.h"
#include "platform/db/Consulta.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Errores.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDProductosCapas.h"
#include "products/ExistenciaWeb.h"

#include <functional>
#include <limits>

namespace CDExistencias {

namespace {

    // Checks and moves a layer or variant line's stock by the change, in one transaction.
    bool MoverPorCambio(double Disponible, double Nueva, double Anterior, double Factor,
        const std::function<void(double)>& Disminuir, const std::function<void(double)>& Aumentar)
    {
        // Stock times factor gives sale units. With 5 in stock and factor 12, a line going from 24
        // to 36 passes, since 60 covers 36, and takes (36 - 24) / 12 = 1 from stock. An equal
        // quantity passes the same check but moves nothing.
        if (Disponible * Factor < Nueva)
            return false;
        if (Nueva > Anterior)
            Disminuir((Nueva - Anterior) / Factor);
        else if (Nueva < Anterior)
            Aumentar((Anterior - Nueva) / Factor);
        return true;
    }

}

bool ObtenerValidarExistencias(int IdEmpresa)
{
    try {
        // The second argument is the answer when the company has no setting row: true here, false
        // in ValidarExistenciaDetalleVenta.
        return ValidarExistenciaConfigurada(IdEmpresa, true);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener configuración Validar Existencias "
                               "LNExistencias.ObtenerValidarExistencias: "
            + MensajeDe(e));
        return false;
    }
}

// Goes from the article of the current company to its category, and from there to the category
// type.
bool EsServicio(int IdProducto)
{
    TConsulta articulo(DatosBrivalaVR(),
        "Select IdCategoria from IdsArticulos Where CIDProducto = :PIdProducto and IdEmpresa = "
        ":PIdEmpresa");
    articulo.ParamByName("PIdProducto").SetAsInteger(IdProducto);
    articulo.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    articulo.Open();
    if (articulo.Eof())
        return false;
    TConsulta categoria(DatosBrivalaVR(),
        "Select IdTipoCategoriaProducto from IdsCategoriasProductos Where IdCategoriaServidor = "
        ":PIdCategoria");
    categoria.ParamByName("PIdCategoria")
        .SetAsInteger(articulo.FieldByName("IdCategoria").AsInteger());
    categoria.Open();
    return !categoria.Eof() && categoria.FieldByName("IdTipoCategoriaProducto").AsInteger() != 1;
}

bool ValidarExistenciaDetalleVenta(const TPedidoDetalle& Detalle, double Cantidad)
{
    // A factor of 0 or less becomes 1, because MoverPorCambio divides by it.
    const double factor = Detalle.FactorConversion > 0 ? Detalle.FactorConversion : 1;
    bool aceptada = true;
    // The layer is tested first, so a line that carries both ids moves its layer stock and not its
    // variant's.
    if (Detalle.IdProdCapa != 0) {
        const int capa = Detalle.IdProdCapa;
        // A refusal comes back through aceptada, not as an exception; the transaction then ends
        // with nothing moved.
        EnTransaccion([&] {
            aceptada = MoverPorCambio(
                CDProductosCapas::ObtenerExistenciaCapa(capa), Cantidad, Detalle.Cantidad, factor,
                [capa](double c) { CDExistenciaCapas::DisminuirExistenciaCapa(capa, c); },
                [capa](double c) { CDExistenciaCapas::AumentarExistenciaCapa(capa, c); });
        });
        return aceptada;
    }
    // Without a setting row the check of variant and plain lines is off.
    const bool validar = ValidarExistenciaConfigurada(Sesion().IdEmpresaActual(), false);
    if (Detalle.IdProdCaracteristica != 0) {
        // With the check off the stock still follows the change, so deletion gives back what
        // the line took.
        const int car = Detalle.IdProdCaracteristica;
        EnTransaccion([&] {
            // Infinity times a positive factor is never below the new quantity, so the line is
            // accepted and the move still runs.
            const double disponible = validar
                ? CDExistenciaCaracteristicas::ObtenerExistenciaCaracteristica(car)
                : std::numeric_limits<double>::infinity();
            aceptada = MoverPorCambio(
                disponible, Cantidad, Detalle.Cantidad, factor,
                [car](double c) {
                    CDExistenciaCaracteristicas::DisminuirExistenciaCaracteristica(car, c);
                },
                [car](double c) {
                    CDExistenciaCaracteristicas::AumentarExistenciaCaracteristica(car, c);
                });
        });
        return aceptada;
    }
    // The tests run left to right: offline, the line is accepted without the database reads of
    // EsServicio.
    if (!CheckInternet() || EsServicio(Detalle.IdProducto) || !validar)
        return true;
    const respuesta web = ObtenerExistenciaWeb(Detalle.IdProducto);
    // The value is converted only after a status of 0.
    return web.idRespuesta == 0 && ValorComoNumero(web) >= Cantidad;
}

}
