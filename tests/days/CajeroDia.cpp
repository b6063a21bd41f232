/*
 * Plays the cashier at the till's real pages: it picks menu entries, types into edits, clicks
 * buttons and waits for the background workers. Sales, credit payments, cash moves, returns, cuts,
 * resends and invoices each run as a chain of such steps, and the first one that goes wrong ends
 * the chain with a Spanish text saying what was seen; an empty text means no step failed. What the
 * screens do is checked against the database, whose new rows are told from older ones by the
 * highest ID read beforehand. IDs, folios, refunds, tickets and messages go back into the caller's
 * book records. The steps lean on the page, modal and shift the previous one left, so their order
 * matters.
 */
#include "CajeroDia.h"

#include "core/FilasBD.h"
#include "platform/net/Internet.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "printing/MemoFormato.h"
#include "sales/ListadoVentas.h"
#include "sales/ModeloDatosVenta.h"
#include "screens/CajeroVentas.h"
#include "screens/DialogosGerente.h"
#include "screens/ListaVentaAgil.h"
#include "screens/ModalCapasCaracteristicas.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ModalHistorialCortes.h"
#include "screens/ModalPagoVentaAgil.h"
#include "screens/ModalReenviarVentas.h"
#include "screens/ModalSeleccionClientes.h"
#include "screens/ModalSkims.h"
#include "screens/ModalVentasPantalla.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaFacturacion.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "screens/RejillaVenta.h"
#include "shell/unidadTovanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <cmath>

// An entry the menu lacks is added at its top level, so a page can be asked for by its text even
// when this session's menu was not filled with it.
void ElegirMenu(TfrmTovanel& Ventana, const QString& Texto)
{
    QTreeWidget* menu = Ventana.treViewMenu;
    const QList<QTreeWidgetItem*> halladas = menu->findItems(Texto, Qt::MatchRecursive);
    QTreeWidgetItem* entrada
        = halladas.isEmpty() ? new QTreeWidgetItem(menu, { Texto }) : halladas.first();
    // The tree signals a change only when the current item differs from the one before; clearing
    // it first makes picking the same entry twice in a row count as a new choice.
    menu->setCurrentItem(nullptr);
    menu->setCurrentItem(entrada);
}

namespace {

// Cents as the text a cashier types, with a point and two decimals whatever the amount: 1682 gives
// "16.82", 200 gives "2.00". It serves pesos and dollars alike.
QString Monto(qint64 centavos)
{
    return QString::number(double(centavos) / 100, 'f', 2);
}

// Clears the edit and types the text into it key by key.
void Teclear(QLineEdit* edit, const QString& texto)
{
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, texto);
}

// Names and edits are parallel lists, so the position of the name gives its amount edit. A form of
// payment the modal does not list gives null, which callers must check before typing.
QLineEdit* FilaPago(const TModalCatalogoDinamico& pago, const char* forma)
{
    const TComponentesFormaPago& c = pago.ComponentesFormaPago();
    const qsizetype fila = c.NombresFormaPago.indexOf(QString::fromUtf8(forma));
    return fila < 0 ? nullptr : c.Importes.value(fila);
}

// A package's lines come from one scan of its code, "N*" first for more than one package.
QString CodigoPaquete(const LineaLibro& l)
{
    const QString codigo = QString::fromUtf8(l.Paquete->Codigo);
    return l.Paquetes > 1 ? QStringLiteral("%1*%2").arg(l.Paquetes).arg(codigo) : codigo;
}

// Compares addresses, not contents: the line's component must point into its package's own list,
// not at a copy. A line without a package counts as a first one, so callers scan it like any
// other.
bool PrimeraDelPaquete(const LineaLibro& l)
{
    return !l.Paquete || l.Componente == &l.Paquete->Componentes.front();
}

// How many rows one scan must add: a package of three components adds three, whatever number of
// packages the "N*" asks for; anything else adds one.
int LineasEscaneadas(const LineaLibro& l)
{
    return l.Paquete ? int(l.Paquete->Componentes.size()) : 1;
}

// A bare code sells one unit: a book line of more, neither "N*code" nor a scale label, a package,
// a lot's choice or a weighed product, would ring up less than the book counts.
QString SinMultiplicar(const LineaLibro& l)
{
    // A quantity of 1 needs no multiplier, and the other cases carry their quantity some other
    // way, so only a plain line of more than one unit is refused. Both sale pages ask this before
    // scanning, so a badly built line fails with its product's code instead of as a wrong total
    // later.
    if (l.Cantidad == 1 || l.Multiplicada || l.Paquete || l.Capa || !l.Etiqueta.isEmpty()
        || l.Producto->PorPeso)
        return {};
    return QStringLiteral("la línea de %1 pide %2 unidades sin \"N*\"")
        .arg(QString::fromUtf8(l.Producto->Codigo))
        .arg(l.Cantidad);
}

// The line's lot filled with its quantity, or its series ticked, in the choice modal the scan
// opened, and accepted.
QString ElegirCapa(TModalCapasCaracteristicas* modal, const LineaLibro& l)
{
    // The scan must have opened the choice by now. A hidden modal would still hold the rows of
    // some earlier choice, so nothing is looked up in it.
    if (modal->isHidden())
        return QStringLiteral("%1 no abrió la elección de lote o serie").arg(l.Producto->Codigo);
    // A filled series decides the way of choosing: it is matched in column 1 and ticked in column
    // 0. Otherwise the lot is matched in column 2 and its quantity written in column 11.
    const bool serie = !l.Capa->Serie.isEmpty();
    QTableWidget* capas = modal->strgrdCapas;
    int fila = -1;
    for (int f = 0; f < capas->rowCount() && fila < 0; ++f)
        if (capas->item(f, serie ? 1 : 2)
            && capas->item(f, serie ? 1 : 2)->text() == (serie ? l.Capa->Serie : l.Capa->Lote))
            fila = f;
    // The modal is cancelled before the failure is returned, so it does not stay open over the
    // sale page.
    if (fila < 0) {
        modal->spdbtnCancelarSeleccion->click();
        return QStringLiteral("la elección de %1 no lista %2")
            .arg(l.Producto->Codigo, serie ? l.Capa->Serie : l.Capa->Lote);
    }
    if (serie)
        capas->item(fila, 0)->setCheckState(Qt::Checked);
    else
        capas->item(fila, 11)->setText(QString::number(l.Cantidad));
    modal->spdbtnAceptarSeleccion->click();
    // A modal still open after accepting has refused the choice, for example its quantity; it is
    // closed here too before reporting.
    if (!modal->isHidden()) {
        modal->spdbtnCancelarSeleccion->click();
        return QStringLiteral("la elección de %1 no aceptó %2")
            .arg(l.Producto->Codigo, serie ? l.Capa->Serie : l.Capa->Lote);
    }
    return {};
}

}

// Window and message log are kept by reference and must outlive the cashier. With a central port
// of 0 the link is left as the caller set it; with any other, credit sales and invoices switch it
// on for their own duration.
CajeroDia::CajeroDia(TfrmTovanel& Ventana, ContestadorMensajes& Mensajes, quint16 PuertoCentral)
    : ventana_(Ventana)
    , mensajes_(Mensajes)
    , puertoCentral_(PuertoCentral)
{
}

// Gives all messages shown since position `Desde`, not just the last, joined by " / ". Callers
// note the log's size before they act and pass it here, so older messages stay out of the failure
// text.
QString CajeroDia::UltimoMensaje(qsizetype Desde) const
{
    return mensajes_.Textos().mid(Desde).join(QStringLiteral(" / "));
}

// `Fondo` says what state the shift must be in: 0 means already open, so the modal must be hidden;
// any other amount means the till must be asking for its opening fund. Either mismatch is a
// failure, which shows a cut that did not close the shift or a shift that was lost.
QString CajeroDia::AbrirCaja(qint64 Fondo)
{
    TModalSkims* caja = ventana_.recDepositos;
    if (caja->isHidden() != (Fondo == 0))
        return Fondo == 0 ? QStringLiteral("la caja pide \"%1\" con el turno abierto")
                                .arg(caja->lblTituloDeposito->text())
                          : QStringLiteral("la caja no pide abrirse tras el corte");
    if (Fondo == 0)
        return {};
    // The same modal also takes deposits and withdrawals (MoverEfectivo), so its title is checked
    // before the fund is typed into it.
    if (caja->lblTituloDeposito->text() != QStringLiteral("Abrir Caja"))
        return QStringLiteral("la caja pide \"%1\" antes de vender")
            .arg(caja->lblTituloDeposito->text());
    caja->cbConcepto->setCurrentIndex(caja->cbConcepto->findText(QStringLiteral("Fondo inicial")));
    Teclear(caja->edtImporteDeposito, Monto(Fondo));
    caja->spdbtnAceptarDeposito->click();
    if (!caja->isHidden())
        return QStringLiteral("\"Abrir Caja\" no aceptó el fondo: ")
            + caja->lblErrorDeposito->text();
    return {};
}

// Rings the sale up on the general page in the book's order: client, lines with their discounts,
// global discount, payment. It is the sale road that can open the shift, through `Fondo`. On
// success `Venta` gets the stored ID, series and folio.
QString CajeroDia::VenderGeneral(VentaLibro& Venta, qint64 Fondo)
{
    TPaginaVentas* pagina = ventana_.tbitemMainPos;
    const qsizetype antes = mensajes_.Textos().size();
    ElegirMenu(ventana_, QStringLiteral("Nueva Venta"));
    if (ventana_.TabControl1->currentWidget() != pagina)
        return QStringLiteral("la pantalla de venta no abrió: ") + UltimoMensaje(antes);
    if (const QString falla = AbrirCaja(Fondo); !falla.isEmpty())
        return falla;
    CajeroVentas::TomarCliente(pagina, QString::fromUtf8(Venta.Cliente->Numero));
    // The order of the cases matters: a package's code wins over a multiplier, a multiplier over a
    // scale label, and what is left is a plain barcode. With a quantity of 3 and `Multiplicada`,
    // the scan is "3*" and the barcode.
    const auto escanear = [pagina](const LineaLibro& l) {
        CajeroVentas::Escanear(pagina,
            l.Paquete            ? CodigoPaquete(l)
                : l.Multiplicada ? QStringLiteral("%1*%2").arg(l.Cantidad).arg(l.Producto->Barcode)
                : l.Etiqueta.isEmpty() ? QString::fromUtf8(l.Producto->Barcode)
                                       : l.Etiqueta);
    };
    QAbstractItemModel* rejilla = pagina->strgrdDatosVenta->model();
    // Read before the first scan, so a sale held and reopened midway also lies above it. Guardada
    // then demands a single new row, which means the reopened sale must be paid under one record
    // and not leave the held one behind.
    const int anterior = FilasBD("SELECT COALESCE(MAX(ID), 0) FROM IdsPedidos").value(0).toInt();
    for (std::size_t i = 0; i < Venta.Lineas.size(); ++i) {
        if (Venta.Retenidas > 0 && int(i) == Venta.Retenidas)
            if (const QString falla = RetenerYReabrir(int(i)); !falla.isEmpty())
                return falla;
        // A product the book does not sell is scanned and taken off again. The grid holds i rows
        // at this point, so the extra one is row i; once it is gone the real line takes that
        // place. Were it not removed, the row count after the next scan would be one too many.
        if (int(i) == Venta.LineaBorrada) {
            escanear({ Venta.ProductoBorrado, 1 });
            pagina->strgrdDatosVenta->selectRow(int(i));
            pagina->spdbtnEliminarRegGridVentasClick();
        }
        const LineaLibro& l = Venta.Lineas[i];
        // The package's first line already brought this row in; scanning again would sell the
        // package twice.
        if (!PrimeraDelPaquete(l))
            continue;
        if (const QString falla = SinMultiplicar(l); !falla.isEmpty())
            return falla;
        escanear(l);
        // The choice has to be settled before the rows are counted, as the scan of such a product
        // waits on the modal.
        if (l.Capa)
            if (const QString falla = ElegirCapa(pagina->recCapasCaracteristicas, l);
                !falla.isEmpty())
                return falla + u' ' + UltimoMensaje(antes);
        if (rejilla->rowCount() != int(i) + LineasEscaneadas(l))
            return QStringLiteral("la rejilla tiene %1 líneas tras escanear %2: %3")
                .arg(rejilla->rowCount())
                .arg(QString::fromUtf8(l.Producto->Codigo), UltimoMensaje(antes));
        // Written through the model with the edit role, the way a cell editor hands in its text.
        // It comes after the row count check, so the index exists.
        if (l.DescuentoPorciento > 0)
            rejilla->setData(rejilla->index(int(i), TModeloDatosVenta::ColDescuento),
                QString::number(l.DescuentoPorciento), Qt::EditRole);
    }
    // Left until all lines are in, and ended with Enter as the cashier would end it.
    if (Venta.DescuentoGlobalPorciento > 0) {
        Teclear(pagina->edtDescGlobal, QString::number(Venta.DescuentoGlobalPorciento));
        QTest::keyClick(pagina->edtDescGlobal, Qt::Key_Return);
    }
    if (const QString falla = Pagar(Venta); !falla.isEmpty())
        return falla;
    return Guardada(anterior, Venta);
}

// "Nueva Venta" on a started sale parks it: it must be stored and the grid left empty. The sale is
// then looked up by its ID in the list of sales and must come back with the same number of rows,
// `Lineas`.
QString CajeroDia::RetenerYReabrir(int Lineas)
{
    TPaginaVentas* pagina = ventana_.tbitemMainPos;
    const qsizetype antes = mensajes_.Textos().size();
    pagina->spdbtnNuevaVenta->click();
    // The sale just parked is the newest row, so the highest ID is its own; it is used to find the
    // sale in the list.
    const QString id = FilasBD("SELECT MAX(ID) FROM IdsPedidos").value(0);
    if (id.isEmpty() || pagina->strgrdDatosVenta->model()->rowCount() != 0)
        return QStringLiteral("\"Nueva Venta\" no dejó la venta en espera: ")
            + UltimoMensaje(antes);
    pagina->spdbtnConsultarHistorialVentas->click();
    TModalVentasPantalla* lista = pagina->rectFondoVentasHistorialPantallaVentas;
    lista->btnConsultarHistorialVentasPantalla->click();
    QTableWidget* ventas = lista->strgrdVentasHistorialPantalla;
    int fila = -1;
    for (int f = 0; f < ventas->rowCount() && fila < 0; ++f)
        if (ventas->item(f, CDPedidos::VpId) && ventas->item(f, CDPedidos::VpId)->text() == id)
            fila = f;
    if (fila < 0)
        return QStringLiteral("la lista de ventas no muestra la venta en espera %1").arg(id);
    ventas->setCurrentCell(fila, 0);
    lista->btnAceptarSelHistorialVentasPantalla->click();
    if (pagina->strgrdDatosVenta->model()->rowCount() != Lineas)
        return QStringLiteral("la venta en espera %1 volvió con %2 líneas de %3: %4")
            .arg(id)
            .arg(pagina->strgrdDatosVenta->model()->rowCount())
            .arg(Lineas)
            .arg(UltimoMensaje(antes));
    return {};
}

// Expects exactly one sale above `Anterior`. None means the payment closed its modal without
// storing; two or more mean one sale was stored more than once. The ID, series and folio are what
// later returns, payments and history searches find the sale by.
QString CajeroDia::Guardada(int Anterior, VentaLibro& Venta) const
{
    const QStringList guardada = FilasBD(QStringLiteral("SELECT ID || '|' || Serie || '|' || "
                                                        "FolioVenta FROM IdsPedidos WHERE ID > %1")
                                             .arg(Anterior));
    if (guardada.size() != 1)
        return QStringLiteral("el pago guardó %1 ventas").arg(guardada.size());
    const QStringList campos = guardada.first().split(u'|');
    Venta.IdPedido = campos.value(0).toInt();
    Venta.Serie = campos.value(1);
    Venta.Folio = campos.value(2);
    return {};
}

// The client modal belongs to the general sale page even when the agile one uses it, and may
// already be open by itself. The filter "C7" must leave one client, so that row 0 is surely the
// one wanted.
QString CajeroDia::ElegirClienteAgil()
{
    TPaginaVentaAgil* agil = ventana_.tbiVentaAgil;
    TModalSeleccionClientes* clientes = ventana_.tbitemMainPos->trectSeleccionClientes;
    if (clientes->isHidden())
        agil->spdbtnCambiarClienteVentaAgilClick();
    Teclear(clientes->edtNumeroCliente, QStringLiteral("C7"));
    clientes->spdbtnConsultaClientesFiltro->click();
    if (clientes->strgrdClientes->rowCount() != 1)
        return QStringLiteral("el modal de clientes lista %1 clientes para C7")
            .arg(clientes->strgrdClientes->rowCount());
    clientes->strgrdClientes->selectRow(0);
    clientes->spdbtnAceptarClienteLista->click();
    return {};
}

// Rings the sale up on the agile page, typing each code and Enter. The shift must already be open,
// as no fund can be passed, so a day's or a shift's first sale belongs to VenderGeneral. Only cash
// or dollars are paid here; card and transfer amounts are not looked at.
QString CajeroDia::VenderAgil(VentaLibro& Venta)
{
    TPaginaVentaAgil* agil = ventana_.tbiVentaAgil;
    const qsizetype antes = mensajes_.Textos().size();
    // From one agile sale to the next the page stays open, and the menu is used only when another
    // page is in front.
    if (ventana_.TabControl1->currentWidget() != agil) {
        ElegirMenu(ventana_, QStringLiteral("Venta Ágil"));
        if (ventana_.TabControl1->currentWidget() != agil)
            return QStringLiteral("la venta ágil no abrió: ") + UltimoMensaje(antes);
    }
    // A client chosen for an earlier sale and still held by the page is kept; the modal is used
    // only when there is none.
    if (agil->Venta().ClienteVenta.IdCliente < 1)
        if (const QString falla = ElegirClienteAgil(); !falla.isEmpty())
            return falla;
    if (const QString falla = AbrirCaja(0); !falla.isEmpty())
        return falla;
    const int anterior = FilasBD("SELECT COALESCE(MAX(ID), 0) FROM IdsPedidos").value(0).toInt();
    for (std::size_t i = 0; i < Venta.Lineas.size(); ++i) {
        const LineaLibro& l = Venta.Lineas[i];
        if (!PrimeraDelPaquete(l))
            continue;
        if (const QString falla = SinMultiplicar(l); !falla.isEmpty())
            return falla;
        QLineEdit* entrada = agil->edtProductoVentaAgil;
        // Same order of cases as on the general page, but with the product's code in place of its
        // barcode.
        const QString codigo = l.Paquete ? CodigoPaquete(l)
            : l.Multiplicada       ? QStringLiteral("%1*%2").arg(l.Cantidad).arg(l.Producto->Codigo)
            : l.Etiqueta.isEmpty() ? QString::fromUtf8(l.Producto->Codigo)
                                   : l.Etiqueta;
        Teclear(entrada, codigo);
        QTest::keyClick(entrada, Qt::Key_Return);
        // A product sold by units shows its sale unit first; a second Enter takes it.
        if (!agil->layUnidadMedidaProductoAgil->isHidden()) {
            // Teclear empties the edit first, so the code is not appended to what the first Enter
            // may have left there.
            Teclear(entrada, codigo);
            QTest::keyClick(entrada, Qt::Key_Return);
        }
        if (l.Capa)
            if (const QString falla = ElegirCapa(agil->recCapasCaracteristicas, l);
                !falla.isEmpty())
                return falla + u' ' + UltimoMensaje(antes);
        if (agil->Lineas().Cantidad() != int(i) + LineasEscaneadas(l))
            return QStringLiteral("la venta ágil tiene %1 líneas tras capturar %2: %3")
                .arg(agil->Lineas().Cantidad())
                .arg(QString::fromUtf8(l.Producto->Codigo), UltimoMensaje(antes));
    }
    agil->spdbtnModuloPagoVentaAgilClick();
    TModalPagoVentaAgil* cajon = agil->ModalPagoVentaAgil;
    if (!cajon->isVisible())
        return QStringLiteral("el cobro de la venta ágil no abrió: ") + UltimoMensaje(antes);
    // The currency is picked before the amount, because the number typed next is read in that
    // currency.
    if (Venta.Dolares > 0) {
        const int usd = cajon->cbMonedasModuloPago->findText(QStringLiteral("USD"));
        if (usd < 0)
            return QStringLiteral("el cobro de la venta ágil no ofrece dólares");
        cajon->cbMonedasModuloPago->setCurrentIndex(usd);
    }
    // Either the amount is typed, or the amount the drawer proposes is put to the test. In the
    // second case the Tab is sent first, as the condition's opening step; then the focus and the
    // proposed text are checked, and nothing is typed, so the Enter below pays with the proposal
    // itself. For 200 cents of a dollar the edit must read "2.00".
    if (!Venta.DolaresPropuestos)
        Teclear(
            cajon->edtPagoEfectivoAgil, Monto(Venta.Dolares > 0 ? Venta.Dolares : Venta.Efectivo));
    else if (QTest::keyClick(cajon->cbMonedasModuloPago, Qt::Key_Tab);
             !cajon->edtPagoEfectivoAgil->hasFocus())
        // Enter on the currency list only picks the currency: Tab leads to the amount.
        return QStringLiteral("el cobro de la venta ágil no lleva Tab a los dólares");
    else if (cajon->edtPagoEfectivoAgil->text() != Monto(Venta.Dolares))
        return QStringLiteral("el cobro de la venta ágil de %1 ofrece %2 dólares donde los que "
                              "cubren el total son %3")
            .arg(CuentasDia::Pesos(CuentasDia::Total(Venta)), cajon->edtPagoEfectivoAgil->text(),
                Monto(Venta.Dolares));
    QTest::keyClick(cajon->edtPagoEfectivoAgil, Qt::Key_Return);
    // The result of the wait is not needed: a payment that failed or did not finish leaves the
    // drawer open, and the next check reports it with the drawer's own message.
    EsperarTrabajadores(10000);
    if (cajon->isVisible())
        return QStringLiteral("el cobro de la venta ágil no cobró: \"%1\" %2")
            .arg(cajon->lblMensajeModuloPagoAgil->text(), UltimoMensaje(antes));
    return Guardada(anterior, Venta);
}

// Opens the payment modal and pays as the book says. It stores nothing in `Venta`; VenderGeneral
// reads the saved sale afterwards through Guardada.
QString CajeroDia::Pagar(const VentaLibro& Venta)
{
    TPaginaVentas* pagina = ventana_.tbitemMainPos;
    TModalCatalogoDinamico* pago = pagina->trectCatalogoDinamico;
    const qsizetype antes = mensajes_.Textos().size();
    pagina->spdbtnConfirmarVenta->click();
    if (pago->isHidden())
        return QStringLiteral("el modal de pago no abrió: ") + UltimoMensaje(antes);
    // Credit leaves here before any amount is typed, since it has its own type and no payment rows
    // to fill.
    if (Venta.Forma == FormaPagoDia::Credito)
        return PagarACredito();
    // "Contado", taken once the cashier leaves the list for the amounts.
    pago->cmbTipoPagoEjecutaVenta->setFocus();
    pago->cmbTipoPagoEjecutaVenta->setCurrentIndex(1);
    // A mixed payment fills several rows, one for each amount that is not 0. Dollars are given in
    // cents of a dollar, the rest in cents of a peso.
    const struct {
        const char* forma;
        qint64 importe;
    } filas[] = { { "Efectivo", Venta.Efectivo }, { "Tarjeta", Venta.Tarjeta },
        { "Transferencia", Venta.Transferencia }, { "Dólar", Venta.Dolares } };
    for (const auto& f : filas) {
        if (f.importe == 0)
            continue;
        QLineEdit* fila = FilaPago(*pago, f.forma);
        if (!fila)
            return QStringLiteral("el modal de pago no tiene la fila %1").arg(f.forma);
        Teclear(fila, Monto(f.importe));
    }
    // Tried with the rows filled but before the real payment: it attempts a short payment that
    // must be refused, then puts the full amount back for the click below.
    if (Venta.DolaresPropuestos)
        if (const QString falla = DolaresDeMenos(Venta); !falla.isEmpty())
            return falla + u' ' + UltimoMensaje(antes);
    pago->spdbtnEejcutaVentaCatalogoDinamico->click();
    if (!EsperarTrabajadores(10000))
        return QStringLiteral("el pago no terminó");
    // The modal closes only on a payment it took, so one still open is a refusal. The text sets
    // the book's total beside the one on screen, which shows whether the two disagree on the
    // amount.
    if (!pago->isHidden())
        return QStringLiteral("el modal de pago no cobró %1 de una venta de %2 en pantalla: "
                              "\"%3\" %4")
            .arg(CuentasDia::Pesos(CuentasDia::Total(Venta)), pagina->lblDatoTotal->text(),
                pago->lblInformacionVentanaEjecutaVenta->text(), UltimoMensaje(antes));
    return {};
}

// Checks that the dollars the modal proposes are the fewest that cover the total: its label must
// show them, and one cent of a dollar less must be refused with the exact sum still missing.
QString CajeroDia::DolaresDeMenos(const VentaLibro& Venta)
{
    TModalCatalogoDinamico* pago = ventana_.tbitemMainPos->trectCatalogoDinamico;
    const TComponentesFormaPago& c = pago->ComponentesFormaPago();
    // A missing dollar row gives -1, for which `value` returns null; the label then reads as empty
    // and the comparison below reports it.
    const qsizetype fila = c.NombresFormaPago.indexOf(QStringLiteral("Dólar"));
    const QString rotulo = c.Etiquetas.value(fila) ? c.Etiquetas[fila]->text() : QString();
    if (rotulo != QStringLiteral("Dólar USD $") + Monto(Venta.Dolares))
        return QStringLiteral("la fila de dólares de una venta de %1 dice \"%2\" donde los que "
                              "cubren el total son %3")
            .arg(CuentasDia::Pesos(CuentasDia::Total(Venta)), rotulo, Monto(Venta.Dolares));
    // What one cent of a dollar less leaves unpaid. At a rate of 20.00, a 40.00 sale takes 2.00
    // dollars; 1.99 are worth 39.80, so 0.20 is missing. Cash, card and transfer are left out of
    // the sum, so it holds for a sale paid in dollars alone.
    const qint64 falta
        = CuentasDia::Total(Venta) - CuentasDia::PesosDeDolares(Venta.Dolares - 1, Venta.TasaDolar);
    const QString esperado
        = QStringLiteral("No se pudo completar el pago, resta: MXN $%1 por pagar.")
              .arg(CuentasDia::Pesos(falta));
    QLineEdit* dolares = c.Importes.value(fila);
    Teclear(dolares, Monto(Venta.Dolares - 1));
    pago->spdbtnEejcutaVentaCatalogoDinamico->click();
    if (!EsperarTrabajadores(10000))
        return QStringLiteral("el pago con un centavo de dólar de menos no terminó");
    const QString dicho = pago->lblInformacionVentanaEjecutaVenta->text();
    // Both must hold: the modal still open, so the sale was not taken, and the message with the
    // very amount worked out above.
    if (pago->isHidden() || dicho != esperado)
        return QStringLiteral("%1 dólares para una venta de %2 dicen \"%3\" donde faltan %4")
            .arg(Monto(Venta.Dolares - 1), CuentasDia::Pesos(CuentasDia::Total(Venta)), dicho,
                CuentasDia::Pesos(falta));
    // The full amount goes back in, because Pagar clicks the payment button again right after
    // this.
    Teclear(dolares, Monto(Venta.Dolares));
    return {};
}

QString CajeroDia::PagarACredito()
{
    TModalCatalogoDinamico* pago = ventana_.tbitemMainPos->trectCatalogoDinamico;
    const qsizetype antes = mensajes_.Textos().size();
    // The type is taken once the cashier leaves its list for "Aplicar Pago".
    pago->cmbTipoPagoEjecutaVenta->setFocus();
    pago->cmbTipoPagoEjecutaVenta->setCurrentText(QStringLiteral("Crédito"));
    // A plain list that lacks the entry keeps its old choice when given the text, so the box is
    // read back to learn whether credit was offered.
    if (pago->cmbTipoPagoEjecutaVenta->currentText() != QStringLiteral("Crédito"))
        return QStringLiteral("el modal de pago no ofrece \"Crédito\"");
    pago->chbxAplicarPagoEjecutaVenta->setFocus();
    // Unticked so that the sale is stored owing its whole total; later payments are made through
    // Abonar. The click is sent only when the box is ticked, as it would otherwise tick it.
    if (pago->chbxAplicarPagoEjecutaVenta->isChecked())
        pago->chbxAplicarPagoEjecutaVenta->click();
    // The link is pointed at the central service just for this sale.
    if (puertoCentral_ > 0)
        EstablecerDestinoInternet("127.0.0.1", puertoCentral_);
    pago->spdbtnEejcutaVentaCatalogoDinamico->click();
    const bool terminado = EsperarTrabajadores(10000);
    // Put back before the results are judged, so that a failure does not leave the link up for the
    // steps that follow.
    if (puertoCentral_ > 0)
        EstablecerDestinoInternet("127.0.0.1", 1);
    if (!terminado)
        return QStringLiteral("la venta a crédito no terminó");
    if (!pago->isHidden())
        return QStringLiteral("el modal de pago no guardó la venta a crédito: \"%1\" %2")
            .arg(pago->lblInformacionVentanaEjecutaVenta->text(), UltimoMensaje(antes));
    return {};
}

// Takes a cash payment on a stored credit sale from the list of sales. An empty result means the
// steps ran, not that the payment was stored or the debt settled; callers must look at the stored
// payments for that. `Visto` may be null; otherwise it gets the balance and the remainder as the
// screen words them.
QString CajeroDia::Abonar(const VentaLibro& Venta, qint64 Efectivo, AbonoVisto* Visto, qint64 Fondo)
{
    TPaginaVentas* pagina = ventana_.tbitemMainPos;
    const qsizetype antes = mensajes_.Textos().size();
    ElegirMenu(ventana_, QStringLiteral("Nueva Venta"));
    if (const QString falla = AbrirCaja(Fondo); !falla.isEmpty())
        return falla;
    pagina->spdbtnConsultarHistorialVentas->click();
    TModalVentasPantalla* lista = pagina->rectFondoVentasHistorialPantallaVentas;
    lista->btnConsultarHistorialVentasPantalla->click();
    QTableWidget* ventas = lista->strgrdVentasHistorialPantalla;
    int fila = -1;
    for (int f = 0; f < ventas->rowCount() && fila < 0; ++f)
        if (ventas->item(f, CDPedidos::VpId)
            && ventas->item(f, CDPedidos::VpId)->text() == QString::number(Venta.IdPedido))
            fila = f;
    if (fila < 0)
        return QStringLiteral("la lista de ventas no muestra la venta a crédito %1: %2")
            .arg(Venta.IdPedido)
            .arg(UltimoMensaje(antes));
    ventas->setCurrentCell(fila, 0);
    // The payment panel shows only for a sale that can take one. The list is closed before the
    // failure is returned, so it does not cover the sale page.
    if (!lista->recAplicarPagoCredito->isVisible()) {
        lista->btnCancelarHistorialVentasPantalla->click();
        return QStringLiteral("la venta a crédito %1 no ofrece \"Aplicar Pago\"")
            .arg(Venta.IdPedido);
    }
    lista->spdbtnAplicarPagoCredito->click();
    TModalCatalogoDinamico* pago = pagina->trectCatalogoDinamico;
    QLineEdit* efectivo = FilaPago(*pago, "Efectivo");
    if (pago->isHidden() || !efectivo)
        return QStringLiteral("el pago de la venta a crédito no abrió: ") + UltimoMensaje(antes);
    // Read before the payment is sent, so it is what the screen says is owed before this payment.
    if (Visto)
        Visto->Saldo = pago->lblDatoImporteTotalFinalizaCompra->text();
    Teclear(efectivo, Monto(Efectivo));
    pago->spdbtnEejcutaVentaCatalogoDinamico->click();
    if (!EsperarTrabajadores(10000))
        return QStringLiteral("el pago de la venta a crédito no terminó");
    // A modal that stays open may be saying what is still owed. The text is copied first, then the
    // modal is cancelled to free the page.
    if (!pago->isHidden()) {
        if (Visto && pago->lytMensajesRestantesCredito->isVisible())
            Visto->Resta = pago->lblMensajesRestantesCredito->text();
        pago->spdbtnCancelaEjecutaVentaCatalogoDinamico->click();
    }
    return {};
}

// Makes a deposit ("Cambio") or a withdrawal ("Gastos") during an open shift, on the modal that
// AbrirCaja uses for the opening fund.
QString CajeroDia::MoverEfectivo(const SkimLibro& Skim)
{
    TModalSkims* modal = ventana_.recDepositos;
    ventana_.spdbtnDepositoRetiroClick();
    if (modal->isHidden())
        return QStringLiteral("el manejo de efectivo no abrió");
    QCheckBox* casilla = Skim.Deposito ? modal->chbxDeposito : modal->chbxRetiro;
    // Clicked only when not yet ticked, since a click on a ticked box would clear it.
    if (!casilla->isChecked())
        casilla->click();
    modal->cbConcepto->setCurrentIndex(modal->cbConcepto->findText(
        Skim.Deposito ? QStringLiteral("Cambio") : QStringLiteral("Gastos")));
    Teclear(modal->edtImporteDeposito, Monto(Skim.Importe));
    modal->spdbtnAceptarDeposito->click();
    if (!modal->isHidden()) {
        // The error is read before cancelling, which may reset the modal's label.
        const QString error = modal->lblErrorDeposito->text();
        modal->spdbtnCancelarDeposito->click();
        return QStringLiteral("el %1 de %2 no se aceptó: %3")
            .arg(Skim.Deposito ? "depósito" : "retiro", Monto(Skim.Importe), error);
    }
    return {};
}

// Returns one line of a stored sale, found by the series and folio that Guardada noted.
// `Devolucion` gets the moment, the ID, the refunded cents and the folio of the return as stored.
QString CajeroDia::Devolver(const VentaLibro& Venta, DevolucionLibro& Devolucion)
{
    const qsizetype antes = mensajes_.Textos().size();
    ElegirMenu(ventana_, QStringLiteral("Nueva Devolución"));
    TPaginaDevoluciones* pagina = ventana_.tbDevoluciones;
    if (ventana_.TabControl1->currentWidget() != pagina)
        return QStringLiteral("la pantalla de devoluciones no abrió: ") + UltimoMensaje(antes);
    const int anterior = FilasBD("SELECT COALESCE(MAX(IdDevolucionLocal), 0) FROM IdsDevoluciones")
                             .value(0)
                             .toInt();
    Teclear(pagina->edtSerieVentaDevolucion, Venta.Serie);
    Teclear(pagina->edtFolioVentaDevolucion, Venta.Folio);
    pagina->btnBuscarVentaDevolucion->click();
    pagina->spdbtnBuscarArticulosDevolucion->click();
    QTableWidget* lineas = pagina->strgrdBuscarProductoVentaDev;
    // The line is found by its product code in column 0, and the first row that carries it is
    // taken.
    const QString codigo
        = QString::fromUtf8(Venta.Lineas[std::size_t(Devolucion.Linea)].Producto->Codigo);
    int fila = -1;
    for (int f = 0; f < lineas->rowCount() && fila < 0; ++f)
        if (lineas->item(f, 0) && lineas->item(f, 0)->text() == codigo)
            fila = f;
    if (fila < 0)
        return QStringLiteral("la venta %1-%2 no lista la línea de %3: %4")
            .arg(Venta.Serie, Venta.Folio, codigo, UltimoMensaje(antes));
    lineas->setCurrentCell(fila, 0);
    pagina->btnAceptarProductosDevoluciones->click();
    // With `Propuesta` the quantity the page offers is left untouched, so the return tests that
    // proposal.
    if (!Devolucion.Propuesta)
        Teclear(pagina->edtCantidadProductoDevoluciones,
            CuentasDia::TextoCantidad(
                Venta.Lineas[std::size_t(Devolucion.Linea)], Devolucion.Cantidad));
    pagina->spdbtnAgregarProductoDevolucion->click();
    if (pagina->strgrddevoluciones->rowCount() != 1)
        return QStringLiteral("la devolución no agregó la línea: ") + UltimoMensaje(antes);
    pagina->btnConfirmarDevolucion->click();
    TPanelConfirmacionDevolucion* confirmacion = pagina->recFondoConfirmacionesDevolucion;
    if (confirmacion->isHidden())
        return QStringLiteral("la devolución no pidió confirmarse: ") + UltimoMensaje(antes);
    const QString pregunta = confirmacion->lblConfirmacionDev->text();
    // Taken from the program's clock just before accepting, so it is the time the return is stored
    // under as closely as can be told from outside.
    Devolucion.Momento = Ahora();
    confirmacion->spdbtnAceptarConfirmacionesDev->click();
    if (!EsperarTrabajadores(10000))
        return QStringLiteral("la devolución no terminó de guardarse");
    const QStringList guardada
        = FilasBD(QStringLiteral("SELECT IdDevolucionLocal, Serie, Folio, IdEstatusDevolucion, "
                                 "ImporteTotal FROM "
                                 "IdsDevoluciones WHERE IdDevolucionLocal > %1")
                      .arg(anterior));
    // Fields are counted from 0, so section 3 is the status. One new row with status "2" is
    // demanded; a return stored with another status is reported with the question that was
    // accepted.
    if (guardada.size() != 1 || guardada.first().section(u'|', 3, 3) != QStringLiteral("2"))
        return QStringLiteral("la devolución quedó \"%1\" tras \"%2\": %3")
            .arg(guardada.join(u','), pregunta, UltimoMensaje(antes));
    Devolucion.IdDevolucion = guardada.first().section(u'|', 0, 0).toInt();
    // Rounded rather than cut off, because a decimal amount times 100 can fall just short of a
    // whole cent: 0.29 gives 28.999999999999996, which must become 29.
    Devolucion.Reembolsado = std::llround(guardada.first().section(u'|', 4, 4).toDouble() * 100);
    Devolucion.Folio
        = guardada.first().section(u'|', 1, 1) + u'-' + guardada.first().section(u'|', 2, 2);
    return {};
}

// Cancels a stored return from its history page. An empty result also covers a cancellation the
// page did not go through with, so callers must read the return's status to know how it ended.
QString CajeroDia::CancelarDevolucion(int IdDevolucion)
{
    const qsizetype antes = mensajes_.Textos().size();
    QTreeWidget* menu = ventana_.treViewMenu;
    const QList<QTreeWidgetItem*> entradas
        = menu->findItems(QStringLiteral("Historial de Devoluciones"), Qt::MatchRecursive);
    menu->setCurrentItem(nullptr);
    menu->setCurrentItem(entradas.isEmpty()
            ? new QTreeWidgetItem(menu, { QStringLiteral("Historial de Devoluciones") })
            : entradas.first());
    TPaginaHistorialDevoluciones* historial = ventana_.tbHistorialDevoluciones;
    if (ventana_.TabControl1->currentWidget() != historial)
        return QStringLiteral("el historial de devoluciones no abrió: %1")
            .arg(mensajes_.Textos().mid(antes).join(u'/'));
    // The history is searched by day, so the day the return was stored is taken from its record;
    // the till's clock may have moved on since then.
    const QDate dia = QDate::fromString(
        FilasBD(QStringLiteral("SELECT substr(FechaHoraAlta, 1, 10) FROM IdsDevoluciones WHERE "
                               "IdDevolucionLocal = %1")
                    .arg(IdDevolucion))
            .value(0),
        QStringLiteral("yyyy-MM-dd"));
    historial->deFechaInicialDevoluciones->setDate(dia);
    historial->deFechaFinalDevoluciones->setDate(dia);
    historial->spdbtnConsultarDevoluciones->click();
    QTableWidget* filas = historial->strgrdHistorialDevoluciones;
    int fila = -1;
    // Column 7 holds the return's local ID, the one thing that tells apart two returns of the same
    // sale.
    for (int f = 0; f < filas->rowCount() && fila < 0; ++f)
        if (filas->item(f, 7) && filas->item(f, 7)->text() == QString::number(IdDevolucion))
            fila = f;
    if (fila < 0)
        return QStringLiteral("el historial del %1 no lista la devolución %2")
            .arg(dia.toString(Qt::ISODate))
            .arg(IdDevolucion);
    filas->setCurrentCell(fila, 1);
    historial->spdbtnCancelarDevHistorial->click();
    TPanelConfirmacionDevolucion* pregunta = historial->recFondoConfirmacionesDevolucion;
    // Without a question there is nothing to accept: the page declined the cancellation, and that
    // is not counted as a failure.
    if (pregunta->isHidden())
        return {};
    pregunta->spdbtnAceptarConfirmacionesDev->click();
    if (!EsperarTrabajadores(120000))
        return QStringLiteral("la cancelación de la devolución %1 no terminó").arg(IdDevolucion);
    // Lets the window handle what the workers left in its event queue before the outcome is read.
    QCoreApplication::processEvents();
    const QString estatus = FilasBD(QStringLiteral("SELECT IdEstatusDevolucion FROM "
                                                   "IdsDevoluciones WHERE IdDevolucionLocal = %1")
                                        .arg(IdDevolucion))
                                .value(0);
    // Two outcomes are accepted: "2", the status Devolver leaves, when the return still stands,
    // and "3" after the cancellation. Any other status means it stopped halfway.
    if (estatus != QStringLiteral("2") && estatus != QStringLiteral("3"))
        return QStringLiteral("la devolución %1 quedó en estatus \"%2\" al cancelarla: %3")
            .arg(IdDevolucion)
            .arg(estatus, mensajes_.Textos().mid(antes).join(u'/'));
    return {};
}

// Closes the shift handing in exactly the cash the book expects, then reprints the cut. `Corte`
// gets both texts, so that the caller can compare the ticket with its reprint.
QString CajeroDia::Cortar(CorteLibro& Corte)
{
    const qsizetype antes = mensajes_.Textos().size();
    // The cut page as the cut tests open it: the menu's entry also reloads the saved settings,
    // which this station's session does not hold.
    TPaginaCorteCaja* pagina = ventana_.tbItemCorteCaja;
    ventana_.TabControl1->setCurrentWidget(pagina);
    pagina->PrepararPagina();
    pagina->spdbtnConfirmaCorteDeCaja->click();
    Teclear(pagina->edtEfectivoEntregado, Monto(Corte.Esperado));
    pagina->spdbtnAceptarCorteCaja->click();
    // The whole text must be this one message. A second message shown during the cut would be
    // joined to it and fail the comparison.
    if (UltimoMensaje(antes) != QStringLiteral("Corte realizado correctamente."))
        return QStringLiteral("el corte no se hizo: ") + UltimoMensaje(antes);
    // The ticket must be copied before the reprint, which writes its own lines to the same memo.
    Corte.Ticket = MemoFormato().Lines();
    return Reimprimir(
        FilasBD("SELECT MAX(ID) FROM IdsCortesEncabezado").value(0), Corte.Reimpresion);
}

// Reprints a cut from the history modal and copies its lines. Only cuts of the current day on the
// program's clock are searched, so one from an earlier day is reported as not listed.
QString CajeroDia::Reimprimir(const QString& IdCorte, QStringList& Reimpresion)
{
    TPaginaCorteCaja* pagina = ventana_.tbItemCorteCaja;
    ventana_.TabControl1->setCurrentWidget(pagina);
    // Unlocks the cut screen in the manager's dialogs first, so that the reprint button is not
    // held back by that lock.
    ventana_.DialogosGerente->Pantallas[TDialogosGerente::CorteCaja].Desbloquear();
    pagina->spdbtnMuestraModalReimpresion->click();
    TModalHistorialCortes* historial = pagina->trectSeleccionReimpresionCorteCaja;
    const QDate hoy = Ahora().date();
    historial->deFinicial->setDate(hoy);
    historial->deFFinal->setDate(hoy);
    historial->spdbtnConsultarRegistrosCortesCajaClick();
    QTableWidget* cortes = historial->strgrdHistorialCortesCaja;
    int fila = -1;
    // Column 6 holds the cut's ID, compared as text just as the database gave it.
    for (int f = 0; f < cortes->rowCount() && fila < 0; ++f)
        if (cortes->item(f, 6) && cortes->item(f, 6)->text() == IdCorte)
            fila = f;
    if (fila < 0)
        return QStringLiteral("el historial de cortes no lista el corte %1").arg(IdCorte);
    cortes->selectRow(fila);
    historial->spdbtnAceptarReimpresionCorte->click();
    Reimpresion = MemoFormato().Lines();
    historial->spdbtnCancelarReimpresionCorte->click();
    return {};
}

// Leaves the sale as the current row of the sales history, ready for the buttons that act on it.
// Reenviar and Facturar both start here and rely on that selection.
QString CajeroDia::ElegirEnHistorial(int IdPedido)
{
    const qsizetype antes = mensajes_.Textos().size();
    ElegirMenu(ventana_, QStringLiteral("Historial de Ventas"));
    TPaginaBusquedaArticulos* historial = ventana_.tbitemBusquedaArticulos;
    if (ventana_.TabControl1->currentWidget() != historial)
        return QStringLiteral("el historial de ventas no abrió: ") + UltimoMensaje(antes);
    // The day the sale was stored, as the cashier reads it on its ticket.
    const QDate dia = QDate::fromString(
        FilasBD(QStringLiteral("SELECT substr(Fecha, 1, 10) FROM IdsPedidos WHERE ID = %1")
                    .arg(IdPedido))
            .value(0),
        QStringLiteral("yyyy-MM-dd"));
    historial->deFechaInicialHistorialVentas->setDate(dia);
    historial->deFechaFinalHistorialVentas->setDate(dia);
    historial->btnConsultarHisorialVentas->click();
    QTableWidget* ventas = historial->strgrdDetalleVentaHistorial;
    int fila = -1;
    for (int f = 0; f < ventas->rowCount() && fila < 0; ++f)
        if (ventas->item(f, CDPedidos::HvId)
            && ventas->item(f, CDPedidos::HvId)->text() == QString::number(IdPedido))
            fila = f;
    if (fila < 0)
        return QStringLiteral("el historial del %1 no lista la venta %2: %3")
            .arg(dia.toString(Qt::ISODate))
            .arg(IdPedido)
            .arg(UltimoMensaje(antes));
    ventas->setCurrentCell(fila, 1);
    return {};
}

// Resends a stored sale from the history. Like the cancellation of a return, it gives an empty
// text when the page refuses, so success here does not prove that anything was sent.
QString CajeroDia::Reenviar(int IdPedido)
{
    if (const QString falla = ElegirEnHistorial(IdPedido); !falla.isEmpty())
        return falla;
    TPaginaBusquedaArticulos* historial = ventana_.tbitemBusquedaArticulos;
    historial->spdbtnReenviarVentaHistorial->click();
    TModalReenviarVentas* modal = historial->recFondoReenviarVentas;
    if (modal->isHidden())
        return {};
    modal->rbReenviarVenta->setChecked(true);
    modal->spdbtnAcepartReenviarVentas->click();
    if (!EsperarTrabajadores(120000))
        return QStringLiteral("el reenvío de la venta %1 no terminó").arg(IdPedido);
    QCoreApplication::processEvents();
    return {};
}

// Asks for the invoice of a stored sale. `Factura` should come in with an empty message: the
// message box's text is taken only when the page has left none, so an old text would be kept.
QString CajeroDia::Facturar(const VentaLibro& Venta, FacturaLibro& Factura)
{
    if (const QString falla = ElegirEnHistorial(Venta.IdPedido); !falla.isEmpty())
        return falla;
    // Noted after the sale is picked, so that messages from opening the history are not taken for
    // the invoice's answer.
    const qsizetype antes = mensajes_.Textos().size();
    // The invoice needs the link: the sale goes up and the page asks the office.
    if (puertoCentral_ > 0)
        EstablecerDestinoInternet("127.0.0.1", puertoCentral_);
    // The failure is held until the link is off again; returning at once would leave it pointing
    // at the central service.
    const QString falla = PedirFactura(Factura);
    if (puertoCentral_ > 0)
        EstablecerDestinoInternet("127.0.0.1", 1);
    if (!falla.isEmpty())
        return falla + u' ' + UltimoMensaje(antes);
    // Stamped, or refused before the page opened: the message box said it.
    if (Factura.Mensaje.isEmpty())
        Factura.Mensaje = mensajes_.Textos().mid(antes).value(0);
    return {};
}

// Ends in one of three ways: the page never opens, it opens with a refusal, or the invoice is
// asked for. `PaginaAbierta` tells the first from the others, and the page is left through its
// cancel button whenever it stays in front.
QString CajeroDia::PedirFactura(FacturaLibro& Factura)
{
    ventana_.tbitemBusquedaArticulos->spdbtnFacturarHistorialVentas->click();
    if (!EsperarTrabajadores(60000))
        return QStringLiteral("la apertura de la factura no terminó");
    TPaginaFacturacion* pagina = ventana_.tbiFacturacion;
    Factura.PaginaAbierta = ventana_.TabControl1->currentWidget() == pagina;
    if (!Factura.PaginaAbierta)
        return {};
    // A refused sale shows why on the page, with "Regresar" alone.
    if (pagina->lblMensajeFacturacion->isVisibleTo(pagina)) {
        Factura.Mensaje = pagina->lblMensajeFacturacion->text();
        pagina->spdbtnCancelarFactura->click();
        return {};
    }
    pagina->spdbtnGenerarFactura->click();
    if (!EsperarTrabajadores(60000))
        return QStringLiteral("la factura no terminó");
    // After a stamped invoice the page has given way to another. If it is still in front, it holds
    // the reason, which is copied before the page is closed.
    if (ventana_.TabControl1->currentWidget() == pagina) {
        Factura.Mensaje = pagina->lblMensajeFacturacion->text();
        pagina->spdbtnCancelarFactura->click();
    }
    return {};
}
