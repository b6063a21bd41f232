/*
 * An event filter parented to the control takes its Return and keypad Enter presses and runs the
 * stored callback for them; other keys and events go on to the control.
 */
#include "platform/ui/TeclaEnter.h"

#include <QEvent>
#include <QKeyEvent>
#include <QWidget>

namespace {

class TFiltroEnter : public QObject {
public:
    TFiltroEnter(QWidget* control, std::function<void()> accion)
        : QObject(control)
        , accion_(std::move(accion))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter)
            return false;
        // A held key arrives as further presses marked as repeats: they skip the action but are
        // still consumed below.
        if (!tecla->isAutoRepeat())
            accion_();
        return true;
    }

private:
    std::function<void()> accion_;
};

}

void AlPresionarEnter(QWidget* control, std::function<void()> accion)
{
    new TFiltroEnter(control, std::move(accion));
}
