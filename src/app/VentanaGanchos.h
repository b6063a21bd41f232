#pragma once

class TfrmTovanel;

// Installs what the application's data code asks of the main window and its pages
// (GanchosVentana). A hook called once the window is gone does nothing; the pages are reached
// when the hook runs, so the window may build them after this.
void InstalarGanchosVentana(TfrmTovanel* Ventana);
