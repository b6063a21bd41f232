/*
 * Chooses the customer of the sale on screen, for both the general and the agile sale page. A
 * number typed in the customer box or a row picked in the selection modal leads to a row of
 * IdsClientes; TomarCliente then hands it to MostrarClienteVenta, or EstablecerClienteVentaAgil
 * takes it for the agile page. Both write to the shared VentaActiva() first and then fill widgets
 * reached through frmTovanel. Work that belongs to the sale pages, such as leaving a sale or
 * moving the focus, goes through the hooks of GanchosVentaCliente.
 */
#include "masterdata/CDClientes.h"

#include "app/EstadoAplicacion.h"
#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/database/BaseDatosSQLServer.h"
#include "app/unidadTovanel.h"
#include "masterdata/GanchosVentaCliente.h"
#include "masterdata/LNCategoriaPrecios.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNTiposCambios.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "sales/EstadoVenta.h"
#include "sales/LNEstatusPedido.h"
#include "sales/VentaEnCurso.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTableWidget>

#include <optional>

// Leaves the active sale and empties its lines, held-sale id and global discount, whether or not
// it was stored. IdClienteVenta is not reset here; MostrarClienteVenta replaces it.
void DejarVentaSinPantalla()
{
    const TGanchosVentaCliente& ganchos = GanchosVentaCliente();
    // Only a sale newly captured for a known customer is stored as a pending order. One with a
    // held or shown id, or marked as loaded, is just cleared. The store comes before the clearing
    // because VentaEnCaptura is built from the active sale.
    if (!VentaActiva().DetallesVentaActual.empty() && VentaActiva().IdVentaEnEspera == 0
        && VentaActiva().IdVentaMostrada == 0 && !VentaActiva().VentaCargada
        && VentaActiva().IdClienteVenta > 0)
        LNEstatusPedido::InsertarPedidoVentaPendiente(
            VentaEnCaptura(VentaActiva(), ganchos.ImpuestosVenta(), ganchos.ObservacionesVenta()));
    VentaActiva().DetallesVentaActual.clear();
    VentaActiva().IdVentaEnEspera = 0;
    VentaActiva().DescuentoGlobalActual = 0;
}

// One set of hooks for the whole program, created at the first call. The reference is not const,
// so a hook replaced by one caller is the one that later callers run.
TGanchosVentaCliente& GanchosVentaCliente()
{
    static TGanchosVentaCliente ganchos;
    return ganchos;
}

namespace CDClientes {

namespace {

    // The field order is part of the contract: ConsultarClienteVenta fills the struct by position,
    // and swapping two int fields would still compile but mix up their values.
    struct TFilaClienteVenta {
        int CIDCliente = 0;
        int PrecioProducto = 0;
        QString NumeroCliente;
        QString RazonSocial;
        QString CategoriaPrecio;
        int IdMoneda = 0;
    };

    // Reads through frmTovanel without a check, as Modal and EnVentaAgil do, so the main window
    // must exist when they are called.
    TCajaClienteVenta* Caja()
    {
        return frmTovanel->tbitemMainPos->CajaClienteVenta;
    }
    TModalSeleccionClientes* Modal()
    {
        return frmTovanel->tbitemMainPos->trectSeleccionClientes;
    }
    // The visible tab decides which sale the modal serves, so the answer can change when the user
    // switches tabs.
    bool EnVentaAgil()
    {
        return frmTovanel->TabControl1->currentWidget() == frmTovanel->tbiVentaAgil;
    }

    // The customer of the current company with that number: without regard to letter case on
    // SQLite unless `Exacto`. The number is a bound parameter.
    std::optional<TFilaClienteVenta> ConsultarClienteVenta(const QString& Numero, bool Exacto)
    {
        const QString sql = "SELECT CIDCliente, PrecioProducto, NumeroCliente, RazonSocial, "
                            "CategoriaPrecio, IdMoneda FROM IdsClientes WHERE NumeroCliente = "
                            ":PNumero";
        // The company condition is added after the choice of engine, so that COLLATE NOCASE stays
        // next to the number comparison it applies to.
        TConsulta consulta(DatosBrivalaVR(),
            (Exacto ? sql : SQLSegunMotor(sql + " COLLATE NOCASE", sql))
                + " and IdEmpresa = :PIdEmpresa");
        consulta.ParamByName("PNumero").SetAsString(Numero);
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresaActual);
        consulta.Open();
        if (consulta.IsEmpty())
            return std::nullopt;
        // If several rows match, for instance a1 and A1 in a search without regard to case, the
        // first one the engine returns is taken.
        return TFilaClienteVenta { consulta.FieldByName("CIDCliente").AsInteger(),
            consulta.FieldByName("PrecioProducto").AsInteger(),
            consulta.FieldByName("NumeroCliente").AsString(),
            consulta.FieldByName("RazonSocial").AsString(),
            consulta.FieldByName("CategoriaPrecio").AsString(),
            consulta.FieldByName("IdMoneda").AsInteger() };
    }

    // Makes the row the general sale's customer: an open sale with lines is kept for the previous
    // customer, the screen starts a new sale in the customer's currency, list and discount.
    void TomarCliente(const TFilaClienteVenta& fila)
    {
        // Picking the same customer again must not reach DejarVenta, which would end the sale in
        // progress.
        if (fila.CIDCliente == VentaActiva().IdClienteVenta)
            return;
        // The old sale has to be left first: MostrarClienteVenta overwrites IdClienteVenta, and
        // the order would then be stored for the new customer.
        GanchosVentaCliente().DejarVenta();
        MostrarClienteVenta(fila.CIDCliente, fila.NumeroCliente, fila.RazonSocial,
            fila.PrecioProducto, fila.CategoriaPrecio, fila.IdMoneda);
    }

    void AbrirModal()
    {
        // The quick keys of the sale page stay off while the modal is open; CerrarModalClientes
        // turns them on again.
        GanchosVentaCliente().TeclasRapidasVentas(false);
        frmTovanel->MostrarModal(Modal(), Modal()->edtNumeroCliente);
    }

    // Shows the message and empties the search fields and the customer box. Callers must read the
    // typed number before this call. The emptied box also matters later, since
    // CancelarModalClientes refills it with the current customer's number only when it is empty.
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

    // Escapes the LIKE wildcards so that the typed text is matched as it is.
    QString Contiene(const QString& texto)
    {
        QString escapado = texto;
        // The order matters: with the backslash last, the escapes added for % and _ would be
        // doubled. A typed 10% becomes %10\%%, where only the outer signs are wildcards.
        escapado.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
        return '%' + escapado + '%';
    }

    // A name is used before a number, and with neither the active customers of the company are
    // listed. The caller still has to open the query.
    TConsulta ConsultaFiltro(const QString& nombre, const QString& numero)
    {
        const QString base = "SELECT NumeroCliente, RazonSocial From IdsClientes WHERE "
                             "IdEstatusCliente = 1 and ";
        const QString empresa = " and IdEmpresa = :PIdEmpresa";
        QString sql;
        if (!nombre.isEmpty())
            sql = SQLSegunMotor(base + "RazonSocial LIKE :PFiltro ESCAPE '\\'" + empresa
                    + " ORDER BY RazonSocial COLLATE NOCASE ASC",
                base + "RazonSocial LIKE :PFiltro ESCAPE '\\'" + empresa
                    + " ORDER BY RazonSocial ASC");
        else if (!numero.isEmpty())
            sql = SQLSegunMotor(base + "NumeroCliente LIKE :PFiltro ESCAPE '\\' COLLATE NOCASE"
                    + empresa
                    + " ORDER BY NumeroCliente COLLATE NOCASE ASC, RazonSocial COLLATE NOCASE ASC",
                base + "NumeroCliente LIKE :PFiltro ESCAPE '\\'" + empresa
                    + " ORDER BY NumeroCliente ASC, RazonSocial ASC");
        else
            sql = SQLSegunMotor("SELECT NumeroCliente, RazonSocial From IdsClientes WHERE "
                                "IdEstatusCliente = 1"
                    + empresa + " ORDER BY RazonSocial COLLATE NOCASE ASC",
                "SELECT NumeroCliente, RazonSocial From IdsClientes WHERE IdEstatusCliente = 1"
                    + empresa + " ORDER BY RazonSocial ASC");
        TConsulta consulta(DatosBrivalaVR(), sql);
        // The statement without a filter has no PFiltro, so the parameter is set only when one of
        // the two texts was given.
        if (!nombre.isEmpty() || !numero.isEmpty())
            consulta.ParamByName("PFiltro").SetAsString(
                Contiene(nombre.isEmpty() ? numero : nombre));
        consulta.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresaActual);
        return consulta;
    }

    // The text stands between the class name and the error message without added spaces, so
    // callers pass it with a leading space and a closing " : ".
    void Fallo(const std::exception& e, const QString& texto)
    {
        const QString mensaje = NombreClase(e) + texto + MensajeDe(e);
        ShowMessage(mensaje);
        EscribirLogExcepciones(mensaje);
    }

    // The agile sale takes the customer of that number; false when it cannot be read.
    bool TomarClienteVentaAgil(const QString& numero)
    {
        // An id below 1 counts as no customer and stops before EstablecerClienteVentaAgil, which
        // leaves the current agile sale as it was.
        const TCliente cliente = ObtenerClientePorNumeroCliente(numero, IdEmpresaActual);
        return cliente.IdCliente >= 1 && EstablecerClienteVentaAgil(cliente);
    }

}

// Sets customer, currency, exchange rate and price list currency of the agile sale. The currency
// is checked before anything is changed, so a false result leaves sale and screen untouched.
bool EstablecerClienteVentaAgil(const TCliente& cliente)
{
    const TMoneda moneda = LNMonedas::ObtenerMonedaPorIdMoneda(cliente.IdMoneda);
    if (moneda.IdMoneda < 1)
        return false;
    TPaginaVentaAgil* agil = frmTovanel->tbiVentaAgil;
    VentaActiva().ClienteVenta = cliente;
    // The rate starts at 0 with id 0 and is filled below only if one is found, so the previous
    // customer's rate cannot remain.
    VentaActiva().MonedaClienteVentaAgil = { moneda, 0, 0 };
    agil->lblClienteVentaAgil->setText(cliente.RazonSocial);
    GanchosVentaCliente().LimpiarVentaAgil();
    const bool otraMoneda = moneda.IdMoneda != MonedaBase.IdMoneda;
    agil->layTipoCambioClienteAgil->setVisible(otraMoneda);
    if (otraMoneda)
        agil->lblMonedaTipoCambioClienteAgil->setText(moneda.Clave);
    const TValorTipoCambio tasa = LNTiposCambios::ObtenreValorTipoCambioCliente(moneda);
    // An id of 0 is accepted; only a negative one or a rate marked as not found is passed over.
    if (tasa.IdTipoCambio > -1 && tasa.Encontrado) {
        VentaActiva().MonedaClienteVentaAgil.IdValorTipoCambio = tasa.IdTipoCambio;
        VentaActiva().MonedaClienteVentaAgil.ValorTipoCambio = tasa.Valor;
        // isHidden looks at the panel's own state, set by setVisible above. isVisible would also
        // be false while a parent is not shown, and the rate would not be written.
        if (!agil->layTipoCambioClienteAgil->isHidden())
            agil->edtTIpoCambioClienteAgil->setText(
                FormatFloat(MascaraNumero, tasa.Valor).remove(','));
    }
    // The price list may be in another currency than the customer's, so it is looked up on its own
    // from PrecioProducto.
    VentaActiva().MonedaListaPreciosVentaAgil.Moneda
        = LNMonedas::ObtenerMonedaPrecioProducto(EmpresaExtraActual, cliente.PrecioProducto);
    return true;
}

QString EstablecerMonedaListaPrecios(int ListaPrecio)
{
    // Starts from an empty record so that nothing of the previous list stays. The currency must be
    // set before the rate, which is looked up from it. The returned key is the label shown beside
    // the price list.
    VentaActiva().DatosMonedaProducto = TDatosMoneda();
    VentaActiva().DatosMonedaProducto.Moneda
        = LNMonedas::ObtenerMonedaPrecioProducto(EmpresaExtraActual, ListaPrecio);
    VentaActiva().DatosMonedaProducto.ValorTipoCambio
        = LNTiposCambios::ObtenerValorTipoCambioMonedaEmpresa(
            VentaActiva().DatosMonedaProducto.Moneda, IdEmpresaActual);
    return VentaActiva().DatosMonedaProducto.Moneda.Clave;
}

// Writes the customer to the active sale and then to the customer box. It does not leave the
// previous sale; TomarCliente does that before calling it.
void MostrarClienteVenta(int CIDCliente, const QString& NumeroCliente, const QString& RazonSocial,
    int PrecioProducto, const QString& CategoriaPrecio, int IdMoneda)
{
    VentaActiva().IdClienteVenta = CIDCliente;
    VentaActiva().MonedaVenta.IdMoneda = IdMoneda;
    LNMonedas::ObtenerDatosMonedaCliente(IdMoneda);
    const QString claveLista = EstablecerMonedaListaPrecios(PrecioProducto);
    const QString descuento = LNCategoriaPrecios::ObtenerPorcDescCliente(CategoriaPrecio);
    VentaActiva().ClienteActual.IdCliente = CIDCliente;
    VentaActiva().ClienteActual.NumeroCliente = NumeroCliente;
    VentaActiva().ClienteActual.RazonSocial = RazonSocial;
    // The widgets are touched on the main thread only. The lambda holds references to the
    // parameters and locals, so it has to finish before this function returns.
    EjecutarEnHiloPrincipal([&] {
        TCajaClienteVenta* caja = Caja();
        caja->edtClienteSeleccionado->setText(NumeroCliente);
        // Price lists 1 to 10 sit at positions 0 to 9 of the combo: list 3 selects position 2,
        // while 0 or 11 falls back to position 0.
        const bool listaValida = PrecioProducto >= 1 && PrecioProducto <= 10;
        caja->cbListaPrecios->setCurrentIndex(listaValida ? PrecioProducto - 1 : 0);
        caja->lblTipoCambioPrecio->setText(claveLista);
        caja->edtRazonSocialCliente->setText(RazonSocial);
        caja->edtDescCliente->setText(descuento);
    });
}

void BuscarClientePorNumero()
{
    // Leaving the edit as the main window is destroyed: nothing to look up.
    if (!frmTovanel)
        return;
    TCajaClienteVenta* caja = Caja();
    if (caja->edtClienteSeleccionado->text().isEmpty())
        return;
    try {
        EscribirLogOperaciones("Se buscó cliente por No. Cliente");
        if (const auto fila = ConsultarClienteVenta(caja->edtClienteSeleccionado->text(), false)) {
            TomarCliente(*fila);
            return;
        }
        // The search starts over with no rows from an earlier one, so an old row cannot be picked
        // for the number that was not found.
        NoEncontrado();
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
    // Copied before NoEncontrado can empty the box. A number that is found takes the customer at
    // once and the modal does not open.
    const QString numero = Caja()->edtClienteSeleccionado->text();
    if (numero.isEmpty()) {
        modal->edtNumeroCliente->clear();
        modal->Preparar();
    } else if (const auto fila = ConsultarClienteVenta(numero, false)) {
        TomarCliente(*fila);
        return;
    } else
        NoEncontrado();
    AbrirModal();
    modal->lblMensajeRegistrosClientes->hide();
}

void ConsultarClientesPorFiltro()
{
    TModalSeleccionClientes* modal = Modal();
    try {
        TConsulta consulta = ConsultaFiltro(
            modal->edtNombreClienteFiltro->text(), modal->edtNumeroCliente->text());
        consulta.Open();
        QTableWidget* grid = modal->strgrdClientes;
        modal->lstbxClientes->clear();
        modal->lblMensajeRegistrosClientes->hide();
        grid->setRowCount(0);
        grid->clearSelection();
        grid->setColumnWidth(0, grid->width() - 20);
        // The limit is in characters, the widths are in pixels. In a grid 990 wide, a text of 172
        // characters passes the limit of 171 and widens the column to 1600, which then stays so
        // for the other rows.
        const int largo = grid->width() == 990 ? 171 : 233;
        for (; !consulta.Eof(); consulta.Next()) {
            const QString numero = consulta.FieldByName("NumeroCliente").AsString();
            // Column 0 shows number and name together, while column 1 keeps the number alone.
            // SeleccionarClienteDeLista reads both, so the two columns and the slash must stay in
            // step with it.
            const QString texto = numero + "/" + consulta.FieldByName("RazonSocial").AsString();
            const int renglon = grid->rowCount();
            grid->insertRow(renglon);
            grid->setItem(renglon, 0, new QTableWidgetItem(texto));
            grid->setItem(renglon, 1, new QTableWidgetItem(numero));
            if (texto.size() > largo)
                grid->setColumnWidth(0, 1600);
        }
        if (grid->rowCount() == 0) {
            modal->lblMensajeRegistrosClientes->show();
            return;
        }
        // CerrarModalClientes sets the grid to NoFocus; this lets it take the focus by key and
        // click again. The first row is selected so that the user can accept it directly.
        grid->setFocusPolicy(Qt::StrongFocus);
        grid->selectRow(0);
        grid->setFocus();
    } catch (const std::exception& e) {
        Fallo(e, " Error al obtener el cliente  : ");
    }
}

void SeleccionarClienteDeLista()
{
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
        const int renglon = elegidos.first()->row();
        const QString texto = grid->item(renglon, 0)->text();
        // "C01/Juan" gives "Juan". The name only serves to check that it is not empty; the
        // customer is looked up by the number of column 1.
        const QString nombre = texto.mid(texto.lastIndexOf('/') + 1).trimmed();
        const QString numero = grid->item(renglon, 1)->text();
        if (nombre.isEmpty() || numero.isEmpty()) {
            ShowMessage("El Cliente seleccionado no cuenta con el dato Número Cliente");
            return;
        }
        if (agil) {
            if (!TomarClienteVentaAgil(numero))
                ShowMessage("Ocurrio un errro al obtener los datos del cliente seleccionado");
        } else if (const auto fila = ConsultarClienteVenta(numero, true))
            TomarCliente(*fila);
        // Reached on both pages, also when the customer could not be taken. The early returns
        // above leave the modal open for another choice.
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
        // A failed search empties the box while the sale keeps its customer, so cancelling puts
        // that customer's number back. A number still in the box is left alone.
        if (numero->text().isEmpty() && VentaActiva().IdClienteVenta > 0)
            numero->setText(ObtenerNumeroClientePorIdCliente(VentaActiva().IdClienteVenta));
    }
    CerrarModalClientes();
}

// Hides the modal, clears its error message and returns the focus to the page in use. The agile
// page returns early, because the product label, quick keys and customer box below belong to the
// general page.
void CerrarModalClientes()
{
    TModalSeleccionClientes* modal = Modal();
    frmTovanel->OcultarModal(modal);
    modal->lblMensajeErrorModalCliente->clear();
    modal->lblMensajeErrorModalCliente->hide();
    modal->strgrdClientes->setFocusPolicy(Qt::NoFocus);
    TGanchosVentaCliente& ganchos = GanchosVentaCliente();
    if (EnVentaAgil()) {
        ganchos.EnfocarCaptura(true);
        return;
    }
    frmTovanel->tbitemMainPos->lblInfoProductoEncontrado->clear();
    ganchos.TeclasRapidasVentas(true);
    // Without a customer number the user continues in the customer box, otherwise at the capture
    // of the sale.
    if (Caja()->edtClienteSeleccionado->text().isEmpty())
        Caja()->edtClienteSeleccionado->setFocus();
    else
        ganchos.EnfocarCaptura(false);
}

}
