#pragma once

#include <QApplication>

#include <functional>

// The program's application object. Qt does not carry exceptions through its event delivery, so
// an exception that escapes an event handler (a slot, a key or mouse handler) stops here: it is
// handed to the exception handler and the event loop goes on.
class TAplicacionTovanel : public QApplication {
public:
    TAplicacionTovanel(int& argc, char** argv);

    bool notify(QObject* receptor, QEvent* evento) override;
};

// Receives the class name and the message of every exception that escapes an event handler, on
// the thread that delivered the event. Without a handler both go to the Qt warning output.
void EstablecerManejadorExcepcionEvento(
    std::function<void(const QString& clase, const QString& mensaje)> manejador);
