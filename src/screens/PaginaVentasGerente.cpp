/*
 * Builds the two manager-mode buttons of the sales bar and swaps them as the mode opens and
 * closes. The mode itself is run by frmTovanel->DialogosGerente; the page forwards clicks to it
 * and MostrarModoGerente sets which area is visible. btnFocusModoGerente is one keyboard twin for
 * both areas and acts on the one not hidden, so the visibility of the areas doubles as the record
 * of the current mode.
 */
#include "screens/PaginaVentas.h"

#include "sales/CapturaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/BotonGemelo.h"
#include "screens/DialogosGerente.h"
#include "screens/RejillaVenta.h"
#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"

QWidget* TPaginaVentas::CrearArea(QHBoxLayout* fila, const char* nombre, const char* boton,
    const char* etiqueta, const QString& texto, TBotonVenta& par)
{
    auto* area = CrearControl<QWidget>(layBarraVentas, nombre);
    auto* interior = new QHBoxLayout(area);
    interior->setContentsMargins(0, 0, 0, 0);
    // Fills the caller's button pair; the members spdbtnModoGerente and spdbtnCerrarModoGerente
    // are later taken from it, so this has to run before they are used.
    par = CrearBoton(area, interior, boton, etiqueta, texto, true);
    par.Boton->setFlat(true);
    AplicarLeyendaBlanca(par.Boton);
    AplicarEstiloBotonAceptar(area);
    fila->addWidget(area);
    return area;
}

void TPaginaVentas::CrearBotonesGerente(QHBoxLayout* fila)
{
    btnFocusModoGerente = CrearGemeloTeclado(layBarraVentas, "btnFocusModoGerente");
    fila->addWidget(btnFocusModoGerente);
    trectbtnModoGerente = CrearArea(fila, "trectbtnModoGerente", "spdbtnModoGerente",
        "lblModoGerente", "Modo &Gerente", ModoGerente);
    trectbtnCerrarModoGerente
        = CrearArea(fila, "trectbtnCerrarModoGerente", "spdbtnCerrarModoGerente",
            "lblCerrarModoGerenteVentas", "Cerrar Modo &Gerente", CerrarModoGerente);
    spdbtnModoGerente = ModoGerente.Boton;
    spdbtnCerrarModoGerente = CerrarModoGerente.Boton;
    EnlazarGemeloAceptar(btnFocusModoGerente, { trectbtnModoGerente, trectbtnCerrarModoGerente });
    // The page starts outside manager mode. Both captions share the G mnemonic, which works
    // because one of the areas is hidden at a time.
    trectbtnCerrarModoGerente->hide();
    connect(spdbtnModoGerente, &QPushButton::clicked, this,
        [] { frmTovanel->DialogosGerente->spdbtnModoGerenteClick(); });
    connect(spdbtnCerrarModoGerente, &QPushButton::clicked, this,
        [] { frmTovanel->DialogosGerente->spdbtnCerrarModoGerenteClick(); });
    connect(
        btnFocusModoGerente, &QPushButton::clicked, this, [this] { btnFocusModoGerenteClick(); });
}

void TPaginaVentas::MostrarModoGerente(bool Activo)
{
    // The two areas get opposite visibility, so exactly one of them is offered.
    trectbtnModoGerente->setVisible(!Activo);
    trectbtnCerrarModoGerente->setVisible(Activo);
    // The synchronisation panel is touched only with a loaded sale; otherwise it keeps the state
    // it had.
    if (Venta().VentaCargada)
        lytSincronizarVentaPantallaVentas->setVisible(!Activo);
}

void TPaginaVentas::RestaurarPreciosUnitarios()
{
    // An edit in progress is dropped first, so that its typed value does not stay over the price
    // the refreshed row shows.
    strgrdDatosVenta->DescartarEdicion();
    TModeloDatosVenta& modelo = captura_->Modelo();
    for (int fila = 0; fila < modelo.rowCount(); ++fila)
        modelo.RefrescarFila(fila);
}

void TPaginaVentas::btnFocusModoGerenteClick()
{
    // isHidden() reads the area's own flag, so the choice depends on the mode and not on whether
    // the page is on screen.
    if (!trectbtnModoGerente->isHidden()) {
        frmTovanel->DialogosGerente->spdbtnModoGerenteClick();
        return;
    }
    if (trectbtnCerrarModoGerente->isHidden())
        return;
    frmTovanel->DialogosGerente->spdbtnCerrarModoGerenteClick();
    // Closing the mode swaps the areas under the same twin. The closed area goes back to its plain
    // style, and if the twin still has the focus, the focused style moves to the area now shown.
    AplicarEstiloBotonAceptar(trectbtnCerrarModoGerente);
    if (btnFocusModoGerente->hasFocus())
        AplicarEstiloBotonAceptarEnfocado(trectbtnModoGerente);
}
