#pragma once

#include <QObject>

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class TLectorBascula;
class TPaginaVentas;

// The general sale screen's scale: the weight box edtBascula, polled while the page shows and
// the register names a scale, and the manual reading (imgBascula, btnBascula) of the weight into
// the manual tab's quantity for the product being entered.
class TBasculaVentas : public QObject {
public:
    // Builds the controls into `fila` of `pagina`, whose manual-entry controls must exist.
    TBasculaVentas(TPaginaVentas& pagina, QHBoxLayout* fila);

    // The register's scale address and certificate taken again; polling on while the page shows.
    void PrepararBascula();
    // One reading of the weight into edtCantidadProducto, divided by the chosen unit's factor;
    // only on the manual tab and for a product sold in units.
    void DamePesoImagenBasculaClick();
    // Whether a scanned unit product takes its quantity from edtBascula: the register has a
    // scale.
    bool UsarBascula() const;

    QLineEdit* edtBascula;
    QPushButton* imgBascula;
    QPushButton* btnBascula;
    TLectorBascula* Lector;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles(QHBoxLayout* fila);

    TPaginaVentas& pagina_;
};
