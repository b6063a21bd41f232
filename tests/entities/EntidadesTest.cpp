// Every record header, so that each compiles on its own terms.
#include "entities/EAlmacen.h"
#include "entities/ECaja.h"
#include "entities/ECapa.h"
#include "entities/ECaracteristica.h"
#include "entities/ECliente.h"
#include "entities/ECodigoAlterno.h"
#include "entities/EConfiguracionBascula.h"
#include "entities/EConfiguracionTicket.h"
#include "entities/EConversionUnidadMedida.h"
#include "entities/EDetalleDevolucion.h"
#include "entities/EDevolucion.h"
#include "entities/EEmpresa.h"
#include "entities/EFacturacion.h"
#include "entities/EFormaPago.h"
#include "entities/EImpuestoProducto.h"
#include "entities/EInformacionVendedor.h"
#include "entities/EMoneda.h"
#include "entities/EPaquete.h"
#include "entities/EPaqueteDetalle.h"
#include "entities/EPedido.h"
#include "entities/EPedidoDetalle.h"
#include "entities/EProducto.h"
#include "entities/EPromocion.h"
#include "entities/ERespuesta.h"
#include "entities/ESkim.h"
#include "entities/ETipoCambio.h"
#include "entities/EUnidadMedida.h"
#include "entities/EUnidadProducto.h"
#include "entities/EVendedor.h"

#include "support/ImpresionQt.h"

#include <gtest/gtest.h>

namespace {

// Pins the empty values whose identifiers start at -1, so that "nothing loaded" can be told from
// an id of 0. A change of these initial values to a plain zeroed struct would turn the -1
// expectations red.
TEST(EntidadesTest, ValoresVaciosConInicioDistintoDeCero)
{
    EXPECT_EQ(RespuestaVacia().IdRespuesta, -1);
    EXPECT_EQ(RespuestaVacia().MensajeRespuesta, "");
    EXPECT_EQ(DatosMonedaVacio().IdValorTipoCambio, -1);
    // Built with its own default constructor rather than through a factory function, so the -1 has
    // to come from the type itself.
    EXPECT_EQ(TDatosMonedaVenta().IdValorTipoCambio, -1);
    EXPECT_EQ(TipoCambioVacio().IdTipoCambio, -1);
    EXPECT_FALSE(TipoCambioVacio().Encontrado);
}

// Photos are QByteArray, which shares its bytes between copies and detaches on the first write.
// The test writes to one order and checks that neither a second empty order nor an earlier copy
// sees the change.
TEST(EntidadesTest, CadaPedidoVacioTieneSusPropiasFotos)
{
    TPedido primero = PedidoVacio();
    const TPedido segundo = PedidoVacio();
    primero.FotoAntes.append("jpeg");
    // Taken between the two appends on purpose: the copy must stay at "jpeg" while the original
    // goes on to "jpeg-mas".
    const TPedido copia = primero;
    primero.FotoAntes.append("-mas");

    // Qt compares a null and an empty QByteArray as equal, so this holds for either form of "no
    // photo".
    EXPECT_EQ(segundo.FotoAntes, QByteArray());
    EXPECT_EQ(segundo.FotoDespues, QByteArray());
    EXPECT_EQ(copia.FotoAntes, QByteArray("jpeg"));
    EXPECT_EQ(primero.FotoAntes, QByteArray("jpeg-mas"));
    EXPECT_FALSE(primero.FechaTermino.isValid()); // the zero date-time
}

// Both collections must start without elements and the flag must start false, so code that appends
// to an empty detail does not inherit rows.
TEST(EntidadesTest, PaqueteDetalleVacioSinCapasNiCaracteristicas)
{
    const TPaqueteDetalle detalle = PaqueteDetalleVacio();
    EXPECT_TRUE(detalle.Capas.empty());
    EXPECT_TRUE(detalle.Caracteristicas.empty());
    EXPECT_FALSE(detalle.Procesado);
}

// Every field gets a value other than zero, false or empty, so one that the conversion drops shows
// up as a failed expectation.
TEST(EntidadesTest, CajaComoInfoVendedorConservaSusPrimerosVeinteCampos)
{
    TCaja caja;
    caja.IdInfoUsuarioVendedor = 1;
    caja.IdInfoVendedor = 2;
    caja.IdCaja = 3;
    caja.Caja = "Caja 3";
    caja.IdAlmacen = 4;
    caja.Almacen = "Centro";
    caja.SerieVenta = "A";
    caja.FolioVenta = "17";
    caja.TipoCaja = 2;
    caja.UsaSerieFolio = true;
    caja.IdUsuarioVendedor = 5;
    caja.IdRol = 6;
    caja.PermisoCorte = true;
    caja.IdTipoPagoDef = 7;
    caja.IdClienteDefault = 8;
    caja.PagoDefault = true;
    caja.IdConceptoDoctoCONTPAQ = 9;
    caja.IdEmpresa = 10;
    caja.Usuario = "juan";
    caja.UrlBascula = "http://127.0.0.1:8080/";
    caja.SerieVentaCredito = "C";

    const TInfoVendedor info = InfoVendedorDeCaja(caja);

    // The one field whose name differs between the two types: IdInfoUsuarioVendedor of the
    // register arrives as IdsInfoUsuarioVendedor.
    EXPECT_EQ(info.IdsInfoUsuarioVendedor, 1);
    EXPECT_EQ(info.IdInfoVendedor, 2);
    EXPECT_EQ(info.IdCaja, 3);
    EXPECT_EQ(info.Caja, "Caja 3");
    EXPECT_EQ(info.IdAlmacen, 4);
    EXPECT_EQ(info.Almacen, "Centro");
    EXPECT_EQ(info.SerieVenta, "A");
    EXPECT_EQ(info.FolioVenta, "17");
    EXPECT_EQ(info.TipoCaja, 2);
    EXPECT_TRUE(info.UsaSerieFolio);
    EXPECT_EQ(info.IdUsuarioVendedor, 5);
    EXPECT_EQ(info.IdRol, 6);
    EXPECT_TRUE(info.PermisoCorte);
    EXPECT_EQ(info.IdTipoPagoDef, 7);
    EXPECT_EQ(info.IdClienteDefault, 8);
    EXPECT_TRUE(info.PagoDefault);
    EXPECT_EQ(info.IdConceptoDoctoCONTPAQ, 9);
    EXPECT_EQ(info.IdEmpresa, 10);
    EXPECT_EQ(info.Usuario, "juan");
    EXPECT_EQ(info.UrlBascula, "http://127.0.0.1:8080/");
}

}
