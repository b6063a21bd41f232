/*
 * Builds the settings page as a form: web service address, start date, branch, ticket printer,
 * last-synchronisation label and a hidden block of table switches. The constructor creates the
 * controls and fills the public member pointers through which other code reaches them; it loads no
 * lists or stored values. TablasSincronizacionAutomatica hands out the switches as one list, which
 * holds usable pointers once the constructor has run.
 */
#pragma once

#include "platform/ui/Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QVBoxLayout>

// The settings page (tbitemConfPrincipal).
class TPaginaConfiguracion : public TPagina {
public:
    explicit TPaginaConfiguracion(QWidget* padre = nullptr)
        : TPagina("tbitemConfPrincipal", padre)
    {
        // Giving the layout this page as parent installs it, so the rows added later become
        // children of the page.
        auto* layout = new QFormLayout(this);
        edtURLServicioWeb = CrearControl<QLineEdit>(this, "edtURLServicioWeb");
        deFechaInicial = CrearControl<QDateEdit>(this, "deFechaInicial");
        layout->addRow("URL servicio web", edtURLServicioWeb);
        layout->addRow("Fecha inicial", deFechaInicial);
        cbAlmacenSucursal = CrearControl<QComboBox>(this, "cbAlmacenSucursal");
        layout->addRow("Sucursal", cbAlmacenSucursal);
        cbTicketImpresora = CrearControl<QComboBox>(this, "cbTicketImpresora");
        layout->addRow("Impresora de tickets", cbTicketImpresora);
        lblFechaUltimaSincConfiguracion
            = CrearControl<QLabel>(this, "lblFechaUltimaSincConfiguracion");
        // A row made of a single widget spans both columns of the form.
        layout->addRow(lblFechaUltimaSincConfiguracion);
        CrearTablasSincronizacionAutomatica(layout);
    }

    // The automatic-synchronisation table switches, in the order they are seeded, loaded and
    // saved; each caption names its table.
    QList<QCheckBox*> TablasSincronizacionAutomatica() const
    {
        // A new switch must be added here as well as in CrearTablasSincronizacionAutomatica, or
        // loops over this list will pass it by.
        return { chbxArticulos, chbxClientes, chbxFormasPago, chbxVentas, chbxCatClientes,
            chbxCatPrecios, chbxEstClientes, chbxEstVenta, chbxPaises, chbxImpProducto, chbxZonas,
            chbxMetodosPago };
    }

    // These pointers have no initial value: the constructor sets each one, and Qt's parent
    // ownership deletes the controls with the page.
    QLineEdit* edtURLServicioWeb;
    QDateEdit* deFechaInicial;
    QComboBox* cbAlmacenSucursal; // branch: the warehouses of the user's registers
    QComboBox* cbTicketImpresora;
    QLabel* lblFechaUltimaSincConfiguracion;
    QCheckBox* chbxArticulos;
    QCheckBox* chbxClientes;
    QCheckBox* chbxFormasPago;
    QCheckBox* chbxVentas;
    QCheckBox* chbxCatClientes;
    QCheckBox* chbxCatPrecios;
    QCheckBox* chbxEstClientes;
    QCheckBox* chbxEstVenta;
    QCheckBox* chbxPaises;
    QCheckBox* chbxImpProducto;
    QCheckBox* chbxZonas;
    QCheckBox* chbxMetodosPago;

private:
    // No automatic synchronisation runs: the switches sit in a block that is never shown.
    void CrearTablasSincronizacionAutomatica(QFormLayout* layout)
    {
        auto* bloque = new QWidget(this);
        auto* columnas = new QVBoxLayout(bloque);
        // Creates a switch inside `bloque`, so hiding the block hides it too. It captures locals
        // by reference and must not be kept beyond this function.
        auto casilla = [&](const char* nombre, const QString& titulo) {
            auto* c = CrearControl<QCheckBox>(bloque, nombre, titulo);
            c->setChecked(true);
            columnas->addWidget(c);
            return c;
        };
        chbxArticulos = casilla("chbxArticulos", "Artículos");
        chbxClientes = casilla("chbxClientes", "Clientes");
        chbxFormasPago = casilla("chbxFormasPago", "Formas de Pago");
        chbxVentas = casilla("chbxVentas", "Ventas");
        chbxCatClientes = casilla("chbxCatClientes", "Categoría Clientes");
        chbxCatPrecios = casilla("chbxCatPrecios", "Categoría Precios");
        chbxEstClientes = casilla("chbxEstClientes", "Estatus Clientes");
        chbxEstVenta = casilla("chbxEstVenta", "Estatus Venta");
        chbxPaises = casilla("chbxPaises", "Paises");
        chbxImpProducto = casilla("chbxImpProducto", "Impuesto Producto");
        chbxZonas = casilla("chbxZonas", "Zonas");
        chbxMetodosPago = casilla("chbxMetodosPago", "Métodos Pago");
        // Qt remembers an explicit hide, so showing the page later does not bring the block back.
        bloque->hide();
        layout->addRow(bloque);
    }
};
