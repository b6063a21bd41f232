#pragma once

class TfrmTovanel;

namespace CDConfiguracion {

// Opens the screen of the side menu's selected entry (matched by caption, any case), refuses it
// with a message, or logs the user out. While the register lacks the cash-sale series and folio
// only "Cerrar Sesión" works. Main thread only; errors are shown and logged.
void SeleccionPantalla();

// Runs SeleccionPantalla whenever the menu's selection changes.
void ConectarMenu(TfrmTovanel* Ventana);

}
