#pragma once

class TVentanaPrincipal;

// The summary modal's own buttons and the side-menu entry "Resumen de sincronización".

// Connects the summary modal's "&Aceptar" (and its keyboard twin) to
// btnrecCancelaSincCompletaDifClick.
void ConectarResumenSincronizacion(TVentanaPrincipal* Ventana);

// Closes the summary modal and gives the screen back.
void btnrecCancelaSincCompletaDifClick();

// The menu entry: the record check in mode 2 on a worker, behind the busy overlay.
void MostrarResumenSincronizacion();
