#pragma once

// Loads the names of the installed printers into the ticket-printer choice of the settings.
void CargaImpresoras();
