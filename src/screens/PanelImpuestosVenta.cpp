#include "screens/PanelImpuestosVenta.h"

#include "app/UnidadEstilos.h"
#include "sales/ModeloImpuestosVenta.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel* EtiquetaImpuesto(QWidget* fila, const QString& nombre, const QString& texto)
{
    auto* etiqueta = new QLabel(texto, fila);
    etiqueta->setObjectName(nombre);
    AplicarEstiloEtiquetaBlanca(etiqueta);
    QFont letra = etiqueta->font();
    letra.setPixelSize(20);
    etiqueta->setFont(letra);
    return etiqueta;
}

}

TPanelImpuestosVenta::TPanelImpuestosVenta(QWidget* padre)
    : QScrollArea(padre)
{
    setObjectName("scrollImpuestos");
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    contenido_ = new QWidget;
    contenido_->setObjectName("scrollImpuestosContenido");
    filas_ = new QVBoxLayout(contenido_);
    filas_->setContentsMargins(0, 0, 0, 0);
    filas_->setSpacing(0);
    filas_->addStretch(1);
    setWidget(contenido_);
    setStyleSheet("#scrollImpuestos, #scrollImpuestosContenido { background: transparent; }");
}

void TPanelImpuestosVenta::AsignarModelo(TModeloImpuestosVenta* Modelo)
{
    modelo_ = Modelo;
    connect(Modelo, &QAbstractItemModel::modelReset, this, [this] { Dibujar(); });
    connect(Modelo, &QAbstractItemModel::dataChanged, this, [this] { Dibujar(); });
    Dibujar();
}

void TPanelImpuestosVenta::Vaciar()
{
    while (filas_->count() > 1) {
        QLayoutItem* elemento = filas_->takeAt(0);
        delete elemento->widget();
        delete elemento;
    }
}

void TPanelImpuestosVenta::Dibujar()
{
    Vaciar();
    if (!modelo_)
        return;
    for (int i = 0; i < modelo_->rowCount(); ++i) {
        const auto celda = [this, i](int columna, int rol = Qt::DisplayRole) {
            return modelo_->data(modelo_->index(i, columna), rol);
        };
        if (celda(TModeloImpuestosVenta::ColImporte, Qt::UserRole).toDouble() == 0)
            continue;
        const QString nombre = modelo_->NombreComponente(i);
        auto* fila = new QWidget(contenido_);
        fila->setObjectName("lay" + nombre);
        fila->setFixedHeight(28);
        auto* caja = new QHBoxLayout(fila);
        caja->setContentsMargins(5, 0, 5, 0);
        QLabel* titulo = EtiquetaImpuesto(
            fila, "lbl" + nombre, celda(TModeloImpuestosVenta::ColTitulo).toString());
        titulo->setFixedWidth(182);
        QLabel* importe = EtiquetaImpuesto(
            fila, "lblImporte" + nombre, celda(TModeloImpuestosVenta::ColImporte).toString());
        importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caja->addWidget(titulo);
        caja->addWidget(importe, 1);
        filas_->insertWidget(filas_->count() - 1, fila);
    }
}
