/*
 * Serves the seller's side of a register: finds a sale register by name, stores its scale address
 * and advances the folio after a sale. The company and the current sale register come from the
 * session, so both must be set there before the lookup and the advance are called. Rows are read
 * with CDCajas::LeerCaja and folios moved with CDCajas::AvanzarFolio, so the rules for columns and
 * pairs stay in one place.
 */
#include "core/registers/CDInformacionVendedor.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/registers/CDCajas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"

namespace CDInformacionVendedor {

TInfoVendedor ObtenerPorCajaVenta(const QString& Caja)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "SELECT * FROM idsInformacionVendedor WHERE Caja = :PCaja and TipoCaja = 1 and "
            "IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PCaja").SetAsString(Caja);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
        consulta.Open();
        // Names are matched within one company and type 1 only, so a return register of the same
        // name is not found. If several rows match, the first one is used.
        return consulta.IsEmpty() ? TInfoVendedor()
                                  : InfoVendedorDeCaja(CDCajas::LeerCaja(consulta));
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener la Caja CDInformacionVendedor.ObtenerPorCajaVenta: " + MensajeDe(e));
        return {};
    }
}

TRespuesta ModificarUlrBascula(const TInfoVendedor& InfoVendedor)
{
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Update idsInformacionVendedor SET UrlBascula = :PUrlBascula Where "
            "IdsInfoUsuarioVendedor = :PId");
        consulta.ParamByName("PUrlBascula").SetAsString(InfoVendedor.UrlBascula);
        // The row is found by its own id, not by IdCaja, so the record must come from a stored row
        // such as the one ObtenerPorCajaVenta returns.
        consulta.ParamByName("PId").SetAsInteger(InfoVendedor.IdsInfoUsuarioVendedor);
        consulta.ExecSQL();
        return { 0, "Exito!", {} };
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al modificar la url de la báscula: "
                               "CDInformacionVendedor.ModificarUlrBascula: "
            + MensajeDe(e));
        return { -1, "Ocurrio un error al modificar la url de la báscula", {} };
    }
}

void ActualizarFolioParaVentas(bool FacturaCadaVenta, int TipoPago)
{
    try {
        // The new folio is not kept: the session's CajaVenta still holds the earlier text after
        // this call. Because errors end in the message below, the caller gets no sign of them.
        CDCajas::AvanzarFolio(Sesion().CajaVenta().IdCaja,
            CDCajas::ParSerieFolio(
                Sesion().CajaVenta(), CDCajas::TDocumentoFolio::Venta, TipoPago, FacturaCadaVenta));
    } catch (const std::exception& e) {
        const QString texto
            = NombreClase(e) + " Error Actualizar Serie y Folio Venta : " + MensajeDe(e);
        EscribirLogExcepciones(texto);
        ShowMessage(texto);
    }
}

}
