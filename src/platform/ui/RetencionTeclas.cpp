#include "platform/ui/RetencionTeclas.h"

#include "platform/ui/Mensajes.h"
#include "platform/ui/TrabajoOcupado.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>
#include <QTimer>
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

bool EsModificador(int Tecla)
{
    switch (Tecla) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
        return true;
    default:
        return false;
    }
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

// Milliseconds of the program's own clock.
qint64 Reloj()
{
    static const QElapsedTimer inicio = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return inicio.elapsed();
}

// When a key was typed: the window system's time of the event, or its arrival when it has none.
qint64 Momento(const QKeyEvent& Tecla)
{
    return Tecla.timestamp() != 0 ? qint64(Tecla.timestamp()) : Reloj();
}

// "P0005, P0006": what the presses of `Teclas` typed, one entry per Enter.
QString TextoEscrito(const std::deque<std::unique_ptr<QKeyEvent>>& Teclas)
{
    QStringList entradas { QString() };
    for (const auto& tecla : Teclas) {
        if (tecla->type() != QEvent::KeyPress)
            continue;
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
            entradas.append(QString());
        else if (!tecla->text().isEmpty() && tecla->text().at(0).isPrint())
            entradas.last() += tecla->text();
    }
    entradas.removeAll(QString());
    return entradas.join(QStringLiteral(", "));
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
        if (std::find(preguntas_.begin(), preguntas_.end(), Pregunta) != preguntas_.end())
            return;
        if (!this->Pregunta() && !destinoPendiente_) {
            QWidget* foco = QApplication::focusWidget();
            destino_ = foco && !EnAlgunaPregunta(foco) ? foco : ultimoFoco_.data();
        }
        preguntas_.push_back({ Pregunta, Reloj() });
    }

    void CerrarPregunta(QWidget* Pregunta)
    {
        std::erase_if(
            preguntas_, [Pregunta](const TPregunta& p) { return !p.Control || p == Pregunta; });
        if (this->Pregunta())
            return;
        candidata_ = nullptr;
        espera_.stop();
        destinoPendiente_ = !cola_.empty();
        ReproducirDespues();
    }

    void AgregarPanel(QWidget* Panel) { paneles_.emplace_back(Panel); }

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        const QEvent::Type tipo = Evento->type();
        if (tipo == QEvent::WindowDeactivate && !esperadas_.empty())
            Soltar();
        if ((tipo == QEvent::Show || tipo == QEvent::Hide) && EsPanel(Objeto))
            AbrirOCerrarPanel(static_cast<QWidget*>(Objeto), tipo == QEvent::Show);
        if (!EsTecla(tipo) && tipo != QEvent::ShortcutOverride) {
            QWidget* pregunta = Pregunta();
            return pregunta && pregunta->isWindow() && !EnPregunta(pregunta, Objeto)
                && Bloqueado(Objeto, Evento);
        }
        // A key is taken or let through where it arrives, not again as it goes from the window to
        // its control, or up to the parents of a control that did not want it.
        if (Evento == entregando_ || !Nueva(static_cast<QKeyEvent*>(Evento)))
            return false;
        auto* tecla = static_cast<QKeyEvent*>(Evento);
        // The keyboard's keys reach a window first; a key the program sends to a control goes
        // where it is sent.
        const bool delTeclado = qobject_cast<QWindow*>(Objeto) != nullptr;
        if (delTeclado && tipo == QEvent::KeyRelease && SoltarRespuesta(tecla))
            return true;
        if (Pregunta())
            return (delTeclado && Juzgar(tecla)) || Pasar(Objeto, tecla);
        if (delTeclado && tipo == QEvent::KeyPress && !EsModificador(tecla->key()))
            ultimaPresion_ = Momento(*tecla);
        if (tipo == QEvent::KeyRelease && Esperada(tecla)) {
            // It passes; the keys held behind it follow once it has been handled.
            ReproducirDespues();
            return Pasar(Objeto, tecla);
        }
        return Tomar(tecla) || Pasar(Objeto, tecla);
    }

private:
    explicit TColaTeclas(QObject* Padre)
        : QObject(Padre)
    {
        espera_.setSingleShot(true);
        connect(&espera_, &QTimer::timeout, this, [this] {
            if (candidata_ && Pregunta())
                Responder();
        });
        // Made while the application starts: its focus is followed once it runs.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (auto* aplicacion = qobject_cast<QApplication*>(qApp))
                    connect(aplicacion, &QApplication::focusChanged, this,
                        [this](QWidget*, QWidget* ahora) { FocoCambiado(ahora); });
            },
            Qt::QueuedConnection);
        esperaEntrada_.setSingleShot(true);
        connect(&esperaEntrada_, &QTimer::timeout, this, [this] {
            if (destinoPendiente_ && !Pregunta() && !EsperarTrabajo())
                Descartar();
        });
    }

    void FocoCambiado(QWidget* Ahora)
    {
        if (Ahora && !EnAlgunaPregunta(Ahora))
            ultimoFoco_ = Ahora;
        if (destinoPendiente_ && TomaTexto(Ahora))
            ReproducirDespues();
    }

    struct TPregunta {
        QPointer<QWidget> Control;
        qint64 Abierta = 0; // Reloj()
        bool operator==(const QWidget* Otro) const { return Control == Otro; }
    };

    // The question on screen: once answered it is hidden, and the keys after the answer go back to
    // the window even while its event loop is still returning.
    QWidget* Pregunta() const
    {
        for (auto p = preguntas_.rbegin(); p != preguntas_.rend(); ++p)
            if (p->Control && p->Control->isVisible())
                return p->Control;
        return nullptr;
    }

    qint64 AbiertaEn(const QWidget* Pregunta) const
    {
        const auto p = std::find(preguntas_.begin(), preguntas_.end(), Pregunta);
        return p == preguntas_.end() ? 0 : p->Abierta;
    }

    bool EsPanel(QObject* Objeto) const
    {
        return std::find(paneles_.begin(), paneles_.end(), Objeto) != paneles_.end();
    }

    void AbrirOCerrarPanel(QWidget* Panel, bool Visible)
    {
        if (Visible)
            AbrirPregunta(Panel);
        else
            CerrarPregunta(Panel);
    }

    // A key typed while a question shows waits with the others for the window, unless it turns
    // out to be the cashier's answer (`Responder`): a press once the question could be read, with
    // a pause before it and, as the timer tells, after it.
    bool Juzgar(QKeyEvent* Tecla)
    {
        if (Tecla->type() == QEvent::ShortcutOverride) {
            // Not a shortcut of the window under it, nor of the question: the key is not its yet.
            Tecla->accept();
            return true;
        }
        cola_.emplace_back(static_cast<QKeyEvent*>(Tecla->clone()));
        if (Tecla->type() != QEvent::KeyPress || EsModificador(Tecla->key())
            || Tecla->isAutoRepeat())
            return true;
        const qint64 momento = Momento(*Tecla);
        const bool pausaAntes = momento - ultimaPresion_ >= PausaEntreTeclasMs;
        ultimaPresion_ = momento;
        if (candidata_) {
            if (momento - momentoCandidata_ < PausaEntreTeclasMs) {
                // Part of a run: it waits with the others.
                candidata_ = nullptr;
                espera_.stop();
            } else
                Responder();
        }
        QWidget* pregunta = Pregunta();
        if (pregunta && pausaAntes && Reloj() - AbiertaEn(pregunta) >= LecturaPreguntaMs) {
            candidata_ = cola_.back().get();
            momentoCandidata_ = momento;
            espera_.start(PausaEntreTeclasMs);
        }
        return true;
    }

    // The key that stood alone goes to the question, with its release when it came already.
    void Responder()
    {
        espera_.stop();
        const auto presion = std::find_if(
            cola_.begin(), cola_.end(), [this](const auto& t) { return t.get() == candidata_; });
        candidata_ = nullptr;
        if (presion == cola_.end())
            return;
        std::unique_ptr<QKeyEvent> tecla = std::move(*presion);
        const auto soltada = std::find_if(presion + 1, cola_.end(), [&tecla](const auto& t) {
            return t->type() == QEvent::KeyRelease && t->key() == tecla->key();
        });
        std::unique_ptr<QKeyEvent> liberada;
        if (soltada != cola_.end()) {
            liberada = std::move(*soltada);
            cola_.erase(soltada);
        }
        cola_.erase(std::find(cola_.begin(), cola_.end(), nullptr));
        if (!liberada)
            respondidas_.push_back(tecla->key());
        // Its release goes where the press went, even when the press closed the question.
        const QPointer<QWidget> destino = Destino();
        Entregar(*tecla, destino);
        if (liberada && destino)
            Entregar(*liberada, destino);
    }

    // The release of a key that answered a question goes where its press went; once the question
    // has closed, nowhere (an Enter released on the entry would read it).
    bool SoltarRespuesta(QKeyEvent* Tecla)
    {
        const auto respondida = std::find(respondidas_.begin(), respondidas_.end(), Tecla->key());
        if (respondida == respondidas_.end())
            return false;
        respondidas_.erase(respondida);
        if (Pregunta())
            Entregar(*Tecla, Destino());
        return true;
    }

    void Entregar(QKeyEvent& Tecla, QWidget* destino)
    {
        if (!destino)
            return;
        QEvent* anterior = std::exchange(entregando_, &Tecla);
        QCoreApplication::sendEvent(destino, &Tecla);
        entregando_ = anterior;
    }

    // Lets a key through: delivered here and now, on its whole way (from the window to its
    // control and up to the parents that do not want it) as the key being delivered, so that a
    // question asked on the way does not make it look new when it goes on afterwards. A shortcut
    // check passes as it is: its sender reads whether it was accepted.
    bool Pasar(QObject* Objeto, QKeyEvent* Tecla)
    {
        if (Tecla->type() == QEvent::ShortcutOverride)
            return false;
        QEvent* anterior = std::exchange(entregando_, Tecla);
        QCoreApplication::sendEvent(Objeto, Tecla);
        entregando_ = anterior;
        // Delivered: not again to the parents.
        Tecla->accept();
        return true;
    }

    // True when the key goes to the queue instead of where it was aimed.
    bool Tomar(QKeyEvent* Tecla)
    {
        if (esperadas_.empty() && cola_.empty())
            return false;
        // A key taken here is not a shortcut of the control it was aimed at.
        if (Tecla->type() == QEvent::ShortcutOverride) {
            Tecla->accept();
            return true;
        }
        cola_.emplace_back(static_cast<QKeyEvent*>(Tecla->clone()));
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
            return Pregunta->isWindow() && ventana == Pregunta->windowHandle();
        auto* control = qobject_cast<QWidget*>(Objeto);
        return control && (control == Pregunta || Pregunta->isAncestorOf(control));
    }

    bool EnAlgunaPregunta(QWidget* Control) const
    {
        return std::any_of(preguntas_.begin(), preguntas_.end(),
            [Control](const TPregunta& p) { return p.Control && EnPregunta(p.Control, Control); });
    }

    QWidget* Destino() const
    {
        if (QWidget* pregunta = Pregunta())
            return pregunta->focusWidget() ? pregunta->focusWidget() : pregunta;
        if (QWidget* foco = QApplication::focusWidget())
            return foco;
        if (destino_)
            return destino_;
        return QApplication::activeWindow();
    }

    bool Lista() const { return esperadas_.empty(); }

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

    // True while the work the question came in still runs (a payment closing, the next sale
    // not started yet): the keys that waited for the question go on once it has ended.
    bool EsperarTrabajo()
    {
        if (!HayTrabajoOcupado())
            return false;
        esperaEntrada_.stop();
        if (!esperandoTrabajo_) {
            esperandoTrabajo_ = true;
            CuandoSinTrabajo([this] {
                esperandoTrabajo_ = false;
                ReproducirDespues();
            });
        }
        return true;
    }

    // The keys that waited for a question were typed into an entry: the one that has the focus
    // now, or the one that had it before the question. False while neither takes text; they wait
    // for an entry to take the focus (a payment still closing), and are dropped with a word when
    // none does within `EsperaEntradaMs`.
    bool VolverAlDestino()
    {
        QWidget* foco = QApplication::focusWidget();
        QWidget* entrada = TomaTexto(foco) ? foco : TomaTexto(destino_) ? destino_.data() : nullptr;
        if (!entrada) {
            if (!esperaEntrada_.isActive())
                esperaEntrada_.start(EsperaEntradaMs);
            return false;
        }
        esperaEntrada_.stop();
        destinoPendiente_ = false;
        if (foco != entrada)
            entrada->setFocus(Qt::OtherFocusReason);
        destino_ = entrada;
        return true;
    }

    void Descartar()
    {
        destinoPendiente_ = false;
        destino_ = nullptr;
        const QString escrito = TextoEscrito(cola_);
        cola_.clear();
        esperadas_.clear();
        if (escrito.isEmpty())
            return;
        ShowMessage(QStringLiteral("No se capturó lo que se escribió mientras había un mensaje en "
                                   "pantalla: ")
            + escrito);
    }

    static bool TomaTexto(const QWidget* Control)
    {
        if (!Control || !Control->isVisible() || !Control->isEnabled())
            return false;
        if (const auto* linea = qobject_cast<const QLineEdit*>(Control))
            return !linea->isReadOnly();
        if (const auto* texto = qobject_cast<const QPlainTextEdit*>(Control))
            return !texto->isReadOnly();
        return false;
    }

    // Each key to the focus of its turn: a key may move the focus, or hold the ones after it again.
    // Then the release it waits for, further on, passes ahead of them as it would live. Nothing
    // while a question shows.
    void Reproducir()
    {
        while (!cola_.empty() && !Pregunta()) {
            if (destinoPendiente_ && (EsperarTrabajo() || !VolverAlDestino()))
                return;
            const auto siguiente = Lista() ? cola_.begin() : SoltadaEsperada();
            if (siguiente == cola_.end())
                return;
            const std::unique_ptr<QKeyEvent> tecla = std::move(*siguiente);
            cola_.erase(siguiente);
            if (tecla->type() == QEvent::KeyRelease)
                Esperada(tecla.get());
            Entregar(*tecla, Destino());
        }
        if (cola_.empty())
            destino_ = nullptr;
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
    std::vector<int> respondidas_; // keys pressed for a question, their release still to come
    std::vector<TPregunta> preguntas_;
    std::vector<QPointer<QWidget>> paneles_;
    std::deque<std::unique_ptr<QKeyEvent>> cola_;
    QEvent* entregando_ = nullptr; // the held key being handed out
    QPointer<QWidget> ultimoFoco_; // the last control outside the questions that had the focus
    QPointer<QWidget> destino_; // where the keys that waited for a question go
    bool destinoPendiente_ = false;
    bool esperandoTrabajo_ = false; // CuandoSinTrabajo() will hand the keys out
    qint64 ultimaPresion_ = -PausaEntreTeclasMs; // Momento() of the last key pressed
    const QKeyEvent* candidata_ = nullptr; // in cola_: a press that may be the answer
    qint64 momentoCandidata_ = 0;
    QTimer espera_;
    QTimer esperaEntrada_;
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

// The keys are followed from the application's start: a key being delivered when the first
// question is asked is then known as such when it goes on.
static void InstalarColaTeclas()
{
    TColaTeclas::Instancia();
}
Q_COREAPP_STARTUP_FUNCTION(InstalarColaTeclas)

void RetenerHastaSoltar(const QKeyEvent& Presionada)
{
    TColaTeclas::Instancia().RetenerHastaSoltar(Presionada);
}

TTeclasDePregunta::TTeclasDePregunta(QWidget* Pregunta)
    : pregunta_(Pregunta)
{
    TColaTeclas::Instancia().AbrirPregunta(Pregunta);
}

TTeclasDePregunta::~TTeclasDePregunta()
{
    TColaTeclas::Instancia().CerrarPregunta(pregunta_);
}

void TratarComoPregunta(QWidget* Panel)
{
    TColaTeclas::Instancia().AgregarPanel(Panel);
    if (Panel->isVisible())
        TColaTeclas::Instancia().AbrirPregunta(Panel);
}
