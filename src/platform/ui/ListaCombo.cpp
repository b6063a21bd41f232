#include "platform/ui/ListaCombo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>

namespace {

QComboBox* ComboDe(QObject* lista)
{
    for (QObject* padre = lista->parent(); padre; padre = padre->parent())
        if (auto* combo = qobject_cast<QComboBox*>(padre))
            return combo;
    return nullptr;
}

// Highlights a combo's current item (its first without one) as its list shows. One for every
// combo, held by the application, so that no combo gains a child.
class TResaltadoLista : public QObject {
public:
    explicit TResaltadoLista(QObject* padre)
        : QObject(padre)
    {
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::Show)
            if (QComboBox* combo = ComboDe(objeto); combo && objeto == combo->view())
                Resaltar(*combo);
        return false;
    }

private:
    static void Resaltar(const QComboBox& combo)
    {
        const int fila = combo.currentIndex() >= 0 ? combo.currentIndex() : 0;
        const QModelIndex indice
            = combo.model()->index(fila, combo.modelColumn(), combo.rootModelIndex());
        if (indice.isValid())
            combo.view()->selectionModel()->setCurrentIndex(
                indice, QItemSelectionModel::ClearAndSelect);
    }
};

}

void ResaltarActualAlAbrir(QComboBox* Combo)
{
    static TResaltadoLista* const resaltado = new TResaltadoLista(QCoreApplication::instance());
    // Installed again, a filter is only moved to the front.
    Combo->view()->installEventFilter(resaltado);
}
