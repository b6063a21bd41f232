#pragma once

// Installs what the application's data code asks of the main window and its pages
// (GanchosVentana): each hook works on frmTovanel when it runs, so the window may build its pages
// after this, and does nothing while there is no window.
void InstalarGanchosVentana();
