#pragma once

#include <QScrollArea>

#include <vector>

class QAbstractItemModel;
class QLabel;
class QVBoxLayout;
class TModeloImpuestosVenta;

// The sale's tax breakdown panel drawn from the tax model: one row "lay" + name per tax with its
// caption "lbl" + name and its amount "lblImporte" + name, the name being the tax key without
// ".". Every row of the model shows, an exempt tax with its amount of 0 as well. Redrawn
// whenever the model resets; when the same taxes show, only their texts change.
class TPanelImpuestosVenta : public QScrollArea {
public:
    explicit TPanelImpuestosVenta(QWidget* padre = nullptr);

    void AsignarModelo(TModeloImpuestosVenta* Modelo);
    void Dibujar();

private:
    struct TFila {
        QString Nombre;
        QString Titulo;
        QString Importe;
    };
    struct TFilaMostrada {
        QString Nombre;
        QLabel* Titulo;
        QLabel* Importe;
    };

    std::vector<TFila> FilasVisibles() const;
    void Vaciar();
    void Agregar(const TFila& Fila);

    std::vector<TFilaMostrada> mostradas_;

    TModeloImpuestosVenta* modelo_ = nullptr;
    QWidget* contenido_;
    QVBoxLayout* filas_;
};
