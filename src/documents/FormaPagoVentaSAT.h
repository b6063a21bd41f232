#pragma once

#include <QString>

// The tax authority's payment-form key of a stored sale: the form that paid the largest share of
// it (cash net of the change given), "01" for cash, the key the register's payment forms carry
// for the others. Empty when the sale has no payments or the form has no key.
QString ClaveFormaPagoVentaSAT(int IdPedidoLocal);
