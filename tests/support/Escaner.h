#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "support/Esperar.h"

#include <functional>
#include <memory>

// A code read by a barcode scanner into an edit: its keys one by one, then Enter.
inline void LeerConEscaner(QLineEdit* Edit, const QString& Codigo)
{
    Edit->setFocus();
    QTest::keyClicks(Edit, Codigo);
    QTest::keyClick(Edit, Qt::Key_Return);
}

// The key of one character a scanner types ("\r" is Enter).
inline Qt::Key TeclaDeCaracter(QChar Caracter)
{
    if (Caracter == u'\r')
        return Qt::Key_Return;
    if (Caracter.isLetter())
        return Qt::Key(Qt::Key_A + (Caracter.toUpper().unicode() - u'A'));
    if (Caracter.isDigit())
        return Qt::Key(Qt::Key_0 + Caracter.digitValue());
    return Qt::Key(Caracter.unicode()); // "*", ".": their key codes are their characters
}

// How fast keys come: one after the other, or each pressed before the one before it is released
// (a fast typist, or a scanner that does not wait; the same key twice cannot overlap).
enum class TRitmoTeclas { Seguidas, Solapadas };

// The keyboard's clock (milliseconds): the time the window system stamps on the keys sent below.
inline unsigned long& RelojTeclado()
{
    static unsigned long reloj = 1000000;
    return reloj;
}

// Queues at the window every press and release of `Texto`, as the window system delivers them:
// the presses `IntervaloMs` apart by the keyboard's clock, all of them queued before the first is
// handled (a program busy while they were typed). Returns at once.
inline void EncolarTeclas(QWidget* Ventana, const QString& Texto,
    TRitmoTeclas Ritmo = TRitmoTeclas::Seguidas, int IntervaloMs = 0)
{
    const auto enviar = [Ventana](QEvent::Type tipo, QChar caracter) {
        auto* tecla
            = new QKeyEvent(tipo, TeclaDeCaracter(caracter), Qt::NoModifier, QString(caracter));
        tecla->setTimestamp(RelojTeclado());
        QCoreApplication::postEvent(Ventana->windowHandle(), tecla);
    };
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const bool solapar = Ritmo == TRitmoTeclas::Solapadas && i > 0 && Texto[i] != Texto[i - 1];
        if (i > 0 && !solapar)
            enviar(QEvent::KeyRelease, Texto[i - 1]);
        if (i > 0)
            RelojTeclado() += IntervaloMs;
        enviar(QEvent::KeyPress, Texto[i]);
        if (solapar)
            enviar(QEvent::KeyRelease, Texto[i - 1]);
    }
    if (!Texto.isEmpty())
        enviar(QEvent::KeyRelease, Texto.back());
}

// Returns once whatever was queued before the call has run, and what it queued in turn.
inline void EsperarCola(QObject* Destino)
{
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        bool atendido = false;
        QMetaObject::invokeMethod(
            Destino, [&atendido] { atendido = true; }, Qt::QueuedConnection);
        EsperarHasta([&atendido] { return atendido; });
    }
}

// Keys typed faster than the window takes them: every press and release is queued at the window,
// as the window system delivers them, before the first is handled. Each reaches the control that
// has the focus when its turn comes. Returns once all were handled.
inline void TeclearComoEscaner(
    QWidget* Ventana, const QString& Texto, TRitmoTeclas Ritmo = TRitmoTeclas::Seguidas)
{
    EncolarTeclas(Ventana, Texto, Ritmo);
    EsperarCola(Ventana);
}

// A key the cashier presses on purpose, a second after the keys before it by the keyboard's
// clock; sent to the window the system gives the keys to, the active one. Returns at once.
inline void PulsarTecla(Qt::Key Tecla)
{
    RelojTeclado() += 1000;
    QWidget* activa = QApplication::activeWindow();
    if (!activa)
        return;
    for (const QEvent::Type tipo : { QEvent::KeyPress, QEvent::KeyRelease }) {
        auto* tecla = new QKeyEvent(
            tipo, Tecla, Qt::NoModifier, Tecla == Qt::Key_Space ? QStringLiteral(" ") : QString());
        tecla->setTimestamp(RelojTeclado() + (tipo == QEvent::KeyRelease ? 80 : 0));
        QCoreApplication::postEvent(activa->windowHandle(), tecla);
    }
    RelojTeclado() += 1000;
}

// Runs `Accion` once `Listo` has held for `EsperaMs` (a box has been on screen long enough to be
// read). Driven by a timer, it also runs under the event loop of a box; it is forgotten with
// `Dueno` (the test's window). Returns at once.
inline void CuandoListo(const std::function<bool()>& Listo, int EsperaMs,
    const std::function<void()>& Accion, QObject* Dueno)
{
    auto* reloj = new QTimer(Dueno);
    auto desde = std::make_shared<QElapsedTimer>();
    QObject::connect(reloj, &QTimer::timeout, reloj, [=] {
        if (!Listo()) {
            desde->invalidate();
            return;
        }
        if (!desde->isValid())
            desde->start();
        if (desde->elapsed() < EsperaMs)
            return;
        reloj->stop();
        reloj->deleteLater();
        Accion();
    });
    reloj->start(20);
}

// `Tecla` pressed on purpose once `Listo` has held 400 ms.
inline void TeclaDeliberadaCuando(const std::function<bool()>& Listo, Qt::Key Tecla, QObject* Dueno)
{
    CuandoListo(
        Listo, 400, [Tecla] { PulsarTecla(Tecla); }, Dueno);
}

// `Tecla` pressed on purpose once whatever asks has been on screen long enough to be read
// (`EsperaMs` from now), and handled. Not for a box: the call waits under the caller.
inline void TeclaDeliberada(Qt::Key Tecla, int EsperaMs = 400)
{
    QTest::qWait(EsperaMs);
    PulsarTecla(Tecla);
    // Past the pause that tells it from the first key of a run.
    QTest::qWait(250);
    if (QWidget* activa = QApplication::activeWindow())
        EsperarCola(activa);
}
