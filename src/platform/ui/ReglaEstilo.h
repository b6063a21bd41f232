#pragma once

#include <QString>

#include <initializer_list>
#include <utility>

class QWidget;

// One style-sheet declaration: a property and its value.
using DeclaracionEstilo = std::pair<const char*, QString>;

// Sets `declaraciones` in the rule this helper keeps for `control`, selected by the control's
// object name followed by `descendiente` (empty: the control itself; " QHeaderView::section":
// its header cells), so that the rule reaches no other widget. Properties set by earlier calls
// and not named here stay; the rest of the control's style sheet is kept. Setting the same
// declarations again leaves the style sheet as it is. An unnamed control gets a unique name.
void FijarReglaEstilo(QWidget* control, std::initializer_list<DeclaracionEstilo> declaraciones,
    const QString& descendiente = {});

// One descendant selector and its declarations, for FijarReglasEstilo.
struct TReglaEstilo {
    QString Descendiente;
    std::initializer_list<DeclaracionEstilo> Declaraciones;
};

// FijarReglaEstilo for several rules at once: the style sheet is set once, not once per rule.
void FijarReglasEstilo(QWidget* control, std::initializer_list<TReglaEstilo> reglas);

// The style-sheet text "#aarrggbb" of a 32-bit ARGB colour ($AARRGGBB).
QString ColorEstilo(quint32 argb);
