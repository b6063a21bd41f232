#pragma once

#include "entities/EAlmacen.h"
#include "entities/ECaja.h"
#include "platform/ui/Controles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QVBoxLayout>

class TLectorBascula;

// The text of the combo's chosen item; empty without one.
inline QString TextoElegido(const QComboBox* combo)
{
    return combo->currentIndex() < 0 ? QString() : combo->currentText();
}

// The settings page (tbitemConfPrincipal): the station settings of the signed-in user. The
// payment-form chooser, heading lines, automatic-synchronisation and service-address blocks are
// kept hidden; their values are still loaded, validated and saved.
class TPaginaConfiguracion : public TPagina {
public:
    explicit TPaginaConfiguracion(QWidget* padre = nullptr);

    // The automatic-synchronisation table switches, in the order they are seeded, loaded and
    // saved; each caption names its table.
    QList<QCheckBox*> TablasSincronizacionAutomatica() const
    {
        return { chbxArticulos, chbxClientes, chbxFormasPago, chbxVentas, chbxCatClientes,
            chbxCatPrecios, chbxEstClientes, chbxEstVenta, chbxPaises, chbxImpProducto, chbxZonas,
            chbxMetodosPago };
    }

    QComboBox* cbAlmacenSucursal; // branch: the warehouses of the user's registers
    QComboBox* cbNumeroCaja;
    QLineEdit* edtSerieVentas;
    QLineEdit* edtFolioVentas;
    QComboBox* cmbCajaDevoluciones;
    QLineEdit* edtSerieDevConfig;
    QLineEdit* edtFolioDevolucionesConfig;
    QLineEdit* edtUrlBascula;
    // The test of the typed scale address and its outcome.
    QPushButton* spdbtnBascula;
    QLineEdit* edtPesoBasculaConfig;
    TLectorBascula* LectorBascula;
    void spdbtnBasculaClick();
    QListWidget* lstbxMetodosPago;
    QComboBox* cbMetodosPagoSel;
    QPushButton* spdbtnAgregarMetodoPagoLista;
    QPushButton* spdbtneliminarRegistroMetodoPagoConf;
    QFrame* Rectangle6; // frame of the printing methods
    QCheckBox* chbxTicketConf;
    QCheckBox* chbxRemisionConf;
    QComboBox* cbTicketImpresora;
    QComboBox* cbTipoFuenteTicket;
    QLineEdit* edtTamañoFuenteTicket;
    QList<QLineEdit*> edtLineas; // edtLinea1 .. edtLinea7
    QPlainTextEdit* memObservacionesRemisionConf;
    QLabel* ImgRemisionConf;
    QByteArray LogoRemision; // the file bytes shown in ImgRemisionConf
    QPushButton* spdbtnSeleccionarImagenRemision;
    QCheckBox* chbxIncluirDetallesVentaCc;
    QCheckBox* chbxSincronizarVenta;
    QCheckBox* chbxActivarDesactivarSincAuto;
    QTimeEdit* TimeEdit1;
    QComboBox* cmbPeriodoSincronizacion;
    QDateEdit* deFechaInicial;
    QLineEdit* edtURLServicioWeb;
    QFrame* rectGuardarConfigObligatorios;
    QLabel* lblMensajeObligatoriosConfig;
    QList<QLabel*> MarcasObligatorias; // the lblObligatorio* marks
    QPushButton* spdbtnGuardarConfiguracionDentro;
    QPushButton* spdbtnSincronizarConfig;
    QPushButton* btnFocusSincronizacionCompleta;
    QPushButton* btnFocusGuardarConfiguracion;
    QPushButton* btnFocusBuscarImagen;
    // While a synchronisation modal covers the page, its three buttons give way to their
    // caption labels (lblSincronizacionCompleta, lblGuardarConfiguracion, lblBuscarImagen) and
    // their keyboard twins (in layFocusSincronizacionCompleta, layFocusGuardarConfiguracion and
    // layFocusBuscarImagen) hide.
    void CubiertaPorModal(bool Cubierta);
    // The page's Tab order, from the branch to "Guardar Configuración"; Tab from the last comes
    // back to the first.
    QList<QWidget*> OrdenTabulador() const;
    // The page's choices, apart from the current ones until a load ends or a save: the combos
    // write these, never the current register.
    AAlmacen Almacenes;
    ACaja CajasVenta;
    ACaja CajasDevolucion;
    TCaja CajaVentaElegida;
    TCaja CajaDevolucionElegida;
    bool CargandoConfiguracion = false;
    QLabel* lblFechaUltimaSincConfiguracion;
    QCheckBox* chbxArticulos;
    QCheckBox* chbxClientes;
    QCheckBox* chbxFormasPago;
    QCheckBox* chbxVentas;
    QCheckBox* chbxCatClientes;
    QCheckBox* chbxCatPrecios;
    QCheckBox* chbxEstClientes;
    QCheckBox* chbxEstVenta;
    QCheckBox* chbxPaises;
    QCheckBox* chbxImpProducto;
    QCheckBox* chbxZonas;
    QCheckBox* chbxMetodosPago;

private:
    QWidget* CrearCajas();
    QWidget* CrearPruebaBascula(QWidget* bloque);
    QWidget* CrearImpresion();
    QWidget* CrearSincronizacion();
    void AplicarEstilosEntradas();
    QLabel* Marca(const char* nombre);
    void OrdenarTabulador();
    // The button beside its hidden caption label and its keyboard twin (in the focus layout
    // `layFocus`), in one holder; a click of the twin clicks the button.
    QWidget* ParConEtiqueta(QPushButton* boton, const char* etiqueta, const char* layFocus,
        const char* btnFocus, QPushButton*& gemelo);

    struct TGemeloPagina {
        QPushButton* Boton;
        QLabel* Etiqueta;
        QWidget* Foco;
    };
    QList<TGemeloPagina> Gemelos;

    // No automatic synchronisation runs: the switches sit in a block that is never shown.
    void CrearTablasSincronizacionAutomatica(QFormLayout* layout)
    {
        auto* bloque = new QWidget(this);
        auto* columnas = new QVBoxLayout(bloque);
        auto casilla = [&](const char* nombre, const QString& titulo) {
            auto* c = CrearControl<QCheckBox>(bloque, nombre, titulo);
            c->setChecked(true);
            columnas->addWidget(c);
            return c;
        };
        chbxArticulos = casilla("chbxArticulos", "Artículos");
        chbxClientes = casilla("chbxClientes", "Clientes");
        chbxFormasPago = casilla("chbxFormasPago", "Formas de Pago");
        chbxVentas = casilla("chbxVentas", "Ventas");
        chbxCatClientes = casilla("chbxCatClientes", "Categoría Clientes");
        chbxCatPrecios = casilla("chbxCatPrecios", "Categoría Precios");
        chbxEstClientes = casilla("chbxEstClientes", "Estatus Clientes");
        chbxEstVenta = casilla("chbxEstVenta", "Estatus Venta");
        chbxPaises = casilla("chbxPaises", "Paises");
        chbxImpProducto = casilla("chbxImpProducto", "Impuesto Producto");
        chbxZonas = casilla("chbxZonas", "Zonas");
        chbxMetodosPago = casilla("chbxMetodosPago", "Métodos Pago");
        bloque->hide();
        layout->addRow(bloque);
    }
};
