#include "cashoffice/DevolucionesPrueba.h"
#include "core/EstacionPrueba.h"
#include "fakes/DevolucionesCentral.h"
#include "sales/SubidaInterrumpidaPrueba.h"

namespace {

// The station of DatosDevoluciones with a confirmed return D10 of sale A-1's line 11 (web id
// 5011, product 7 at 100 less 10 %): a line of 2 units and a line of 1 unit. A central service
// that makes a new return of every header it gets, so a header sent twice would show, and the
// upload program on the station's folder, killed where a case says.
class DevolucionInterrumpidaTest : public EstacionPrueba,
                                   protected DatosDevoluciones,
                                   public ::testing::WithParamInterface<CasoMuerte> {
protected:
    TDevolucionEnCurso& Devolucion() override { return ventana.tbDevoluciones->Devolucion(); }

    void SetUp() override
    {
        EstacionPrueba::SetUp();
        Sembrar(bd);
        AbrirDevoluciones(ventana);
        devoluciones.CrearRepetidos();
        ventana.tbDevoluciones->spdbtnNuevaDevolucion->click();
        ASSERT_EQ(Agregar(2).IdRespuesta, 0);
        ASSERT_EQ(Agregar(1).IdRespuesta, 0);
        ASSERT_EQ(
            LNDevoluciones::ConfirmarDevolucion(Devolucion().DevolucionActual.IdDevolucionLocal)
                .IdRespuesta,
            0);
    }

    // The returns upload of returns register 5.
    const QStringList subir { "devoluciones", "5" };

    DevolucionesCentral devoluciones { central };
    ProgramaSubida programa { central, bd.Carpeta(),
        { "AgregarDevolucionRetornaIdIntegrada", "AgregarDetalleDevolucionIntegradoRetornaId" } };
};

// Header, first line, second line, and the final mark.
const CasoMuerte casosDevolucion[] = {
    { { "EncabezadoSinRespuesta" }, 1, true },
    { { "TrasGuardarElEncabezado" }, 2, false },
    { { "PrimeraLineaSinRespuesta" }, 2, true },
    { { "TrasMarcarLaPrimeraLinea" }, 3, false },
    { { "SegundaLineaSinRespuesta" }, 3, true },
    { { "TrasLaMarcaFinal" }, 0, false },
};

TEST_P(DevolucionInterrumpidaTest, AlReanudarLaDevolucionQuedaEnteraYUnaSolaVez)
{
    programa.Morir(GetParam(), subir);
    ASSERT_FALSE(HasFatalFailure());
    // Only a return whose lines all arrived counts as sent.
    EXPECT_EQ(bd.Filas("SELECT EnviadoWeb FROM IdsDevoluciones"),
        QStringList { GetParam().llamada == 0 ? "1" : "0" });

    programa.Reanudar(subir);

    const std::vector<DevolucionesCentral::Devolucion> centrales = devoluciones.Devoluciones();
    ASSERT_EQ(centrales.size(), 1u);
    const DevolucionesCentral::Devolucion& c = centrales[0];
    EXPECT_EQ(bd.Filas("SELECT EnviadoWeb, IdDevolucionWeb, FechaHoraEnvioWeb <> '', IdCaja, "
                       "Serie, Folio, IdAlmacen, IdVendedor FROM IdsDevoluciones"),
        QStringList { QStringLiteral("1|%1|1|%2|%3|%4|%5|%6")
                          .arg(c.id)
                          .arg(c.idCaja)
                          .arg(c.serie)
                          .arg(c.folio)
                          .arg(c.idAlmacen)
                          .arg(c.idVendedor) });
    EXPECT_EQ(c.serie + QString::number(c.folio), "D10");
    QStringList lineas;
    for (const DevolucionesCentral::Linea& l : c.lineas)
        lineas.append(QStringLiteral("%1|%2|%3|%4|%5|%6")
                          .arg(l.id)
                          .arg(l.idProducto)
                          .arg(l.idDetallePedido)
                          .arg(l.cantidad.toDouble())
                          .arg(l.subTotal.toDouble())
                          .arg(l.importe.toDouble()));
    EXPECT_EQ(
        bd.Filas("SELECT d.IdDetalleDevolucionWeb || '|' || d.IdProducto || '|' || "
                 "p.IDPEdidoDetalle || '|' || printf('%g|%g|%g', d.Cantidad, d.SubTotal, "
                 "d.Importe) FROM IdsDevolucionesDetalle d JOIN IdsPedidosDetalle p ON p.ID "
                 "= d.IdDetallePedido WHERE d.EnviadoWeb = 1 ORDER BY d.IdDevolucionDetalleLocal"),
        lineas);
    // 2 and 1 units at 100 less 10 %: 180 and 90 before taxes, with 16 % IVA 208.80 and 104.40.
    EXPECT_EQ(lineas.size(), 2);
    EXPECT_EQ(bd.Filas("SELECT printf('%g|%g|%g', Cantidad, SubTotal, Importe) FROM "
                       "IdsDevolucionesDetalle ORDER BY IdDevolucionDetalleLocal"),
        QStringList({ "2|180|208.8", "1|90|104.4" }));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DevolucionInterrumpidaTest, ::testing::ValuesIn(casosDevolucion), NombreCaso);

}
