#pragma once

// Button and combo handlers of the settings page's payment-form list, sale and return registers
// and logo.
// Main thread only.
namespace CDConfiguracion {

// "Agregar": appends the form chosen in cbMetodosPagoSel to lstbxMetodosPago once.
void AgregarMetodoPagoLista();

// "Eliminar": removes the selected form from the list; a form of the stored catalogue is deleted
// from it at once and the list is refilled from the catalogue.
void EliminarMetodoPagoLista();

// The sale register chosen in cbNumeroCaja becomes the page's: the page shows its series, folio
// and scale address (emptied and disabled for a register without series and folios) and lists
// its payment forms.
void CambiarCajaVenta();

// The return register chosen in cmbCajaDevoluciones: its series and folio with their required
// marks, or a message when it has none.
void CambiarCajaDevoluciones();

// "Buscar Imagen": the chosen PNG or JPG becomes the page's delivery-note logo (stored on save).
void SeleccionarImagenRemision();

}
