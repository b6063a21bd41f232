#include "CuentaDemo.h"
#include "DevolucionesCentral.h"

void CuentaDemo::CargarDevoluciones(FakeCentral& central)
{
    // The handlers keep the returns alive for as long as the central service runs.
    DevolucionesCentral devoluciones(central);
    for (const wsComercial::clProductoComercial& p : ProductosCatalogo())
        devoluciones.NombrarProducto(p.CIDProducto, p.Codigo, p.Descripcion);
}

wsComercial::clCajaComercial CuentaDemo::CajaDevoluciones()
{
    wsComercial::clCajaComercial caja;
    caja.IdCaja = 2;
    caja.IdAlmacen = 1;
    caja.Almacen = QStringLiteral("Sucursal Centro");
    caja.NombreCaja = QStringLiteral("Devoluciones 1");
    caja.IdUsuarioVendedor = 10;
    // Registers are offered on the settings page to the user they name.
    caja.UsuarioVendedor = Usuario;
    caja.IdEmpresa = 1;
    caja.IdVendedor = 1;
    caja.Serie = QStringLiteral("D");
    caja.folio = 1;
    caja.UsaSerieFolio = true;
    caja.TipoCaja = 2;
    caja.IdTipoSistema = 2;
    caja.TipoSistema = QStringLiteral("Desconectado");
    caja.SerieCredito = QStringLiteral("DC");
    caja.FolioCredito = 1;
    caja.AsociarModalidadPago = true;
    return caja;
}
