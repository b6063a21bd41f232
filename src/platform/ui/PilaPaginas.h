#pragma once

#include <QStackedWidget>

// A page control that asks its parent for the room of the page it shows, not of its largest
// page, so that a small page never scrolls because a tall one exists. Inside a scroll box, a page
// shown takes the box's room again at once and opens at its top, whatever the page before it
// was scrolled to.
class TPilaPaginas : public QStackedWidget {
public:
    explicit TPilaPaginas(QWidget* padre = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The shown page's: the stack's layout would answer for its tallest page.
    int heightForWidth(int ancho) const override;

private:
    void AjustarDesplazamiento();
};
