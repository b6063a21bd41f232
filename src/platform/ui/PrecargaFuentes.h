#pragma once

// Starts reading the system's font configuration on a thread of its own, so that it runs while
// the application and its first window are set up and the first text laid out finds it ready.
// Called once, before the application object exists.
void PrecargarFuentes();
