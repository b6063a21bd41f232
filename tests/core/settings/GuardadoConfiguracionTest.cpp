/*
 * Checks that saving the settings page writes the user's row, the catalogue of payment methods and
 * the scale address of the register, and that a failure leaves none of it behind. The fixture puts
 * rows of another user and another register beside the user's own. Pagina() gives a complete page;
 * a test may alter it, calls GuardarConfiguracion and compares the columns as text.
 */
#include "core/settings/GuardadoConfiguracion.h"

#include "core/BaseDatosTemporal.h"
#include "masterdata/SesionUsuario.h"
#include "platform/rtl/Reloj.h"
#include "services/Credenciales.h"

#include <gtest/gtest.h>

namespace {

class GuardadoConfiguracionTest : public ::testing::Test {
protected:
    GuardadoConfiguracionTest()
    {
        // Row 1 belongs to another user and must not change. Row 2 holds the user as d'angelo,
        // while the credentials below say "  D'Angelo ", so the match has to ignore capitals and
        // outer blanks.
        bd.Ejecutar("INSERT INTO IdsConfiguracion (ID, Usuario, Linea1, TiempoSincronizacion, "
                    "PeriodoSinc, NumeroCaja) VALUES (1, 'otro', 'ajena', 5, 'Una Semana', "
                    "'Caja 9'), (2, 'd''angelo', 'previa', 7, '', '')");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, UsaReferencia) VALUES "
                    "(4, 'Efectivo', 0), (6, 'Tarjeta', 1)");
        // Not among the methods chosen on the page, so a successful save must remove it.
        bd.Ejecutar("INSERT INTO IdsCatalogoFormaPago VALUES (9, 'Cheque', 1)");
        bd.Ejecutar("INSERT INTO IdsInformacionVendedor (IdsInfoUsuarioVendedor, IdInfoVendedor, "
                    "Caja, UrlBascula) VALUES (3, 21, 'Caja 1', 'http://vieja'), "
                    "(8, 22, 'Caja 2', 'http://otra')");
        EstablecerCredencialesServicio({ "cuenta", "  D'Angelo ", "clave" });
        CDConfiguracion::ElegirEmpresa(5);
        // Selects the row that gets the new scale address; row 8 must keep its own.
        caja.IdInfoUsuarioVendedor = 3;
        caja.IdInfoVendedor = 21;
        caja.Caja = "Caja 1";
        caja.UrlBascula = "http://vieja";
    }

    // A complete page whose texts hold quotes and outer blanks, to show that the first are stored
    // intact and the second trimmed.
    static TDatosConfiguracion Pagina()
    {
        TDatosConfiguracion d;
        d.Almacen = "Sucursal 'Centro'";
        d.CajaVenta = "Caja 1";
        d.CajaDevolucion = "Caja \"Dev\"";
        // "Vales" has no row in IdsFormasPago, so it is expected to be left out of the catalogue.
        d.MetodosPago = { "Tarjeta", "Vales", "Efectivo" };
        d.Ticket = true;
        d.Remision = true;
        d.Impresora = "Impresora 'caja'";
        d.Fuente = " Courier New ";
        d.TamanoFuente = " 18 ";
        d.Lineas = { "D'Angelo", "RFC", "", "", "", "", "L7" };
        d.Observaciones = "Gracias";
        // The length is given because the data holds a zero byte, where a plain C string would
        // end: 4 bytes before it, the zero and 5 after it make 10.
        d.Logo = QByteArray("\x89PNG\0datos", 10);
        d.DetallesCorteCaja = true;
        d.SincVentaAuto = true;
        d.SincAutomatica = true;
        d.IntervaloMs = 90000;
        // With the clock fixed at 10/05/2026, "Una Semana" gives a start seven days earlier,
        // 03/05/2026, and an end on the day itself.
        d.IndicePeriodo = 2;
        d.Periodo = "Una Semana";
        d.URLServicioWeb = " http://central ";
        d.UrlBascula = " http://nueva ";
        return d;
    }

    BaseDatosTemporal bd;
    TRelojFijo reloj { QDateTime(QDate(2026, 5, 10), QTime(9, 0)) };
    TCaja caja;
};

TEST_F(GuardadoConfiguracionTest, GuardaCadaColumnaSoloEnLaFilaDelUsuario)
{
    CDConfiguracion::GuardarConfiguracion(Pagina(), caja);

    // Columns are joined by bars, so neighbouring bars mean an empty column. The first row keeps
    // the fixture's values. In the second, the two print flags become "Ticket, Remisión",
    // SincVentaAuto is stored as -1, SincAutomatica as "Si", and the zero byte of the logo
    // survives as 00 in the hex text.
    EXPECT_EQ(bd.Filas("SELECT Linea1, Linea2, Linea3, Linea7, Observaciones, TipoImpresion, "
                       "ImpresoraRemision, NumeroSucursal, ImpresoraTicket, URLWebService, "
                       "IdEmpresa, IdVendedorAsociado, SincVentaAuto, hex(LogoEmpresa), "
                       "DetallesCorteCaja, TiempoSincronizacion, ActivaSincAut, NumeroCaja, "
                       "NumeroCajaDevolucion, Fuente, Puntos, FechaInicioSinc, FechaFinSinc, "
                       "PeriodoSinc FROM IdsConfiguracion ORDER BY ID"),
        QStringList({ "ajena|||||||||||||||5||Caja 9||||||Una Semana",
            "D'Angelo|RFC||L7|Gracias|Ticket, Remisión||Sucursal 'Centro'|Impresora "
            "'caja'|http://central|5|21|-1|89504E47006461746F73|true|90000|Si|Caja 1|Caja "
            "\"Dev\"|Courier New|18|03/05/2026|10/05/2026|Una Semana" }));
    // The catalogue is replaced, not extended, and takes its ids from IdsFormasPago.
    EXPECT_EQ(bd.Filas("SELECT * FROM IdsCatalogoFormaPago ORDER BY Nombre"),
        QStringList({ "4|Efectivo|0", "6|Tarjeta|1" }));
    EXPECT_EQ(bd.Filas("SELECT IdsInfoUsuarioVendedor, UrlBascula FROM IdsInformacionVendedor "
                       "ORDER BY 1"),
        QStringList({ "3|http://nueva", "8|http://otra" }));
}

TEST_F(GuardadoConfiguracionTest, SinRemisionNoTocaElEncabezadoYSinTicketNoHayImpresora)
{
    TDatosConfiguracion d = Pagina();
    d.Ticket = false;
    d.Remision = false;
    d.Impresora.clear();
    // This text stands for no register and must be stored as an empty one.
    d.CajaVenta = "Sin caja asignada";
    d.Logo.clear();
    d.IndicePeriodo = 0;
    CDConfiguracion::GuardarConfiguracion(d, caja);

    // "previa" stays because the heading is written only with the delivery note. The printer
    // becomes "NA" without the ticket, and period index 0 stores no period. A length of 0 shows an
    // empty logo, since a null one would give no number.
    EXPECT_EQ(bd.Filas("SELECT Linea1, TipoImpresion, ImpresoraTicket, NumeroCaja, "
                       "length(LogoEmpresa), PeriodoSinc FROM IdsConfiguracion WHERE ID = 2"),
        QStringList({ "previa||NA||0|" }));
}

TEST_F(GuardadoConfiguracionTest, UnFalloNoDejaNadaGuardado)
{
    // Without this table the scale address cannot be written, so the save fails.
    bd.Ejecutar("DROP TABLE IdsInformacionVendedor");
    EXPECT_ANY_THROW(CDConfiguracion::GuardarConfiguracion(Pagina(), caja));

    EXPECT_EQ(bd.Filas("SELECT Linea1, TiempoSincronizacion, NumeroCaja FROM IdsConfiguracion "
                       "WHERE ID = 2"),
        QStringList({ "previa|7|" }));
    // "Cheque" still being there shows that the replacement of the catalogue did not outlast the
    // failure either.
    EXPECT_EQ(bd.Filas("SELECT Nombre FROM IdsCatalogoFormaPago"), QStringList({ "Cheque" }));
}

}
