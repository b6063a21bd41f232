#pragma once

// Applies the program's styles to the main window's controls.
void AplicarEstilos();
