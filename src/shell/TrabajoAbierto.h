#pragma once

#include <QStringList>

class TfrmTovanel;

// The work a user would leave unfinished by signing out or closing the window: the agile sale
// open on its page (stored open, it holds the cash cut back) and the return in capture (stored
// open until it is confirmed). One text per piece of work, empty when there is none.
QStringList TrabajoAbierto(const TfrmTovanel& Ventana);

// Asks before leaving that work behind, naming it; "No" (stay) is the default answer. True when
// nothing is open or the user chose to leave.
bool SalirConTrabajoAbierto(const TfrmTovanel& Ventana);
