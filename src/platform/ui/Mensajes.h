#pragma once

#include <QString>
#include <QStringList>

#include <deque>

// The one seam for message boxes, questions and file choosers. Callable from any thread: the
// dialogs run on the main thread. While a ContestadorMensajes exists nothing is shown.

void ShowMessage(const QString& texto);

// A "Sí"/"No" confirmation question ("No" the default); true for "Sí".
bool Confirmar(const QString& texto);

// The chosen folder or file, empty when cancelled.
QString ElegirCarpeta(const QString& titulo, const QString& inicial = QString());
QString ElegirArchivo(
    const QString& titulo, const QString& filtro = QString(), const QString& inicial = QString());
// A file name to write to (it need not exist), empty when cancelled.
QString ElegirArchivoGuardar(
    const QString& titulo, const QString& filtro = QString(), const QString& inicial = QString());

// Answers the dialogs instead of showing them (tests): records every text and title shown,
// in order, and gives the pre-set answers in order. Installed for its lifetime; one at a time.
class ContestadorMensajes {
public:
    ContestadorMensajes();
    ~ContestadorMensajes();
    ContestadorMensajes(const ContestadorMensajes&) = delete;
    ContestadorMensajes& operator=(const ContestadorMensajes&) = delete;

    // Next answer of Confirmar; No once the answers run out.
    void AgregarRespuesta(bool si);
    // Next answer of the choosers; empty (cancelled) once the answers run out.
    void AgregarRuta(const QString& ruta);

    QStringList Textos() const;

private:
    friend struct RespuestaPrueba;

    QStringList textos_;
    std::deque<bool> respuestas_;
    std::deque<QString> rutas_;
};
