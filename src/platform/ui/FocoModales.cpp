/*
 * Keeps one record per open panel, from AntesDeAbrir until Devolver erases it. SinDueno must be
 * asked before hiding, since hiding a panel can itself move the focus.
 */
#include "platform/ui/FocoModales.h"

#include <QApplication>

void TFocoModales::AntesDeAbrir(QWidget* Panel)
{
    // A panel shown again keeps what it remembered when it first opened.
    if (Panel->isVisible() && focos_.count(Panel))
        return;
    focos_[Panel] = { QApplication::focusWidget(), nullptr };
}

void TFocoModales::DespuesDeAbrir(QWidget* Panel)
{
    focos_[Panel].Desplazado = QApplication::focusWidget();
}

bool TFocoModales::SinDueno(QWidget* Panel) const
{
    QWidget* foco = QApplication::focusWidget();
    const auto f = focos_.find(Panel);
    // Desplazado covers focus that landed outside the panel as it opened and has not moved since.
    return !foco || foco == Panel || Panel->isAncestorOf(foco)
        || (f != focos_.end() && foco == f->second.Desplazado);
}

void TFocoModales::Devolver(QWidget* Panel, bool SinDueno)
{
    const auto f = focos_.find(Panel);
    if (f == focos_.end())
        return;
    QWidget* previo = f->second.Previo;
    // Previo was copied first because erasing invalidates `f`; the record goes even when no focus
    // is returned.
    focos_.erase(f);
    if (SinDueno && previo && previo->isVisible() && previo->isEnabled())
        previo->setFocus(Qt::OtherFocusReason);
}
