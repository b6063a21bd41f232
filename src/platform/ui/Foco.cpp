/*
 * Watches focus and Tab keys through event filters, without subclassing the controls watched. Each
 * public function creates a filter object whose parent is the control or panel, so Qt's ownership
 * ends the watch with it and no caller keeps a handle. The two focus watchers only observe, while
 * the Tab cycle consumes the keys it handles and moves the focus itself.
 */
#include "platform/ui/Foco.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace {

class TAvisoFoco : public QObject {
public:
    TAvisoFoco(QWidget* control, std::function<void(bool)> aviso)
        : QObject(control)
        , aviso_(std::move(aviso))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
            aviso_(evento->type() == QEvent::FocusIn);
        // Returning false lets the control process the event as usual.
        return false;
    }

private:
    std::function<void(bool)> aviso_;
};

class TSalidaFoco : public QObject {
public:
    TSalidaFoco(QWidget* control, std::function<void()> aviso)
        : QObject(control)
        , aviso_(std::move(aviso))
    {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* evento) override
    {
        if (evento->type() != QEvent::FocusOut)
            return false;
        // A popup takes the focus twice as it opens (for itself, then for its own child) and
        // gives it back when it closes.
        const Qt::FocusReason razon = static_cast<QFocusEvent*>(evento)->reason();
        if (razon != Qt::PopupFocusReason && razon != Qt::ActiveWindowFocusReason
            && !QApplication::activePopupWidget())
            aviso_();
        return false;
    }

private:
    std::function<void()> aviso_;
};

bool PuedeEnfocarse(const QWidget* control)
{
    // A null control, as left by a destroyed entry, gives false. The policy test also skips
    // controls that take the focus by click only.
    return control && control->isVisible() && control->isEnabled()
        && (control->focusPolicy() & Qt::TabFocus) != 0;
}

class TCicloFoco : public QObject {
public:
    TCicloFoco(QWidget* panel, const QList<QWidget*>& entradas, std::function<QWidget*()> vuelta)
        : QObject(panel)
        , vuelta_(std::move(vuelta))
    {
        for (QWidget* entrada : entradas) {
            entradas_.append(entrada);
            entrada->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with the Shift modifier; both mean
        // backwards.
        const bool atras = tecla->key() == Qt::Key_Backtab
            || (tecla->key() == Qt::Key_Tab && (tecla->modifiers() & Qt::ShiftModifier));
        if (tecla->key() != Qt::Key_Tab && !atras)
            return false;
        const int paso = atras ? -1 : 1;
        const int total = static_cast<int>(entradas_.size());
        int i = static_cast<int>(entradas_.indexOf(static_cast<QWidget*>(objeto)));
        // At most total - 1 tries, so the search ends even when no other entry can take the focus.
        for (int intento = 1; intento < total; ++intento) {
            // With 4 entries, Tab from 3 gives 3 + 1 >= 4 and goes to Vuelta(); Backtab from 0
            // gives (0 - 1 + 4) % 4 = 3. If the chosen entry cannot take the focus, the next try
            // steps on from it.
            i = i + paso >= total ? Vuelta() : (i + paso + total) % total;
            if (PuedeEnfocarse(entradas_[i])) {
                entradas_[i]->setFocus(atras ? Qt::BacktabFocusReason : Qt::TabFocusReason);
                break;
            }
        }
        // Consumed even when the focus did not move; otherwise Qt's own tab order could carry it
        // outside the list.
        return true;
    }

private:
    // indexOf gives -1 for a widget that is not in the list, which becomes entry 0.
    int Vuelta() const { return std::max(0, static_cast<int>(entradas_.indexOf(vuelta_()))); }

    // QPointer turns null when an entry is destroyed, so the positions of the others stay the
    // same.
    QList<QPointer<QWidget>> entradas_;
    std::function<QWidget*()> vuelta_;
};

}

void AlCambiarFoco(QWidget* control, std::function<void(bool enfocado)> aviso)
{
    new TAvisoFoco(control, std::move(aviso));
}

void AlDejarFoco(QWidget* control, std::function<void()> aviso)
{
    new TSalidaFoco(control, std::move(aviso));
}

void InstalarCicloFoco(QWidget* panel, const QList<QWidget*>& entradas, int vuelta)
{
    // An index outside the list yields null here instead of an invalid read.
    QWidget* primera = entradas.value(vuelta);
    new TCicloFoco(panel, entradas, [primera] { return primera; });
}

void InstalarCicloFoco(
    QWidget* panel, const QList<QWidget*>& entradas, std::function<QWidget*()> vuelta)
{
    new TCicloFoco(panel, entradas, std::move(vuelta));
}
