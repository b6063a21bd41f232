#pragma once

#include "sales/VentaPorGuardar.h"

class TMemoFormato;

// The tax lines of a sale (IdsImpuestosDetalles) as its tax breakdown showed them.
namespace CDImpuestosDetalles {

// Stores each breakdown row for the sale, its amount rounded to the company's decimals, inside
// the caller's transaction. Database errors reach the caller.
void AgregarImpuestosVenta(int IdPedido, const AImpuestoDesglosado& Impuestos);

// The sale's tax rows in the order they were stored; a row stored before the key was kept has
// an empty Clave. Database errors reach the caller.
AImpuestoDesglosado ObtenerImpuestosVenta(int IdPedido);

// The sale's tax rows become these (a held sale whose lines changed since it was stored), inside
// the caller's transaction. Database errors reach the caller.
void ReemplazarImpuestosVenta(int IdPedido, const AImpuestoDesglosado& Impuestos);

// Adds the sale's tax rows to the ticket buffer, each as "     name: amount" ending in column 40
// (" $" removed from the name) followed by an empty line. Database errors reach the caller.
void AgregarImpuestosTicketVenta(int IdPedido);

// One tax line of the ticket in that form, followed by an empty line; into `memo`, or the
// ticket buffer.
void AgregarImpuestoTicket(TMemoFormato& memo, const QString& Nombre, double Importe);
void AgregarImpuestoTicket(const QString& Nombre, double Importe);

}
