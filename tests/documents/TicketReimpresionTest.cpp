/*
 * Reprints sales taken from the web look-up and checks the ticket text, the change given and the
 * spool. Lista builds the answer by hand, with a status element before the sales, and
 * GenerarTicketReimpresion receives that list with the index of the sale to print. The fixture
 * holds the process in a fixed time zone, so that a sale finished late in the evening shows
 * whether its date is turned back into local time.
 */
#include "documents/TicketReimpresion.h"

#include "printing/TicketVentaPrueba.h"

#include <ctime>

namespace {

using wsComercial::clDetallePedidoComercial;
using wsComercial::clPedidoReimpresion;

// Runs in a zone west of UTC, where 23:30 local is the next day in UTC.
class TicketReimpresionTest : public TicketVentaPrueba {
protected:
    // The zone is set before the base fixture starts, so its set-up already runs in it. tzset
    // makes the C library read TZ again; changing the variable alone may not be enough.
    void SetUp() override
    {
        zona_ = qgetenv("TZ");
        qputenv("TZ", "America/Mexico_City");
        tzset();
        TicketVentaPrueba::SetUp();
    }
    // Undoes the set-up in reverse: the base fixture closes while the zone is still in force, and
    // then the earlier value returns for the tests that follow.
    void TearDown() override
    {
        TicketVentaPrueba::TearDown();
        qputenv("TZ", zona_);
        tzset();
    }

    // The look-up's list: the status element and two web sales, the second finished at 23:30
    // local time and paid exactly.
    std::vector<clPedidoReimpresion> Lista() const
    {
        // Element 0 stays as constructed and stands for the status; the loop fills 1 and 2, with
        // folios 41 and 42.
        std::vector<clPedidoReimpresion> lista(3);
        for (int i = 1; i <= 2; ++i) {
            wsComercial::clPedidoComercial p;
            p.Serie = "W";
            p.Folio = 40 + i;
            p.IdVendedor = 4;
            p.IdCliente = 70;
            p.ClaveMoneda = "MXN";
            p.ValorTipoCambio = soap::Decimal(1.0);
            p.SubTotal = soap::Decimal(100.0);
            p.ImporteDescuento = soap::Decimal(0.0);
            p.ImporteTotal = soap::Decimal(116.0);
            // The first sale is paid with 150 for 116, which gives 150 - 116 = 34 of change; the
            // second gives 0.
            p.ImportePagado = soap::Decimal(i == 1 ? 150.0 : 116.0);
            // 23:30 on 5 March in Mexico City is 05:30 on 6 March in UTC, so a ticket that skipped
            // the conversion would print the wrong day as well as the wrong hour.
            p.FechaHoraTermino = QDateTime(QDate(2024, 3, 5), QTime(23, 30)).toUTC();
            lista[size_t(i)].Pedido = p;
        }
        clDetallePedidoComercial d;
        d.NumeroProducto = "A-11";
        d.DescripProducto = "Café molido";
        d.Cantidad = soap::Decimal(2.0);
        d.Importe = soap::Decimal(116.0);
        d.ClaveUnidad = "PZA";
        d.PorcDescuento = soap::Decimal(5.0);
        // Just the first sale gets a line. The second keeps an empty list for the test without
        // lines.
        lista[1].lstDetalles = { d };
        return lista;
    }

private:
    QByteArray zona_;
};

TEST_F(TicketReimpresionTest, ElementoDeLaFilaMasUnoConFechaLocalYCambio)
{
    // With these options at '0' and an empty footer, the company and branch lines disappear, and
    // "Serie:" follows the first dashed line directly.
    Configuracion("LugarExpedicion = '0', RazonSocial = '0', NombreEmpresa = '0', RFC = '0', "
                  "RegimenFiscal = '0', Telefono = '0', CorreoContacto = '0', MensajePie = ''");

    // Row 0 of the grid is element 1 of the list, because the status element comes first. The same
    // + 1 turns row 1 into the second sale in the next test.
    CDConfiguracionTicket::GenerarTicketReimpresion(Lista(), 0 + 1);

    const QStringList esperado {
        "  *** REIMPRESIÓN ***                   ",
        "",
        "",
        "Fecha Reimpresión: 05/03/2024 12:00:00  ",
        "",
        "",
        "----------------------------------------",
        "Serie: W                      Folio: 41 ",
        "Fecha: 05/03/2024        Hora: 23:30:00 ",
        "Vendedor: Luis                          ",
        "Cajero: Ana                             ",
        "Cliente: C-70, Cliente Setenta          ",
        "----------------------------------------",
        "ARTÍCULO           CANTIDAD       PRECIO",
        "DESCRIPCIÓN          UNIDAD      % DESC ",
        "----------------------------------------",
        "----------------------------------------",
        "A-11                   2.00     $116.00 ",
        "Café molido                PZA     5.00 ",
        "----------------------------------------",
        // Two pieces in one line.
        "     Cantidad de P.                 2.00",
        "",
        "     Sub-Total                  $ 100.00",
        "",
        "     Descuento:                   $ 0.00",
        "",
        "     Total:                     $ 116.00",
        "",
        "",
        "     (CIENTO DIECISEIS Pesos 00/100 MXN)     ",
        "",
        "Total Cambio                    $ 34.00 ",
        "",
        "",
        ".",
        ".",
        ".",
    };
    EXPECT_EQ(MemoFormato().Lines().join("\n").toStdString(), esperado.join("\n").toStdString());
    // One page and two raw jobs, in this order.
    EXPECT_EQ(Spool(),
        QStringList({ "0001-pagina.pdf", "0002-Printer Test.raw", "0003-Printer Test.raw" }));
}

TEST_F(TicketReimpresionTest, SinLineasYPagoExactoCuentaCeroYCambioCero)
{
    Configuracion();

    CDConfiguracionTicket::GenerarTicketReimpresion(Lista(), 1 + 1);

    const QStringList l = MemoFormato().Lines();
    // Without lines the count is still printed, as 0.00, and an exact payment prints a change of
    // 116 - 116 = 0.00.
    EXPECT_EQ(Tramo(l, "     Cantidad", 1).join(""), "     Cantidad de P.                 0.00");
    EXPECT_EQ(Tramo(l, "Total Cambio", 1).join(""), "Total Cambio                     $ 0.00 ");
}

TEST_F(TicketReimpresionTest, SinConfiguracionNoImprime)
{
    // No Configuracion call comes before this, so the ticket has no configuration to work with:
    // the user gets one message and nothing reaches the spool.
    CDConfiguracionTicket::GenerarTicketReimpresion(Lista(), 1);

    EXPECT_EQ(mensajes.Textos().join(""),
        "No es posible imprimir el ticket. La empresa seleccionada no cuenta con una "
        "configuración de ticket para ventas.");
    EXPECT_EQ(Spool(), QStringList());
}

}
