#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include "support/Esperar.h"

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

// Keys typed faster than the window takes them: every press and release is queued at the window,
// as the window system delivers them, before the first is handled. Each reaches the control that
// has the focus when its turn comes. Returns once all were handled.
inline void TeclearComoEscaner(
    QWidget* Ventana, const QString& Texto, TRitmoTeclas Ritmo = TRitmoTeclas::Seguidas)
{
    const auto enviar = [Ventana](QEvent::Type tipo, QChar caracter) {
        QCoreApplication::postEvent(Ventana->windowHandle(),
            new QKeyEvent(tipo, TeclaDeCaracter(caracter), Qt::NoModifier, QString(caracter)));
    };
    for (qsizetype i = 0; i < Texto.size(); ++i) {
        const bool solapar = Ritmo == TRitmoTeclas::Solapadas && i > 0 && Texto[i] != Texto[i - 1];
        if (i > 0 && !solapar)
            enviar(QEvent::KeyRelease, Texto[i - 1]);
        enviar(QEvent::KeyPress, Texto[i]);
        if (solapar)
            enviar(QEvent::KeyRelease, Texto[i - 1]);
    }
    if (!Texto.isEmpty())
        enviar(QEvent::KeyRelease, Texto.back());
    // Whatever the keys queued behind them runs before this returns.
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        bool atendido = false;
        QMetaObject::invokeMethod(
            Ventana, [&atendido] { atendido = true; }, Qt::QueuedConnection);
        EsperarHasta([&atendido] { return atendido; });
    }
}
