#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// Hides the items of `lista` whose text does not contain `filtro` (any case); an empty filter
// shows them all. The search boxes of the customer pages filter this way.
void FiltrarLista(QListWidget* lista, const QString& filtro);

// The shared pick list of the customer form: a background over its page holding the list
// `lstLista` with its own search box and the close button "X".
class TListaSeleccion : public QWidget {
public:
    explicit TListaSeleccion(QWidget* padre);

    // Empties the search box, removes the filter and clears the items.
    void Vaciar();
    // Fills the list and shows it over the whole page, focus in the search box.
    void Mostrar(const QStringList& Elementos);

    // Receives the tapped item's text; the list is hidden before.
    std::function<void(const QString&)> AlElegir;

    QWidget* recLista;
    QLineEdit* SearchBoxLstLista;
    QListWidget* lstLista;
    QPushButton* btnSalir;

protected:
    void paintEvent(QPaintEvent* evento) override;
};
