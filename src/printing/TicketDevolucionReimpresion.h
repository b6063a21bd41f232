#pragma once

// The reprint of a return stored on this station: its ticket comes from the central copy, so a
// return not uploaded yet (no central id) prints nothing. The customer is the return's own,
// passed as its local ID. Main thread.
void ReimprimirTicketDevolucion(int IdDevolucionLocal);
