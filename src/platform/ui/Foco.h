#pragma once

#include <QList>

#include <functional>

class QWidget;

// Calls `aviso(true)` whenever `control` gets the keyboard focus and `aviso(false)` whenever it
// loses it, for as long as the control lives.
void AlCambiarFoco(QWidget* control, std::function<void(bool enfocado)> aviso);

// Calls `aviso` whenever the keyboard focus really leaves `control`: not when a popup opens over
// it (its own list, a context menu) nor when its window stops being the active one, since the
// focus comes back to it from there without the user moving it.
void AlDejarFoco(QWidget* control, std::function<void()> aviso);

// Keeps Tab and Backtab inside a dialog or screen: they move through `entradas` in their order,
// from the last back to the first (or to the entry at `vuelta`, for a dialog whose first inputs
// are visited once) and from the first back to the last, skipping the inputs that cannot take
// the focus now (hidden, disabled), and never reach a control outside the list.
void InstalarCicloFoco(QWidget* panel, const QList<QWidget*>& entradas, int vuelta = 0);

// As above, but Tab from the last entry goes to the entry `vuelta()` names at that moment (the
// first when it names none in the list), or on from it to the next one that can take the focus.
void InstalarCicloFoco(
    QWidget* panel, const QList<QWidget*>& entradas, std::function<QWidget*()> vuelta);
