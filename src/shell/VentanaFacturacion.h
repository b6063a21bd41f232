#pragma once

class TfrmTovanel;

// Lets the invoicing bring the window's pages to the front (GanchosFacturacion) while the window
// lives.
void ConectarFacturacion(TfrmTovanel* Ventana);
