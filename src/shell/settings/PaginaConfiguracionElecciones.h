#pragma once

class TPaginaConfiguracion;

// Installs what the application's data code asks of the settings page (GanchosConfiguracion):
// its load and check, the values it shows and the choices it holds. A hook called after the page
// is gone shows nothing and reads empty.
void InstalarGanchosConfiguracion(TPaginaConfiguracion* Pagina);
