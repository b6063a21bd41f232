#pragma once

#include <functional>

class QWidget;

// Enter (either key) pressed in `control` runs `accion` once per press and goes no further; a held
// key's repeats are swallowed. The filter lives as long as the control.
void AlPresionarEnter(QWidget* control, std::function<void()> accion);
