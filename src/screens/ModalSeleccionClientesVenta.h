#pragma once

// Customer selection on the sale screens (main thread): the customer box of the general sale
// page and the customer modal. The customer look-ups and the sale's change of customer are
// CDClientes'; these show their answers.
namespace ClientesVenta {

// Leaving the customer box: its number becomes the sale's customer, or the modal opens with
// "No se encontró el cliente".
void BuscarClientePorNumero();
// The customer box's search button: a known number is taken as when leaving the box, otherwise
// the modal opens.
void BuscarClienteModalVenta();
// "C&onsultar": the grid shows the customers that match the modal's filters.
void ConsultarClientesPorFiltro();
// "&Aceptar": the customer of the selected row becomes the sale's (general or agile) and the
// modal closes.
void SeleccionarClienteDeLista();
// Closes the customer modal and gives the focus back to the sale screen.
void CerrarModalClientes();
// "&Cancelar" of the customer modal: on the general screen an emptied customer box gets the
// sale customer's number back before the modal closes.
void CancelarModalClientes();

}
