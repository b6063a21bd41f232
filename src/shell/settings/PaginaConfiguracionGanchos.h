#pragma once

class TPaginaConfiguracion;

// Installs what the layers below ask of the settings page: the cut ticket's product-detail
// switch, the ticket-printer choice, the automatic-synchronisation switches and the hooks of
// GanchosConfiguracion. A hook called after the page is gone answers as if the page had none of
// them.
void InstalarGanchosPaginaConfiguracion(TPaginaConfiguracion* Pagina);
