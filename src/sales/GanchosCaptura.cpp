#include "sales/CapturaVenta.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "masterdata/CDTiposCambios.h"
#include "platform/net/Internet.h"
#include "printing/CDConfiguracionesBascula.h"
#include "products/CDExistenciaCapas.h"
#include "products/CDExistenciaCaracteristicas.h"
#include "products/CDExistencias.h"
#include "sales/AjustesCaptura.h"
#include "sales/CDPedidos.h"
#include "sales/EstadoVenta.h"
#include "services/Credenciales.h"
#include "services/wsProductos.h"

namespace {

TRespuesta ExistenciaEnLinea(int IdProducto, int IdAlmacen)
{
    const CredencialesServicio c = CredencialesServicioRecortadas();
    const respuesta r = wsProductos::GetwsProductosSoap().ObtenerExistencia(
        c.EditLicencia, c.EditUsuario, c.EditPass, IdProducto, IdAlmacen);
    return { r.idRespuesta, r.mensajeRespuesta, r.valorRespuesta };
}

}

TGanchosCaptura GanchosCaptura()
{
    TGanchosCaptura g;
    g.HayInternet = [] { return CheckInternet(); };
    g.ObtenerExistencia = ExistenciaEnLinea;
    g.TipoCambioPrecio
        = [] { return CDTiposCambios::ObtenerValorTipoCambioProducto(DatosMonedaProducto.Moneda); };
    g.ValidarTipoCambioHoy = [] {
        return CDTiposCambios::ValidarTipoCambioHoy(DatosMonedaCliente.Moneda.Clave, "Cliente");
    };
    g.ValidarHorario = [](const QString& Codigo) {
        return CDCategoriasHorarios::ValidarHorarioCategoria(Codigo, 0);
    };
    g.DecodificarBascula = [](const QString& Codigo) {
        return CDConfiguracionesBascula::DecodificarCodigoBascula(Codigo, IdAlmacenActual,
            IdEmpresaActual, AjustesCaptura().ClaveRegimenFiscal, ClienteActual.RFC,
            AjustesCaptura().BuscarImpuestosEn);
    };
    g.ValidarExistenciaDetalle = CDExistencias::ValidarExistenciaDetalleVenta;
    g.AumentarExistenciaCapa = CDExistenciaCapas::AumentarExistenciaCapa;
    g.AumentarExistenciaCaracteristica
        = CDExistenciaCaracteristicas::AumentarExistenciaCaracteristica;
    g.ActualizarVentaEnEspera = [](int Modo) {
        const TRespuesta r = CDPedidos::ActualizarVentaEnEspera(
            Modo, VentaEnCaptura(TCapturaVenta::ImpuestosDesglosados(), {}));
        if (r.IdRespuesta != 0)
            EscribirLogExcepciones("ActualizarVentaEnEspera: " + r.MensajeRespuesta);
    };
    return g;
}

void InvalidarCacheCaptura()
{
    VaciarAjustesCaptura();
}
