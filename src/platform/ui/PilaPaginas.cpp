/*
 * Answers the layout's size questions from the current page alone and, on each page change, makes
 * an enclosing scroll box measure again. The change handler first announces the new size hints,
 * then AjustarDesplazamiento looks for the box and resets it. With no page, fixed fallback sizes
 * are returned.
 */
#include "platform/ui/PilaPaginas.h"

#include <QLayout>
#include <QScrollArea>
#include <QScrollBar>

TPilaPaginas::TPilaPaginas(QWidget* padre)
    : QStackedWidget(padre)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] {
        updateGeometry();
        AjustarDesplazamiento();
    });
}

QSize TPilaPaginas::sizeHint() const
{
    const QWidget* pagina = currentWidget();
    return pagina ? pagina->sizeHint().expandedTo(pagina->minimumSize()) : QSize();
}

QSize TPilaPaginas::minimumSizeHint() const
{
    const QWidget* pagina = currentWidget();
    if (!pagina)
        return QSize(0, 0);
    return pagina->minimumSizeHint().expandedTo(pagina->minimumSize());
}

int TPilaPaginas::heightForWidth(int ancho) const
{
    const QWidget* pagina = currentWidget();
    return pagina ? pagina->heightForWidth(ancho) : -1;
}

void TPilaPaginas::AjustarDesplazamiento()
{
    // A scroll area parents its widget to its viewport, so the area is the grandparent. A stack
    // placed deeper in the box's content fails the widget() check and leaves the scrolling alone.
    QWidget* vista = parentWidget();
    auto* caja = vista ? qobject_cast<QScrollArea*>(vista->parentWidget()) : nullptr;
    if (!caja || caja->widget() != this)
        return;
    // The box sizes its widget again only when told how to: the stack's own request goes to
    // the box's view, which ignores it.
    caja->setWidgetResizable(caja->widgetResizable());
    caja->verticalScrollBar()->setValue(0);
    caja->horizontalScrollBar()->setValue(0);
}
