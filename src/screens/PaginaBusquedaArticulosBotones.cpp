/*
 * Builds the page's shortcut buttons, arranges them in two rows and ties each to its action, its
 * keyboard order and its on/off state. CrearBotones runs first, from the page constructor, since
 * OrdenarTabulador and TeclasRapidasHistorialVentas work on the buttons it creates. The two
 * reprints share one keyboard twin, which forwards to whichever reprint is shown. Code that opens
 * a dialog turns the buttons off through TeclasRapidasHistorialVentas and turns them on again
 * afterwards.
 */
#include "screens/PaginaBusquedaArticulos.h"

#include "platform/ui/Foco.h"
#include "screens/BotonGemelo.h"
#include "screens/ModalReenviarVentas.h"
#include "screens/PaginaBusquedaArticulosWeb.h"
#include "screens/UnidadEstilos.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Puts the buttons side by side at equal width. Adding them makes them children of the strip, so
// hiding the strip takes its buttons off the screen without touching their own hidden state.
QWidget* Franja(QWidget* padre, const char* nombre, std::initializer_list<QWidget*> botones)
{
    auto* franja = CrearControl<QWidget>(padre, nombre);
    auto* fila = new QHBoxLayout(franja);
    fila->setContentsMargins(0, 0, 0, 0);
    for (QWidget* boton : botones)
        fila->addWidget(boton, 1);
    return franja;
}

}

// Creates the buttons, then the plain pointers to them, then the strips and the grid, and last the
// actions. Each step uses what the one before it made. The caller has to place both the returned
// layout and the Consultar rectangle, which is not part of it.
QLayout* TPaginaBusquedaArticulos::CrearBotones()
{
    ConsultarHisorialVentas
        = CrearBotonAtajo(this, "recConsultarHisorialVentas", "btnConsultarHisorialVentas",
            "btnFocusConsultarHistorialVentas", "lblConsultarHisorialVentas", "&Consultar");
    ConsultarHisorialVentas.Rectangulo->setMinimumWidth(140);
    ModoGerenteHistorialVentas
        = CrearBotonAtajo(this, "recModoGerenteHistorialVentas", "spdbtnModoGerenteHistorialVentas",
            "btnFocusModoGerenteHistorial", "lblModoGerenteHistorialVentas", "&Modo Gerente");
    // Shares its shortcut letter M with the opener, as the two web look-ups share O. Each pair is
    // split between the two manager strips, so a letter is unique as long as one strip is hidden.
    CerrarModoGerenteHistorialVentas = CrearBotonAtajo(this, "recCerrarModoGerenteHistorialVentas",
        "spdbtnCerrarModoGerenteHistorialVentas", "btnFocusCerrarModoGerenteHistorial",
        "lblCerrarModoGerenteHistorialVenta", "Cerrar &Modo Gerente");
    ObtenerVentaWeb = CrearBotonAtajo(this, "recbtnObtenerVentaWeb", "spdbtnObtenerVentaWeb",
        "btnFocusObtenerVentaWeb", "lblObtenerVentaWeb", "&Obtener venta de web");
    ObtenerVentaWebGerente
        = CrearBotonAtajo(this, "recbtnObtenerVentaWebGerente", "spdbtnObtenerVentaWebGerente",
            "btnFocusObtenerVentaWebGerente", "lblObtenerVentaWebGerente", "&Obtener venta de web");
    // The reprints pass nullptr for the twin's name because they share btnFocusReimprimir, made
    // further down.
    ImprimirTicketHistorial
        = CrearBotonAtajo(this, "trectbtnImprimirTicketHistorial", "spdbtnImprimirTicketHistorial",
            nullptr, "lblReimprimirTicketHistorialVentas", "Reimprimir &Ticket");
    ImprimirRemisionHistorial = CrearBotonAtajo(this, "trectbtnImprimirRemisionHistorial",
        "spdbtnImprimirRemisionHistorial", nullptr, "lblReimprimirRemisionHistorialVenta",
        "Reimprimir &Remisión");
    CancelarPedido = CrearBotonAtajo(this, "trectbtnCancelarPedido", "spdbtnCancelarPedido",
        "btnFocusCancelarVentaHistorial", "lblCancelarPedidoHistorialVentas", "Cancelar &Venta",
        true);
    FacturarVentaHistorial
        = CrearBotonAtajo(this, "recFondoFacturarHistorialVentas", "spdbtnFacturarHistorialVentas",
            "btnFocusFacturarHistorialVentas", "lblFacturarHistorialVentas", "&Facturar");
    // The letter is E because R already belongs to the delivery-note reprint.
    ReenviarVentaHistorial
        = CrearBotonAtajo(this, "recbtnReenviarVentaHistorial", "spdbtnReenviarVentaHistorial",
            "btnFocusReenviarVentaHistorial", "lblReenviarVentaHistorial", "R&eenviar Venta");
    SincronizarVentas = CrearBotonAtajo(this, "recSincronizarVentas", "spdbtnSincronizarVentas",
        "btnFocusSincronizarVentasHistorial", "lblSincronizarVentasHistorialVentas",
        "&Sincronizar Ventas");

    // These members are shortcuts to parts of the button groups above, not separate widgets. They
    // have to be assigned after the groups are created and before the lines below that use them.
    btnConsultarHisorialVentas = ConsultarHisorialVentas.Boton;
    spdbtnModoGerenteHistorialVentas = ModoGerenteHistorialVentas.Boton;
    spdbtnCerrarModoGerenteHistorialVentas = CerrarModoGerenteHistorialVentas.Boton;
    spdbtnObtenerVentaWeb = ObtenerVentaWeb.Boton;
    spdbtnObtenerVentaWebGerente = ObtenerVentaWebGerente.Boton;
    trectbtnImprimirTicketHistorial = ImprimirTicketHistorial.Rectangulo;
    spdbtnImprimirTicketHistorial = ImprimirTicketHistorial.Boton;
    trectbtnImprimirRemisionHistorial = ImprimirRemisionHistorial.Rectangulo;
    spdbtnImprimirRemisionHistorial = ImprimirRemisionHistorial.Boton;
    spdbtnCancelarPedido = CancelarPedido.Boton;
    spdbtnFacturarHistorialVentas = FacturarVentaHistorial.Boton;
    spdbtnReenviarVentaHistorial = ReenviarVentaHistorial.Boton;
    spdbtnSincronizarVentas = SincronizarVentas.Boton;

    // One key twin for both reprints: it styles and runs the one shown.
    btnFocusReimprimir = CrearGemeloTeclado(this, "btnFocusReimprimir");
    EnlazarGemeloAceptar(
        btnFocusReimprimir, { trectbtnImprimirTicketHistorial, trectbtnImprimirRemisionHistorial });

    // Both strips have the same layout: a manager-mode button and a web look-up. They stand in the
    // same row, and only the first is shown at the start.
    lytModoGerenteHistorialVentas = Franja(this, "lytModoGerenteHistorialVentas",
        { ModoGerenteHistorialVentas.Rectangulo, ObtenerVentaWeb.Rectangulo });
    lytbtnOperacionesHistorialVentas = Franja(this, "lytbtnOperacionesHistorialVentas",
        { CerrarModoGerenteHistorialVentas.Rectangulo, ObtenerVentaWebGerente.Rectangulo });
    lytbtnOperacionesHistorialVentas->hide();
    // Both reprints start hidden, and the shared twin with them, as it would have nothing to run.
    trectbtnImprimirTicketHistorial->hide();
    trectbtnImprimirRemisionHistorial->hide();
    btnFocusReimprimir->hide();

    // Two rows: the manager strips and the reprint over the sale operations.
    auto* rejilla = new QGridLayout;
    auto* gerente = new QHBoxLayout;
    // Both strips get the same stretch, so the row keeps its proportions when one replaces the
    // other.
    gerente->addWidget(lytModoGerenteHistorialVentas, 2);
    gerente->addWidget(lytbtnOperacionesHistorialVentas, 2);
    gerente->addWidget(btnFocusReimprimir);
    gerente->addWidget(trectbtnImprimirTicketHistorial, 1);
    gerente->addWidget(trectbtnImprimirRemisionHistorial, 1);
    gerente->addStretch(1);
    // The top row spans four columns, one for each operation in the row below. Adding a fifth
    // operation means changing this span and the loop bound together.
    rejilla->addLayout(gerente, 0, 0, 1, 4);
    const TBotonAtajo* const operaciones[]
        = { &CancelarPedido, &FacturarVentaHistorial, &ReenviarVentaHistorial, &SincronizarVentas };
    for (int i = 0; i < 4; ++i)
        rejilla->addWidget(operaciones[i]->Rectangulo, 1, i);

    ConsultarHisorialVentas.AlPulsar(this, [this] { btnConsultarHisorialVentasClick(); });
    CancelarPedido.AlPulsar(this, [this] { CancelarVentaLocal(); });
    // Both look-ups open the same modal; the member is read on the click, not when the action is
    // set.
    for (const TBotonAtajo* web : { &ObtenerVentaWeb, &ObtenerVentaWebGerente })
        web->AlPulsar(this, [this] { recFondoObtenerVentaWeb->Abrir(); });
    ReenviarVentaHistorial.AlPulsar(this, [this] { spdbtnReenviarVentaHistorialClick(); });
    FacturarVentaHistorial.AlPulsar(this, [this] { spdbtnFacturarHistorialVentasClick(); });
    ImprimirTicketHistorial.AlPulsar(this, [this] { spdbtnImprimirTicketHistorialClick(); });
    ImprimirRemisionHistorial.AlPulsar(this, [this] { spdbtnImprimirRemisionHistorialClick(); });
    connect(btnFocusReimprimir, &QPushButton::clicked, this, [this] { btnFocusReimprimirClick(); });
    // The opener and closer are public members set from outside the page, so they may still be
    // empty here. Calling an empty std::function would throw, hence the test on each click.
    ModoGerenteHistorialVentas.AlPulsar(this, [this] {
        if (AbrirModoGerente)
            AbrirModoGerente();
    });
    CerrarModoGerenteHistorialVentas.AlPulsar(this, [this] {
        if (CerrarModoGerente)
            CerrarModoGerente();
    });
    return rejilla;
}

// isHidden is used rather than isVisible because it looks at the button's own state, not at
// whether its parents are on screen. The ticket wins if both are shown. Going through click means
// a disabled button does nothing.
void TPaginaBusquedaArticulos::btnFocusReimprimirClick()
{
    if (!trectbtnImprimirTicketHistorial->isHidden())
        spdbtnImprimirTicketHistorial->click();
    else if (!trectbtnImprimirRemisionHistorial->isHidden())
        spdbtnImprimirRemisionHistorial->click();
}

// Sets a plain state rather than counting calls: after two calls with false, a single true brings
// the buttons back. Code that nests dialogs has to leave the true to the outermost one.
void TPaginaBusquedaArticulos::TeclasRapidasHistorialVentas(bool Visible)
{
    // Holds every shortcut group of the page. A new one has to be added here, or it would stay
    // active while a dialog is open.
    for (const TBotonAtajo* par : { &ModoGerenteHistorialVentas, &CerrarModoGerenteHistorialVentas,
             &ImprimirTicketHistorial, &ImprimirRemisionHistorial, &CancelarPedido,
             &SincronizarVentas, &ConsultarHisorialVentas, &ObtenerVentaWeb,
             &ObtenerVentaWebGerente, &FacturarVentaHistorial, &ReenviarVentaHistorial })
        par->Activar(Visible);
    // The twin is shown when the keys are on and at least one reprint is shown. With the ticket
    // shown and the delivery note hidden, the inner test is false and the twin appears; with both
    // hidden it is true and the twin stays away. Whoever shows or hides a reprint has to call this
    // method, or set the twin too.
    btnFocusReimprimir->setVisible(Visible
        && !(trectbtnImprimirTicketHistorial->isHidden()
            && trectbtnImprimirRemisionHistorial->isHidden()));
}

// Lists the key twins rather than the mouse buttons, because the twins are what the keyboard
// reaches. Both manager strips are included, whichever is shown.
void TPaginaBusquedaArticulos::OrdenarTabulador()
{
    QList<QWidget*> orden { deFechaInicialHistorialVentas, deFechaFinalHistorialVentas,
        cbcomboclientesHistorial, ConsultarHisorialVentas.Gemelo, strgrdDetalleVentaHistorial };
    for (const TBotonAtajo* par : { &ModoGerenteHistorialVentas, &ObtenerVentaWeb,
             &CerrarModoGerenteHistorialVentas, &ObtenerVentaWebGerente })
        orden.append(par->Gemelo);
    orden.append(btnFocusReimprimir);
    for (const TBotonAtajo* par :
        { &CancelarPedido, &FacturarVentaHistorial, &ReenviarVentaHistorial, &SincronizarVentas })
        orden.append(par->Gemelo);
    // Links neighbours from first to last: 14 entries give 13 calls. The order matters, since each
    // call places its second widget right after the first, which has to be in position already.
    for (qsizetype i = 1; i < orden.size(); ++i)
        setTabOrder(orden[i - 1], orden[i]);
    // Gets the same list as the tab chain, so the two cannot drift apart when an entry is added.
    InstalarCicloFoco(this, orden);
}
