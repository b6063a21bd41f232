#pragma once

// Applies the styles to the main window's log-in pages, once, at window creation. Every other
// screen applies the same procedures to its own controls when it is built.
void AplicarEstilos();
