#pragma once

#include "core/settings/ContextoVenta.h"
#include "masterdata/EstacionMonedas.h"
#include "platform/net/Internet.h"
#include "sales/DesgloseImpuestos.h"
#include "sales/VentaEnCurso.h"
#include "screens/ListaVentaAgil.h"
#include "screens/ModalPagoVentaAgil.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "support/Esperar.h"
#include "support/SesionPrueba.h"

#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

// The agile-sale page of register 1 ("A" at folio 15, open for agile sales) of EstacionMonedas,
// offline, selling in pesos to customer C7 "Ana Pérez" (price list 1, chosen in the page's
// customer modal): product P11 "Martillo" 100.00 and P12 "Clavos" 50.00 without taxes, and P13
// "Tornillo" 2.00 per piece that is sold in pieces or boxes of 12. The register takes cash (SAT
// "01") and a card that needs a reference ("04").
class EstacionVentaAgil : public EstacionMonedas {
protected:
    void SetUp() override
    {
        EstacionMonedas::SetUp();
        EstablecerDestinoInternet("127.0.0.1", 1);
        LimpiarDesgloseImpuestos(ventana.tbitemMainPos->Venta());
        bd.Ejecutar("INSERT INTO idsEstatusPedido VALUES ('1', 'ABIERTO'), ('2', 'PAGADO'), "
                    "('3', 'CANCELADO')");
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, IdEmpresa, "
                    "TipoCaja, SerieVenta, FolioVenta, IdUsuarioVendedor, IdAlmacen) VALUES (20, "
                    "'1', 'Caja 1', 1, 1, 'A', '15', '7', 3)");
        bd.Ejecutar("INSERT INTO IdsFormasPago (ID, Descripcion, UsaReferencia) VALUES (1, "
                    "'Efectivo', 0), (2, 'Tarjeta', 1)");
        bd.Ejecutar("INSERT INTO idsFormasPagoPorCaja (IdCajaFormaPago, IdCaja, IdFormaPago, "
                    "NombreCaja, FormaPago, ClaveSAT) VALUES (1, 1, 1, 'Caja 1', 'Efectivo', "
                    "'01'), (2, 1, 2, 'Caja 1', 'Tarjeta', '04')");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, "
                    "UnidadMedida, Precio1, IdEmpresa, UsaUnidades, ClaveUnidadVenta) VALUES "
                    "(11, 11, 'P11', 'Martillo', 'PZA', 100, 1, 0, ''), "
                    "(12, 12, 'P12', 'Clavos', 'PZA', 50, 1, 0, ''), "
                    "(13, 13, 'P13', 'Tornillo', 'PZA', 2, 1, -1, 'CJA')");
        bd.Ejecutar("INSERT INTO IdsUnidadesMedida (IdUnidadMedida, IdEmpresa, ClaveUnidad, "
                    "Descripcion) VALUES (1, 1, 'PZA', 'Pieza'), (2, 1, 'CJA', 'Caja')");
        bd.Ejecutar("INSERT INTO IdsConversionesUnidadesMedida (IdConversionUnidadMedida, "
                    "IdEmpresa, IdUnidadMedida1, IdUnidadMedida2, FactorConversion) VALUES (1, 1, "
                    "1, 2, 1.0 / 12)");
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto, IdEstatusCliente, Estatus) VALUES "
                    "(7, 7, 1, 'C7', 'Ana Pérez', 1, 1, 1, 'Activo')");
        bd.Ejecutar("INSERT INTO IdsEmpresasExtras (IdEmpresaExtra, IdEmpresa, "
                    "IdMonedaPrecioProducto1, BuscarImpuestosEn) VALUES (1, 1, 1, "
                    "'Producto / Paquete')");
        IniciarSesionPrueba(1, "Caja 1");
        Tasa(1, 17.5, "05/03/2024 00:00:00");
        ventana.show();
        ventana.TabControl1->setCurrentWidget(Pagina());
        Pagina()->PrepararVentaAgil();
        ElegirCliente("C7");
    }

    void TearDown() override
    {
        Pagina()->LimpiarVenta();
        LimpiarDesgloseImpuestos(ventana.tbitemMainPos->Venta());
        EstablecerDestinoInternet("www.google.com", 80);
    }

    // Customer C8 "Luis", who pays in dollars, chosen in the customer modal.
    void ElegirClienteDolares() const
    {
        bd.Ejecutar("INSERT INTO IdsClientes (ID, CIDCliente, IdEmpresa, NumeroCliente, "
                    "RazonSocial, IdMoneda, PrecioProducto, IdEstatusCliente, Estatus) VALUES "
                    "(8, 8, 1, 'C8', 'Luis', 2, 1, 1, 'Activo')");
        ElegirCliente("C8");
    }

    // The customer of that number looked up and accepted in the page's customer modal.
    void ElegirCliente(const QString& numero) const
    {
        Pagina()->spdbtnCambiarClienteVentaAgilClick();
        TModalSeleccionClientes* clientes = ventana.tbitemMainPos->trectSeleccionClientes;
        clientes->edtNumeroCliente->setText(numero);
        clientes->spdbtnConsultaClientesFiltro->click();
        ASSERT_EQ(clientes->strgrdClientes->rowCount(), 1);
        clientes->strgrdClientes->selectRow(0);
        clientes->spdbtnAceptarClienteLista->click();
    }

    TPaginaVentaAgil* Pagina() const { return ventana.tbiVentaAgil; }
    TModalPagoVentaAgil* Drawer() const { return Pagina()->ModalPagoVentaAgil; }

    // Types the text in the product entry and presses Enter.
    void Capturar(const QString& texto) const
    {
        QLineEdit* entrada = Pagina()->edtProductoVentaAgil;
        entrada->setText(texto);
        QTest::keyClick(entrada, Qt::Key_Return);
    }

    // Enter on the window, where the focus is.
    void Enter() const
    {
        QWidget* foco = QApplication::focusWidget();
        if (!foco)
            foco = const_cast<TfrmTovanel*>(&ventana);
        QTest::keyClick(foco, Qt::Key_Return);
    }

    QStringList TextosLineas() const
    {
        QStringList textos;
        TListaVentaAgil& lista = Pagina()->Lineas();
        for (int i = 0; i < lista.Cantidad(); ++i)
            textos.append(lista.RectangulosLineaAgil[i]->objectName() + " "
                + lista.EtiquetasTotalAgil[i]->text());
        return textos;
    }

    QStringList Ventas() const
    {
        return bd.Filas("SELECT ID, IdEstatus, ImporteTotal, Saldo FROM IdsPedidos ORDER BY "
                        "ID");
    }
};
