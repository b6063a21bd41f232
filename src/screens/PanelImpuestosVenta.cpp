/*
 * Keeps a scrolling column of tax rows in step with the tax model. AsignarModelo stores the model
 * and ties its resets and data changes to Dibujar, which takes a snapshot through FilasVisibles
 * and compares it with mostradas_, the record of the rows on screen. When the names match in order
 * the existing labels get new texts; otherwise Vaciar drops the rows and Agregar builds them
 * again.
 */
#include "screens/PanelImpuestosVenta.h"

#include "sales/ModeloImpuestosVenta.h"
#include "screens/UnidadEstilos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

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
    // This stretch stays the last item of filas_ and pushes the rows to the top; Vaciar and
    // Agregar count on it being there.
    filas_->addStretch(1);
    setWidget(contenido_);
    setStyleSheet("#scrollImpuestos, #scrollImpuestosContenido { background: transparent; }");
}

void TPanelImpuestosVenta::AsignarModelo(TModeloImpuestosVenta* Modelo)
{
    modelo_ = Modelo;
    connect(Modelo, &QAbstractItemModel::modelReset, this, [this] { Dibujar(); });
    connect(Modelo, &QAbstractItemModel::dataChanged, this, [this] { Dibujar(); });
    // Draws at once, since a model that is already filled sends no signal until its next change.
    Dibujar();
}

void TPanelImpuestosVenta::Vaciar()
{
    // These entries point at labels that die with their rows below, so they are dropped together
    // with them.
    mostradas_.clear();
    // Takes item 0 until just the stretch is left. takeAt hands over the layout item but leaves
    // its widget alive, so both are deleted; the row widget takes its labels with it.
    while (filas_->count() > 1) {
        QLayoutItem* elemento = filas_->takeAt(0);
        delete elemento->widget();
        delete elemento;
    }
}

std::vector<TPanelImpuestosVenta::TFila> TPanelImpuestosVenta::FilasVisibles() const
{
    std::vector<TFila> visibles;
    if (!modelo_)
        return visibles;
    for (int i = 0; i < modelo_->rowCount(); ++i) {
        const auto celda = [this, i](int columna, int rol = Qt::DisplayRole) {
            return modelo_->data(modelo_->index(i, columna), rol);
        };
        visibles.push_back(
            { modelo_->NombreComponente(i), celda(TModeloImpuestosVenta::ColTitulo).toString(),
                celda(TModeloImpuestosVenta::ColImporte).toString() });
    }
    return visibles;
}

void TPanelImpuestosVenta::Agregar(const TFila& Fila)
{
    auto* fila = new QWidget(contenido_);
    fila->setObjectName("lay" + Fila.Nombre);
    fila->setFixedHeight(28);
    auto* caja = new QHBoxLayout(fila);
    caja->setContentsMargins(5, 0, 5, 0);
    QLabel* titulo = EtiquetaImpuesto(fila, "lbl" + Fila.Nombre, Fila.Titulo);
    titulo->setFixedWidth(182);
    QLabel* importe = EtiquetaImpuesto(fila, "lblImporte" + Fila.Nombre, Fila.Importe);
    importe->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->addWidget(titulo);
    caja->addWidget(importe, 1);
    // Goes in just before the stretch: with two rows and the stretch the count is 3, so the new
    // row gets index 2.
    filas_->insertWidget(filas_->count() - 1, fila);
    mostradas_.push_back({ Fila.Nombre, titulo, importe });
}

void TPanelImpuestosVenta::Dibujar()
{
    const std::vector<TFila> visibles = FilasVisibles();
    // Passing both ends makes a different number of rows a mismatch too. Names B, A against A, B
    // on screen also rebuild, because the update below pairs rows by position.
    const bool mismas
        = std::equal(visibles.begin(), visibles.end(), mostradas_.begin(), mostradas_.end(),
            [](const TFila& a, const TFilaMostrada& b) { return a.Nombre == b.Nombre; });
    if (!mismas) {
        Vaciar();
        for (const TFila& fila : visibles)
            Agregar(fila);
        return;
    }
    for (std::size_t k = 0; k < visibles.size(); ++k) {
        mostradas_[k].Titulo->setText(visibles[k].Titulo);
        mostradas_[k].Importe->setText(visibles[k].Importe);
    }
}
