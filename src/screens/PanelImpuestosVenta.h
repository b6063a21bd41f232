#pragma once

#include <QScrollArea>

class QAbstractItemModel;
class QVBoxLayout;
class TModeloImpuestosVenta;

// The sale's tax breakdown panel drawn from the tax model: one row "lay" + name per tax with its
// caption "lbl" + name and its amount "lblImporte" + name, the name being the tax key without
// ".". Rows whose amount is 0 are left out. Redrawn whenever the model resets.
class TPanelImpuestosVenta : public QScrollArea {
public:
    explicit TPanelImpuestosVenta(QWidget* padre = nullptr);

    void AsignarModelo(TModeloImpuestosVenta* Modelo);
    void Dibujar();

private:
    void Vaciar();

    TModeloImpuestosVenta* modelo_ = nullptr;
    QWidget* contenido_;
    QVBoxLayout* filas_;
};
