/*
 * An event filter on a memo turns Ctrl+Tab, Ctrl+Shift+Tab and Ctrl+Enter into a plain Tab or
 * Shift+Tab, which the memo's own Tab handling then makes into a move of the focus.
 */
#include "platform/ui/TabEnMemo.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

// Turns the Ctrl forms of the keys into the plain Tab or Shift+Tab that move the focus.
class TFiltroTabMemo : public QObject {
public:
    explicit TFiltroTabMemo(QPlainTextEdit* memo)
        : QObject(memo)
    {
        memo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (!(tecla->modifiers() & Qt::ControlModifier))
            return false;
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        const bool atras = tecla->key() == Qt::Key_Backtab
            || (tecla->key() == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier));
        if (!enter && !atras && tecla->key() != Qt::Key_Tab)
            return false;
        // Ctrl+Shift+Tab counts as backwards whether it comes as Key_Backtab or as Key_Tab with
        // Shift.
        QKeyEvent plana(QEvent::KeyPress, atras ? Qt::Key_Backtab : Qt::Key_Tab,
            atras ? Qt::ShiftModifier : Qt::NoModifier);
        // The new key passes through this same filter, which lets it go on because it carries no
        // Ctrl; with Ctrl kept it would recurse.
        QCoreApplication::sendEvent(objeto, &plana);
        return true;
    }
};

}

void SalirConTab(QPlainTextEdit* memo)
{
    // Without this the memo would insert the Tab as a character.
    memo->setTabChangesFocus(true);
    new TFiltroTabMemo(memo);
}
