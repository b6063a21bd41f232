/*
 * Builds the row of customer controls for the sale screen and fills it from a customer record.
 * Input goes out through ClientesVenta, by number or through the search modal, and what the sale
 * holds comes back through Mostrar. The box itself keeps no customer data beyond what its controls
 * show.
 */
#include "screens/CajaClienteVenta.h"

#include "masterdata/CDClientes.h"
#include "platform/ui/Controles.h"
#include "sales/CDClientesVenta.h"
#include "screens/BotonGemelo.h"
#include "screens/ModalSeleccionClientesVenta.h"
#include "screens/UnidadEstilos.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr int AnchoBotonBuscarCliente = 40;

}

TCajaClienteVenta::TCajaClienteVenta(QWidget* padre)
    : QWidget(padre)
{
    setObjectName("layClienteVenta");
    auto* caja = new QHBoxLayout(this);
    edtClienteSeleccionado = CrearControl<QLineEdit>(this, "edtClienteSeleccionado");
    // The box's own key, shown beside it: Alt + C takes the cashier there from anywhere on the
    // page.
    lblClienteSeleccionado = CrearControl<QLabel>(
        this, "lblClienteSeleccionado", QStringLiteral("&Cliente (Alt + C)"));
    // The & in the caption works as a shortcut only through a buddy, which is why the edit is
    // created before its label.
    lblClienteSeleccionado->setBuddy(edtClienteSeleccionado);
    spdbtnBuscaClientesModal = CrearControl<QPushButton>(this, "spdbtnBuscaClientesModal", "...");
    // Drawn by its style sheet from the start, so the focused look only changes its colours.
    AplicarEstiloBotonAceptar(spdbtnBuscaClientesModal);
    spdbtnBuscaClientesModal->setFixedWidth(AnchoBotonBuscarCliente);
    edtRazonSocialCliente = CrearControl<QLineEdit>(this, "edtRazonSocialCliente");
    edtRazonSocialCliente->setReadOnly(true);
    cbListaPrecios = CrearControl<QComboBox>(this, "cbListaPrecios");
    for (int lista = 1; lista <= 10; ++lista)
        cbListaPrecios->addItem(QString::number(lista));
    lblTipoCambioPrecio = CrearControl<QLabel>(this, "lblTipoCambioPrecio");
    edtDescCliente = CrearControl<QLineEdit>(this, "edtDescCliente");
    edtDescCliente->setReadOnly(true);
    for (QWidget* control : std::initializer_list<QWidget*> { lblClienteSeleccionado,
             edtClienteSeleccionado, spdbtnBuscaClientesModal, edtRazonSocialCliente,
             cbListaPrecios, lblTipoCambioPrecio, edtDescCliente })
        caja->addWidget(control);
    // Index 3 is edtRazonSocialCliente, counting from 0 in the list above; it takes the spare
    // width. Reordering that list means changing this number.
    caja->setStretch(3, 1);
    for (QWidget* edit : { edtClienteSeleccionado, edtRazonSocialCliente, edtDescCliente })
        AplicarFondoEdit(edit);
    AplicarFondoCombo(cbListaPrecios);
    // editingFinished comes with Enter and also when the edit loses the focus, so leaving with Tab
    // searches too. The setText in Mostrar does not emit it, so showing a customer starts no new
    // search.
    connect(edtClienteSeleccionado, &QLineEdit::editingFinished, this,
        [] { ClientesVenta::BuscarClientePorNumero(); });
    btnFocusBuscarCliente = AgregarGemeloTeclado(spdbtnBuscaClientesModal, "btnFocusBuscarCliente");
    // The twin clicks this button, so one connection covers both ways of opening the modal.
    connect(spdbtnBuscaClientesModal, &QPushButton::clicked, this,
        [] { ClientesVenta::BuscarClienteModalVenta(); });
}

void TCajaClienteVenta::Mostrar(const TClienteVentaMostrado& Cliente)
{
    edtClienteSeleccionado->setText(Cliente.NumeroCliente);
    cbListaPrecios->setCurrentIndex(Cliente.ListaPrecios);
    lblTipoCambioPrecio->setText(Cliente.ClaveLista);
    edtRazonSocialCliente->setText(Cliente.RazonSocial);
    edtDescCliente->setText(Cliente.Descuento);
}
