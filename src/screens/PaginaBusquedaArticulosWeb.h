#pragma once

#include "entities/EVendedor.h"
#include "services/wsComercial.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TPaginaBusquedaArticulos;

// The sales history's web look-up (recFondoObtenerVentaWeb): a sale of the register found on the
// central service by series, folio and seller, its answer kept for the reprint. The call runs on
// a worker under the busy overlay; a failure is shown, never thrown.
class TModalObtenerVentaWeb : public QWidget {
public:
    explicit TModalObtenerVentaWeb(TPaginaBusquedaArticulos* pagina);

    // Opens the look-up with the company's sellers, the user's associated seller chosen.
    void Abrir();
    void spdbtnConsultarModalObtenerVentaWebClick();
    void spdbtnCancelarModalObtenerVentaWebClick();
    // Reprints the selected sale's ticket (grid row r is element r + 1 of the answer) and
    // closes the look-up.
    void spdbtnImprimirModalObtenerVentaWebClick();

    // The last look-up's answer, status element included: grid row r is element r + 1.
    const std::vector<wsComercial::clPedidoReimpresion>& VentasEncontradas() const
    {
        return clPedidoReimpresion_;
    }

    QLineEdit* edtSerieModalObtenerVentaWeb;
    QLineEdit* edtFolioModalObtenerVentaWeb;
    QComboBox* cmbVendedorModalObtenerVentaWeb;
    QPushButton* spdbtnConsultarModalObtenerVentaWeb;
    QTableWidget* strgrdVentasModalObtenerVentasWeb;
    QPushButton* spdbtnImprimirModalObtenerVentaWeb;
    QPushButton* spdbtnCancelarModalObtenerVentaWeb;

private:
    void LlenarVendedores();
    void MostrarResultado();

    TPaginaBusquedaArticulos* pagina_;
    AVendedor vendedores_;
    std::vector<wsComercial::clPedidoReimpresion> clPedidoReimpresion_;
};
