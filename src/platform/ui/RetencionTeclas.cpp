#include "platform/ui/RetencionTeclas.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

namespace {

bool EsTecla(QEvent::Type Tipo)
{
    return Tipo == QEvent::KeyPress || Tipo == QEvent::KeyRelease;
}

// What a modal box keeps from the windows under it: clicks, and the window system's request to
// close one (a close asked by the program itself goes on).
bool Bloqueado(QObject* Objeto, QEvent* Evento)
{
    switch (Evento->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        return true;
    case QEvent::Close:
        if (!qobject_cast<QWindow*>(Objeto))
            return false;
        Evento->ignore();
        return true;
    default:
        return false;
    }
}

// The application filter that holds the keys and hands them out again. Events reach it first at
// the window they were sent to, before the window passes them to its focused control.
class TColaTeclas : public QObject {
public:
    static TColaTeclas& Instancia()
    {
        static TColaTeclas* cola = new TColaTeclas(qApp);
        // The filter installed last runs first: ahead of the window's own key handling.
        qApp->installEventFilter(cola);
        return *cola;
    }

    void RetenerHastaSoltar(const QKeyEvent& Presionada)
    {
        esperadas_.push_back(Presionada.key());
        // The press goes on up to the parents of its control.
        Nueva(&Presionada);
    }

    void AbrirPregunta(QWidget* Pregunta)
    {
        preguntas_.emplace_back(Pregunta);
        // The box is not shown yet: the held keys go to it from its own event loop.
        ReproducirDespues();
    }

    void CerrarPregunta()
    {
        preguntas_.pop_back();
        ReproducirDespues();
    }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        const QEvent::Type tipo = Evento->type();
        if (tipo == QEvent::WindowDeactivate && !esperadas_.empty())
            Soltar();
        if (!EsTecla(tipo) && tipo != QEvent::ShortcutOverride)
            return Pregunta() && !EnPregunta(Pregunta(), Objeto) && Bloqueado(Objeto, Evento);
        // A key is taken or let through where it arrives, not again as it goes from the window to
        // its control, or up to the parents of a control that did not want it.
        if (Evento == entregando_ || !Nueva(static_cast<QKeyEvent*>(Evento)))
            return false;
        if (tipo == QEvent::KeyRelease && Esperada(static_cast<QKeyEvent*>(Evento))) {
            // It passes; the keys held behind it follow once it has been handled.
            ReproducirDespues();
            if (!Pregunta())
                return false;
        }
        return Tomar(Objeto, Evento);
    }

private:
    using QObject::QObject;

    // The question on screen: once answered it is hidden, and the keys after the answer go back to
    // the window even while its event loop is still returning.
    QWidget* Pregunta() const
    {
        for (auto p = preguntas_.rbegin(); p != preguntas_.rend(); ++p)
            if (*p && (*p)->isVisible())
                return *p;
        return nullptr;
    }

    // True when the key goes to the queue, or on to the open question, instead of where it was
    // aimed.
    bool Tomar(QObject* Objeto, QEvent* Evento)
    {
        QWidget* pregunta = Pregunta();
        if (pregunta && EnPregunta(pregunta, Objeto)) {
            // The keys held before it go first.
            Reproducir();
            return false;
        }
        if (!pregunta && esperadas_.empty() && cola_.empty())
            return false;
        // A key taken here is not a shortcut of the control it was aimed at.
        if (Evento->type() == QEvent::ShortcutOverride) {
            Evento->accept();
            return true;
        }
        cola_.emplace_back(static_cast<QKeyEvent*>(Evento->clone()));
        if (pregunta)
            Reproducir();
        return true;
    }

    // False for the key last seen, on its way on: the same event, or one that is the same key at
    // the same moment (a key event is often built at the same address as the one before).
    bool Nueva(const QKeyEvent* Tecla)
    {
        const TTeclaVista vista { Tecla, Tecla->type(), Tecla->key(), Tecla->timestamp(),
            Tecla->isAutoRepeat() };
        if (vista == ultima_)
            return false;
        ultima_ = vista;
        return true;
    }

    static bool EnPregunta(QWidget* Pregunta, QObject* Objeto)
    {
        if (auto* ventana = qobject_cast<QWindow*>(Objeto))
            return ventana == Pregunta->windowHandle();
        auto* control = qobject_cast<QWidget*>(Objeto);
        return control && (control == Pregunta || Pregunta->isAncestorOf(control));
    }

    QWidget* Destino() const
    {
        if (QWidget* pregunta = Pregunta())
            return pregunta->focusWidget() ? pregunta->focusWidget() : pregunta;
        if (QWidget* foco = QApplication::focusWidget())
            return foco;
        return QApplication::activeWindow();
    }

    bool Lista() const { return Pregunta() || esperadas_.empty(); }

    // True when `Tecla` is the release a hold waits for, which then waits no more.
    bool Esperada(const QKeyEvent* Tecla)
    {
        const auto esperada = std::find(esperadas_.begin(), esperadas_.end(), Tecla->key());
        if (esperada == esperadas_.end())
            return false;
        esperadas_.erase(esperada);
        return true;
    }

    void Soltar()
    {
        esperadas_.clear();
        ReproducirDespues();
    }

    void ReproducirDespues()
    {
        if (!cola_.empty())
            QMetaObject::invokeMethod(
                this, [this] { Reproducir(); }, Qt::QueuedConnection);
    }

    // Each key to the focus of its turn: a key may move the focus, or hold the ones after it again.
    // Then the release it waits for, further on, passes ahead of them as it would live.
    void Reproducir()
    {
        while (!cola_.empty()) {
            const auto siguiente = Lista() ? cola_.begin() : SoltadaEsperada();
            if (siguiente == cola_.end())
                return;
            const std::unique_ptr<QKeyEvent> tecla = std::move(*siguiente);
            cola_.erase(siguiente);
            if (tecla->type() == QEvent::KeyRelease)
                Esperada(tecla.get());
            QWidget* destino = Destino();
            if (!destino)
                continue;
            QEvent* anterior = std::exchange(entregando_, tecla.get());
            QCoreApplication::sendEvent(destino, tecla.get());
            entregando_ = anterior;
        }
    }

    std::deque<std::unique_ptr<QKeyEvent>>::iterator SoltadaEsperada()
    {
        return std::find_if(cola_.begin(), cola_.end(), [this](const auto& tecla) {
            return tecla->type() == QEvent::KeyRelease
                && std::find(esperadas_.begin(), esperadas_.end(), tecla->key())
                != esperadas_.end();
        });
    }

    std::vector<int> esperadas_; // the releases the holds wait for
    std::vector<QPointer<QWidget>> preguntas_;
    std::deque<std::unique_ptr<QKeyEvent>> cola_;
    QEvent* entregando_ = nullptr; // the held key being handed out
    struct TTeclaVista {
        const QKeyEvent* Evento = nullptr;
        QEvent::Type Tipo = QEvent::None;
        int Tecla = 0;
        quint64 Momento = 0;
        bool Repetida = false;
        bool operator==(const TTeclaVista&) const = default;
    };
    TTeclaVista ultima_;
};

}

void RetenerHastaSoltar(const QKeyEvent& Presionada)
{
    TColaTeclas::Instancia().RetenerHastaSoltar(Presionada);
}

TTeclasDePregunta::TTeclasDePregunta(QWidget* Pregunta)
{
    TColaTeclas::Instancia().AbrirPregunta(Pregunta);
}

TTeclasDePregunta::~TTeclasDePregunta()
{
    TColaTeclas::Instancia().CerrarPregunta();
}
