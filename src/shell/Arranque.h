#pragma once

class QApplication;

// Program entry after the application object exists: options, single instance, the main
// window and the event loop. Returns the process exit code.
int EjecutarPrograma(QApplication& app);
