#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>

// The one seam for message boxes, questions and file choosers. Callable from any thread: the
// dialogs run on the main thread. While a ContestadorMensajes exists nothing is shown.

void ShowMessage(const QString& texto);

// The answer of a question that loses nothing: the box opens on it and Esc gives it, so that
// only a deliberate key gives the other.
enum class TRespuestaSegura { No, Si };

// A "Sí"/"No" confirmation question; true for "Sí". Keys typed before it showed, or in a run
// while it shows (a scanner's code), never answer it: they go on to the window once it closes
// (platform/ui/RetencionTeclas.h). The same holds for ShowMessage.
bool Confirmar(const QString& texto, TRespuestaSegura Segura = TRespuestaSegura::No);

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
    // The answer to every question of that text, ahead of the answers in order.
    void ResponderSiempre(const QString& pregunta, bool si);
    // Next answer of the choosers; empty (cancelled) once the answers run out.
    void AgregarRuta(const QString& ruta);
    // From now on the boxes are shown and answered by the keys, as without an answerer; their
    // texts are still recorded.
    void MostrarCajas();

    QStringList Textos() const;

private:
    friend struct RespuestaPrueba;

    QStringList textos_;
    bool mostrar_ = false;
    std::deque<bool> respuestas_;
    QHash<QString, bool> siempre_;
    std::deque<QString> rutas_;
};
