#include "platform/ui/PilaPaginas.h"

#include <QLayout>

TPilaPaginas::TPilaPaginas(QWidget* padre)
    : QStackedWidget(padre)
{
    connect(this, &QStackedWidget::currentChanged, this, [this] { updateGeometry(); });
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
