#pragma once

class TfrmTovanel;

// The window's part of the manual synchronisations: connects the nine triggers and the
// pending-sales modal's buttons, and installs what the runs show and read on the window's pages
// (GanchosSincronizacionRapida) while the window lives.
void ConectarSincronizacionRapida(TfrmTovanel* Ventana);

// The pending-sales modal of the sale page: upload the pending sales, or close it and give the
// focus back to the sale.
void spdbtnAceptarModalVentasPendientesClick(TfrmTovanel& Ventana);
void spdbtnCancelarModalVentasPendientesClick(TfrmTovanel& Ventana);
