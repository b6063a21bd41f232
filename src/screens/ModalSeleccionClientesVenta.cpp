/*
 * Connects the customer box of the general sale and the customer modal with the sale they belong
 * to. A number typed in the box is looked up first; if it is unknown the modal opens, its filters
 * fill the grid, and the chosen row goes to the general or the agile sale, depending on the tab
 * that is current. Opening switches the sale's quick keys off and CerrarModalClientes switches
 * them on again for the general sale, so every way out of the modal has to pass through it. All
 * state lives in the pages reached through frmTovanel, which must exist.
 */
#include "screens/ModalSeleccionClientesVenta.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "masterdata/LNClientes.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "sales/CDClientesVenta.h"
#include "sales/GanchosVentaCliente.h"
#include "screens/CajaClienteVenta.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/VentanaPrincipal.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>

namespace ClientesVenta {

namespace {

    TPaginaVentas* Ventas()
    {
        return frmTovanel->tbitemMainPos;
    }
    TCajaClienteVenta* Caja()
    {
        return Ventas()->CajaClienteVenta;
    }
    TModalSeleccionClientes* Modal()
    {
        return Ventas()->trectSeleccionClientes;
    }
    // The current tab decides which sale is served: it picks the sale that receives the customer,
    // the log text and the place the focus returns to.
    bool EnVentaAgil()
    {
        return frmTovanel->TabControl1->currentWidget() == frmTovanel->tbiVentaAgil;
    }

    // The general sale takes the customer of that number, shown when he is a new one.
    TClienteTomado TomarClienteVenta(const QString& Numero, bool Exacto)
    {
        const TClienteTomado tomado
            = CDClientes::TomarClienteVenta(Ventas()->Venta(), Numero, Exacto);
        // Mostrado is set just when there is a customer to paint. The whole answer is returned
        // because BuscarClienteModalVenta must tell "found and changed" from "found, but already
        // on the sale".
        if (tomado.Mostrado)
            Ventas()->MostrarClienteVenta(*tomado.Mostrado);
        return tomado;
    }

    // As TomarClienteVenta; false when there is no customer of that number.
    bool TomarCliente(const QString& Numero, bool Exacto)
    {
        // A customer who is already on the sale counts as found too, although nothing is
        // repainted.
        return TomarClienteVenta(Numero, Exacto).Encontrado;
    }

    void AbrirModal()
    {
        // Off before the modal appears, so that typing in it does not trigger the sale's quick
        // keys.
        GanchosVentaCliente().TeclasRapidasVentas(false);
        frmTovanel->MostrarModal(Modal(), Modal()->edtNumeroCliente);
    }

    // Leaves the modal ready to be shown with the error. It also empties the customer box, which
    // lets CancelarModalClientes put the sale's own number back. The grid's rows stay;
    // BuscarClientePorNumero removes them itself.
    void NoEncontrado()
    {
        TModalSeleccionClientes* modal = Modal();
        modal->lblMensajeErrorModalCliente->setText("No se encontró el cliente");
        modal->lblMensajeErrorModalCliente->show();
        modal->SearchBox1->clear();
        modal->edtNombreClienteFiltro->clear();
        modal->lstbxClientes->clear();
        Caja()->edtClienteSeleccionado->clear();
    }

    void Fallo(const std::exception& e, const QString& texto)
    {
        // User and log get the same text: exception class, the caller's context and the
        // exception's message.
        const QString mensaje = NombreClase(e) + texto + MensajeDe(e);
        ShowMessage(mensaje);
        EscribirLogExcepciones(mensaje);
    }

    // The agile sale takes the customer of that number; false when it cannot be read.
    bool TomarClienteVentaAgil(const QString& numero)
    {
        const TCliente cliente
            = LNClientes::ObtenerClientePorNumeroCliente(numero, Sesion().IdEmpresaActual());
        // An id below 1 means that no customer was read, and the agile sale is left untouched.
        if (cliente.IdCliente < 1)
            return false;
        TPaginaVentaAgil* agil = frmTovanel->tbiVentaAgil;
        const auto mostrado = CDClientes::EstablecerClienteVentaAgil(agil->Venta(), cliente);
        if (mostrado)
            agil->MostrarClienteAgil(*mostrado);
        // True only when the sale answered with a customer to show; an empty answer makes the
        // caller report an error.
        return mostrado.has_value();
    }

    void LlenarRejilla(const std::vector<TClienteFiltrado>& clientes)
    {
        TModalSeleccionClientes* modal = Modal();
        QTableWidget* grid = modal->strgrdClientes;
        modal->lstbxClientes->clear();
        modal->lblMensajeRegistrosClientes->hide();
        grid->setRowCount(0);
        grid->clearSelection();
        grid->setColumnWidth(0, grid->width() - 20);
        // Longest text, in characters, that still fits the column. In a grid 990 wide the column
        // is 970 and holds up to 171; a text of 172 widens it to 1600, so the grid scrolls
        // sideways. At any other width the limit is 233. One long row is enough to widen the
        // column for all of them.
        const int largo = grid->width() == 990 ? 171 : 233;
        for (const TClienteFiltrado& cliente : clientes) {
            const QString texto = cliente.NumeroCliente + "/" + cliente.RazonSocial;
            const int renglon = grid->rowCount();
            grid->insertRow(renglon);
            grid->setItem(renglon, 0, new QTableWidgetItem(texto));
            grid->setItem(renglon, 1, new QTableWidgetItem(cliente.NumeroCliente));
            if (texto.size() > largo)
                grid->setColumnWidth(0, 1600);
        }
        if (grid->rowCount() == 0) {
            modal->lblMensajeRegistrosClientes->show();
            return;
        }
        // With rows to choose from, the grid accepts the focus by Tab and click. Selecting and
        // focusing the first row lets Enter take it at once through the modal's keyPressEvent.
        grid->setFocusPolicy(Qt::StrongFocus);
        grid->selectRow(0);
        grid->setFocus();
    }

}

void BuscarClientePorNumero()
{
    // Leaving the edit as the main window is destroyed: nothing to look up.
    if (!frmTovanel)
        return;
    TCajaClienteVenta* caja = Caja();
    // NoEncontrado empties the box before the modal opens, so a further call while it is empty
    // ends here and does not search again.
    if (caja->edtClienteSeleccionado->text().isEmpty())
        return;
    try {
        EscribirLogOperaciones("Se buscó cliente por No. Cliente");
        if (TomarCliente(caja->edtClienteSeleccionado->text(), false)) {
            // Taken with Enter: the next thing the cashier types is a product.
            if (caja->edtClienteSeleccionado->hasFocus())
                GanchosVentaCliente().EnfocarCaptura(false);
            return;
        }
        NoEncontrado();
        // Rows of an earlier query would otherwise stand under the "not found" message.
        Modal()->strgrdClientes->setRowCount(0);
        Modal()->strgrdClientes->clearSelection();
        AbrirModal();
        caja->edtClienteSeleccionado->setEnabled(true);
    } catch (const std::exception& e) {
        Fallo(e, " Error al buscar el cliente : ");
    }
}

void BuscarClienteModalVenta()
{
    EscribirLogOperaciones("Se abrió modal consulta clientes en pantalla de venta");
    TModalSeleccionClientes* modal = Modal();
    const QString numero = Caja()->edtClienteSeleccionado->text();
    // An empty box skips the look-up. A number newly taken ends the function without a modal, and
    // an unknown one opens the modal with the error.
    const TClienteTomado tomado
        = numero.isEmpty() ? TClienteTomado() : TomarClienteVenta(numero, false);
    // The box's customer already on the sale (leaving the box took him) changes nothing: the
    // button asks for the list then, as with an empty box.
    if (numero.isEmpty() || (tomado.Encontrado && !tomado.Mostrado)) {
        modal->edtNumeroCliente->clear();
        modal->Preparar();
    } else if (tomado.Encontrado)
        return;
    else
        NoEncontrado();
    AbrirModal();
    // No query has run yet, so the "no data" text would be misleading over the empty grid.
    modal->lblMensajeRegistrosClientes->hide();
}

void ConsultarClientesPorFiltro()
{
    TModalSeleccionClientes* modal = Modal();
    try {
        // The query finishes before the grid is touched: if it throws, the earlier rows stay and
        // Fallo reports the error.
        LlenarRejilla(LNClientes::ConsultarClientesPorFiltro(
            modal->edtNombreClienteFiltro->text(), modal->edtNumeroCliente->text()));
    } catch (const std::exception& e) {
        Fallo(e, " Error al obtener el cliente  : ");
    }
}

void SeleccionarClienteDeLista()
{
    // Read once at the start, so the log text and the sale that takes the customer agree.
    const bool agil = EnVentaAgil();
    try {
        EscribirLogOperaciones(agil
                ? "Se seleccionó un cliente desde modal clientes en pantalla venta ágil"
                : "Se seleccionó un cliente desde modal clientes en pantalla ventas");
        QTableWidget* grid = Modal()->strgrdClientes;
        const QList<QTableWidgetItem*> elegidos = grid->selectedItems();
        if (elegidos.isEmpty()) {
            ShowMessage("Favor de seleccionar un cliente");
            return;
        }
        // Any selected cell will do, since the grid selects whole rows and just one at a time.
        const int renglon = elegidos.first()->row();
        const QString texto = grid->item(renglon, 0)->text();
        // The name serves only to reject incomplete rows: "15/ABC" gives "ABC", while "15/" gives
        // an empty name and is refused. The number comes from the hidden column, so a slash in the
        // name cannot spoil it.
        const QString nombre = texto.mid(texto.lastIndexOf('/') + 1).trimmed();
        const QString numero = grid->item(renglon, 1)->text();
        if (nombre.isEmpty() || numero.isEmpty()) {
            ShowMessage("El Cliente seleccionado no cuenta con el dato Número Cliente");
            return;
        }
        if (agil) {
            if (!TomarClienteVentaAgil(numero))
                ShowMessage("Ocurrio un errro al obtener los datos del cliente seleccionado");
        } else
            TomarCliente(numero, true);
        // Reached after either kind of sale, also when the agile one reported an error. Without a
        // selection, with an incomplete row or after an exception the modal stays open for another
        // try.
        CerrarModalClientes();
    } catch (const std::exception& e) {
        Fallo(e, " Error al seleccionar el cliente : ");
    }
}

void CancelarModalClientes()
{
    if (EnVentaAgil()) {
        EscribirLogOperaciones("Se cerró modal búsqueda clientes en pantalla venta ágil");
    } else {
        EscribirLogOperaciones("Se cerró modal búsqueda clientes en pantalla ventas");
        QLineEdit* numero = Caja()->edtClienteSeleccionado;
        const int idCliente = Ventas()->Venta().IdClienteVenta;
        // Must run before CerrarModalClientes, which reads the box to place the focus. With no
        // customer on the sale (id 0) the box stays empty and gets the focus itself.
        if (numero->text().isEmpty() && idCliente > 0)
            numero->setText(LNClientes::ObtenerNumeroClientePorIdCliente(idCliente));
    }
    CerrarModalClientes();
}

void CerrarModalClientes()
{
    TModalSeleccionClientes* modal = Modal();
    frmTovanel->OcultarModal(modal);
    modal->lblMensajeErrorModalCliente->clear();
    modal->lblMensajeErrorModalCliente->hide();
    modal->strgrdClientes->setFocusPolicy(Qt::NoFocus);
    TGanchosVentaCliente& ganchos = GanchosVentaCliente();
    // The quick keys, the product label and the customer box belong to the general page, so the
    // agile sale only needs its capture focused.
    if (EnVentaAgil()) {
        ganchos.EnfocarCaptura(true);
        return;
    }
    Ventas()->lblInfoProductoEncontrado->clear();
    ganchos.TeclasRapidasVentas(true);
    // An empty box asks for a customer first; with a number in it the cashier goes on with
    // products.
    if (Caja()->edtClienteSeleccionado->text().isEmpty())
        Caja()->edtClienteSeleccionado->setFocus();
    else
        ganchos.EnfocarCaptura(false);
}

}
