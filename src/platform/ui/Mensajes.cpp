/*
 * Shows message, question and file dialogs from any thread, or answers them from an installed
 * ContestadorMensajes without opening anything. Each function first consults the answerer on the
 * calling thread; only when that gives no answer does it hand the dialog to the main thread and
 * block until the user closes it. One mutex guards the pointer to the answerer and its contents,
 * and it is released before any dialog opens.
 */
#include "platform/ui/Mensajes.h"

#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/RetencionTeclas.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>

#include <optional>

namespace {
QMutex mutexMensajes;
// Not owned: the answerer's constructor sets it and its destructor clears it.
ContestadorMensajes* contestador = nullptr;
}

// The installed answerer's side of the dialogs.
struct RespuestaPrueba {
    // Records `texto`; false when no answerer is installed.
    static bool Registrar(const QString& texto)
    {
        QMutexLocker bloqueo(&mutexMensajes);
        if (contestador)
            contestador->textos_.append(texto);
        // False also when the answerer is set to show the boxes: the text is recorded, yet the
        // real box still opens.
        return contestador && !contestador->mostrar_;
    }

    // Records `texto` and takes the next answer of `cola` (the empty value when none is left);
    // nothing when no answerer is installed.
    template <class T>
    static std::optional<T> Tomar(const QString& texto, std::deque<T> ContestadorMensajes::*cola)
    {
        QMutexLocker bloqueo(&mutexMensajes);
        if (!contestador)
            return std::nullopt;
        contestador->textos_.append(texto);
        // The text is already recorded; the empty optional sends the caller on to the real dialog.
        if (contestador->mostrar_)
            return std::nullopt;
        std::deque<T>& respuestas = contestador->*cola;
        // An exhausted queue still counts as an answer, false for a question or an empty path for
        // a file dialog, so nothing waits for a user.
        if (respuestas.empty())
            return T {};
        const T respuesta = respuestas.front();
        respuestas.pop_front();
        return respuesta;
    }

    static std::optional<bool> Respuesta(const QString& texto)
    {
        {
            QMutexLocker bloqueo(&mutexMensajes);
            // A standing answer wins over the queue and takes nothing from it: with one queued
            // false and a standing true for this text, true is returned and the false is left for
            // the next other question.
            if (contestador && !contestador->mostrar_ && contestador->siempre_.contains(texto)) {
                contestador->textos_.append(texto);
                return contestador->siempre_.value(texto);
            }
        }
        // The inner block has released the lock by now; Tomar takes the same non-recursive mutex.
        return Tomar(texto, &ContestadorMensajes::respuestas_);
    }

    static std::optional<QString> Ruta(const QString& titulo)
    {
        return Tomar(titulo, &ContestadorMensajes::rutas_);
    }
};

namespace {

template <class T> T EnHiloPrincipal(const std::function<T()>& dialogo)
{
    // Filled by reference from the main thread, which is sound because the call returns only after
    // the dialog has run.
    T resultado {};
    EjecutarEnHiloPrincipal([&] { resultado = dialogo(); });
    return resultado;
}

QString Titulo()
{
    return QGuiApplication::applicationDisplayName();
}

// Runs the box until it is answered and gives its button. It blocks no window: the window system
// would throw away the keys typed before the box has the focus. The box takes them instead, and
// the other windows take no clicks while it is open.
int Preguntar(QMessageBox& Caja)
{
    // A QPointer, since the window may be destroyed while the nested loop below runs.
    const QPointer<QWidget> anterior = QApplication::activeWindow();
    Caja.setWindowModality(Qt::NonModal);
    const TTeclasDePregunta teclas(&Caja);
    QEventLoop bucle;
    // Connected before the box shows, so that an early answer cannot be missed and leave the loop
    // running.
    QObject::connect(&Caja, &QDialog::finished, &bucle, &QEventLoop::quit);
    Caja.show();
    Caja.raise();
    Caja.activateWindow();
    bucle.exec();
    if (anterior)
        anterior->activateWindow();
    // For a standard button the result is its StandardButton value, which Confirmar compares with
    // Yes.
    return Caja.result();
}

}

void ShowMessage(const QString& texto)
{
    // A box without words tells nothing and only stops the keys typed after it.
    if (RespuestaPrueba::Registrar(texto) || texto.trimmed().isEmpty())
        return;
    EjecutarEnHiloPrincipal([&] {
        // Built inside the hand-off because widgets may only be created and used on the main
        // thread.
        QMessageBox caja(QMessageBox::Information, Titulo(), texto, QMessageBox::Ok,
            QApplication::activeWindow());
        caja.button(QMessageBox::Ok)->setText(QStringLiteral("Aceptar"));
        Preguntar(caja);
    });
}

bool Confirmar(const QString& texto, TRespuestaSegura Segura)
{
    if (const auto respuesta = RespuestaPrueba::Respuesta(texto))
        return *respuesta;
    return EnHiloPrincipal<bool>([&] {
        QMessageBox caja(QMessageBox::Question, Titulo(), texto, QMessageBox::Yes | QMessageBox::No,
            QApplication::activeWindow());
        caja.button(QMessageBox::Yes)->setText(QStringLiteral("Sí"));
        caja.button(QMessageBox::No)->setText(QStringLiteral("No"));
        const auto segura = Segura == TRespuestaSegura::Si ? QMessageBox::Yes : QMessageBox::No;
        caja.setDefaultButton(segura);
        // Enter at once and Escape both give the safe answer. With TRespuestaSegura::Si, Escape
        // therefore returns true; with the other value it returns false.
        caja.setEscapeButton(segura);
        return Preguntar(caja) == QMessageBox::Yes;
    });
}

QString ElegirCarpeta(const QString& titulo, const QString& inicial)
{
    // Tests whether an answer exists, not whether the path is empty: an empty path is returned as
    // it is, just like a cancelled dialog.
    if (const auto ruta = RespuestaPrueba::Ruta(titulo))
        return *ruta;
    return EnHiloPrincipal<QString>([&] {
        return QFileDialog::getExistingDirectory(QApplication::activeWindow(), titulo, inicial);
    });
}

QString ElegirArchivo(const QString& titulo, const QString& filtro, const QString& inicial)
{
    if (const auto ruta = RespuestaPrueba::Ruta(titulo))
        return *ruta;
    return EnHiloPrincipal<QString>([&] {
        return QFileDialog::getOpenFileName(QApplication::activeWindow(), titulo, inicial, filtro);
    });
}

QString ElegirArchivoGuardar(const QString& titulo, const QString& filtro, const QString& inicial)
{
    if (const auto ruta = RespuestaPrueba::Ruta(titulo))
        return *ruta;
    return EnHiloPrincipal<QString>([&] {
        return QFileDialog::getSaveFileName(QApplication::activeWindow(), titulo, inicial, filtro);
    });
}

ContestadorMensajes::ContestadorMensajes()
{
    QMutexLocker bloqueo(&mutexMensajes);
    contestador = this;
}

ContestadorMensajes::~ContestadorMensajes()
{
    QMutexLocker bloqueo(&mutexMensajes);
    contestador = nullptr;
}

void ContestadorMensajes::AgregarRespuesta(bool si)
{
    // Locked because a worker thread may be taking answers from the queue while more are added.
    QMutexLocker bloqueo(&mutexMensajes);
    respuestas_.push_back(si);
}

void ContestadorMensajes::ResponderSiempre(const QString& pregunta, bool si)
{
    QMutexLocker bloqueo(&mutexMensajes);
    // A second call for the same question replaces its earlier answer. The match is on the whole
    // text, exactly.
    siempre_.insert(pregunta, si);
}

void ContestadorMensajes::AgregarRuta(const QString& ruta)
{
    QMutexLocker bloqueo(&mutexMensajes);
    rutas_.push_back(ruta);
}

void ContestadorMensajes::MostrarCajas()
{
    QMutexLocker bloqueo(&mutexMensajes);
    // Affects every later dialog while this answerer is installed: texts are still recorded, but
    // queued and standing answers are no longer used.
    mostrar_ = true;
}

QStringList ContestadorMensajes::Textos() const
{
    QMutexLocker bloqueo(&mutexMensajes);
    // The copy is made under the lock, so the caller's list does not change as further texts are
    // recorded.
    return textos_;
}
