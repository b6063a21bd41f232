#pragma once

// The payment forms of each register (idsFormasPagoPorCaja).
namespace CDFormasPagoCaja {

// Asks the commercial service for the register's payment forms with the credentials of the
// log-in page. A successful answer with data rows replaces the register's rows in one
// transaction, every value bound (Baja as "-1" or "0"); any other answer keeps them. Errors are
// logged and the caller goes on.
void InsertarDatosFormasPagoPorCaja(int IdCaja);

}
