#pragma once

namespace CDConfiguracion {

// Sets ImprimeTicket or ImprimeRemision from the user's printing methods (never clears them);
// selects his ticket printer and cut-details choice on the settings page; with the delivery note,
// his non-empty heading lines (trimmed) and observations go to RemisionUsuario(); his logo
// becomes its logo; IntervaloSincronizacionMs becomes his TiempoSincronizacion, or the settings
// page's time when empty. Screen changes run on the main thread. Errors are shown and logged.
void CargaMetodosDeImpresion();

}
