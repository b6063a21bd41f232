#pragma once

class TfrmTovanel;

// Lets the invoicing bring the window's pages to the front (GanchosFacturacion) while the window
// lives, and leaves the invoicing whenever another page replaces its page.
void ConectarFacturacion(TfrmTovanel* Ventana);
