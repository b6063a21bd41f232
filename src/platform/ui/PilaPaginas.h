#pragma once

#include <QStackedWidget>

// A page control that asks its parent for the room of the page it shows, not of its largest
// page, so that a small page never scrolls because a tall one exists.
class TPilaPaginas : public QStackedWidget {
public:
    explicit TPilaPaginas(QWidget* padre = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};
