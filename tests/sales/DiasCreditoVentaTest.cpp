#include "documents/TicketVenta.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "printing/MemoFormato.h"
#include "sales/EjecucionVenta.h"
#include "sales/LNPedidos.h"
#include "sales/VentaPagadaPrueba.h"
#include "screens/CajeroVentas.h"
#include "screens/ComponentesFormaPago.h"
#include "screens/ModalCatalogoDinamico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Credit sales made on the sale page and paid through its payment window, stored for real; the
// customer's credit check is the only part answered here. Company 1 is of type 2, invoicing
// globally, so each credit sale asks it and sales take the register's sale series. Product 11 "Martillo" (barcode 7511) sells at 432.10 without taxes to customer
// C9. Tickets print the due date.
class DiasCreditoVentaTest : public VentaPagadaPrueba {
protected:
    void SetUp() override
    {
        VentaPagadaPrueba::SetUp();
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa, "
                    "IdTicketServidor, DiasCredito) VALUES (1, 1, 10, '-1')");
        bd.Ejecutar("UPDATE IdsEmpresa SET IdTipoLicencia = 2, FacturacionGlobal = -1 WHERE "
                    "IdEmpresa = 1");
        // Register 1 sits in warehouse 3, belongs to the seller user 7 and has its shift open.
        bd.Ejecutar("UPDATE idsInformacionVendedor SET IdAlmacen = 3, IdUsuarioVendedor = '7' "
                    "WHERE Caja = 'Caja 1'");
        bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                    "IdCorteCaja, IdCaja, IdCorteCajaServidor) VALUES (0, 7, '05/03/2024 "
                    "08:00:00', 0, 1, 0)");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Barcode, Descripcion, "
                    "UnidadMedida, Precio1, Descuento, IdEmpresa) VALUES (11, 11, 'P11', '7511', "
                    "'Martillo', 'PZA', 432.10, 0, 1)");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto) VALUES (9, 9, 1, 'C9', 'Cliente "
                    "nueve', 1, 1)");
        IniciarSesionPrueba(1, "Caja 1");
        ventana.TabControl1->setCurrentWidget(Pagina());
        TServiciosPago& servicios = Pago()->Servicios;
        servicios.HayInternet = [] { return true; };
        servicios.SincronizarAlVender = [](int) { return false; };
        servicios.ObtenerDiasCreditoCliente
            = [this](int, double) { return TCreditoCliente { diasConcedidos, {} }; };
    }

    void TearDown() override { EsperarTrabajadores(10000); }

    TPaginaVentas* Pagina() const { return ventana.tbitemMainPos; }
    TModalCatalogoDinamico* Pago() const { return Pagina()->trectCatalogoDinamico; }

    // C9 takes the hammer on the sale page, "Pagar", the payment type chosen: a credit sale
    // without a payment applied, or a cash one paid with 500. The stored sale's local id.
    int Vender(const QString& tipo, int dias = 0)
    {
        diasConcedidos = dias;
        CajeroVentas::TomarCliente(Pagina(), "C9");
        CajeroVentas::Escanear(Pagina(), "7511");
        EXPECT_EQ(Pagina()->lblDatoTotal->text(), "432.10");
        Pagina()->spdbtnConfirmarVenta->click();
        EXPECT_FALSE(Pago()->isHidden());
        Pago()->cmbTipoPagoEjecutaVenta->setCurrentText(tipo);
        EXPECT_EQ(Pago()->cmbTipoPagoEjecutaVenta->currentText(), tipo);
        if (Pago()->chbxAplicarPagoEjecutaVenta->isEnabled()) {
            if (Pago()->chbxAplicarPagoEjecutaVenta->isChecked())
                Pago()->chbxAplicarPagoEjecutaVenta->click();
        } else
            Pago()->ComponentesFormaPago().Importes.at(0)->setText("500");
        Pago()->spdbtnEejcutaVentaCatalogoDinamico->click();
        EXPECT_TRUE(EsperarTrabajadores(10000));
        EXPECT_TRUE(Pago()->isHidden()) << mensajes.Textos().join('|').toStdString();
        return bd.Filas("SELECT MAX(ID) FROM IdsPedidos").value(0).toInt();
    }

    // The due-date line of the sale's reprinted ticket; empty when it has none.
    static QString Vencimiento(int IdVenta)
    {
        CDGenerales::GenerarTicketVenta(IdVenta, true, {}, {});
        for (const QString& linea : MemoFormato().Lines())
            if (linea.startsWith("Fecha Vencimiento: "))
                return linea.trimmed();
        return {};
    }

    ContestadorMensajes mensajes;
    int diasConcedidos = 0; // what the credit check grants
};

TEST_F(DiasCreditoVentaTest, CadaVentaReimprimeSuPropioVencimiento)
{
    const int primera = Vender(QString::fromUtf8("Crédito"), 30);
    const int segunda = Vender(QString::fromUtf8("Crédito"), 15);
    ASSERT_GT(primera, 0);
    ASSERT_GT(segunda, primera);
    EXPECT_EQ(LNPedidos::ObtenerPedidoPorIdPedidoLocal(primera).DiasCredito, 30);
    EXPECT_EQ(LNPedidos::ObtenerPedidoPorIdPedidoLocal(segunda).DiasCredito, 15);

    // Due date = the day each sale was completed + its own credit days.
    const auto terminada
        = [](int id) { return LNPedidos::ObtenerPedidoPorIdPedidoLocal(id).FechaTermino.date(); };
    ASSERT_TRUE(terminada(primera).isValid());
    EXPECT_EQ(Vencimiento(primera),
        "Fecha Vencimiento: " + terminada(primera).addDays(30).toString("dd/MM/yyyy"));
    EXPECT_EQ(Vencimiento(segunda),
        "Fecha Vencimiento: " + terminada(segunda).addDays(15).toString("dd/MM/yyyy"));
}

TEST_F(DiasCreditoVentaTest, VentaDeContadoNoTieneVencimiento)
{
    const int contado = Vender("Contado");
    ASSERT_GT(contado, 0);

    EXPECT_EQ(Vencimiento(contado), QString());
}

}
