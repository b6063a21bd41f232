#pragma once

#include "platform/ui/Controles.h"

class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

// The cash modal (recDepositos): records a deposit or a withdrawal of the current register,
// opening the register's shift with the first deposit. A modal panel of the main window.
class TModalSkims : public QWidget {
public:
    explicit TModalSkims(QWidget* padre);

    // Prepares the form the register's state asks for and shows the modal.
    void AbrirModalDeposito();
    void spdbtnAceptarDepositoClick();
    void spdbtnCancelarDepositoClick();
    // True while the modal asks for the till's opening deposit ("Abrir Caja", no Cancel): it
    // blocks selling, not leaving, so the menu stays within reach.
    bool AbreCaja() const;
    // Leaves the till closed for a menu entry: the modal hides without recording anything and the
    // sale keys come back; an entry that sells runs the cash gate again.
    void DejarCajaCerrada();
    void cbMonedaDepositosChange();
    void CargarConceptosSkims(int IdTipoSkim);

    QWidget* recDatosDepositos;
    QLabel* lblTituloDeposito;
    QWidget* layChecks;
    QCheckBox* chbxDeposito;
    QCheckBox* chbxRetiro;
    QLabel* lblMensajeMaximoCaja;
    QComboBox* cbConcepto;
    QLineEdit* edtImporteDeposito;
    QComboBox* cbMonedaDepositos;
    QWidget* layGerenteDeposito;
    QWidget* laycbGerenteDeposito;
    QComboBox* cbGerenteDeposito;
    QLineEdit* edtClaveGerenteDeposito;
    QLabel* lblErrorDeposito;
    QWidget* layAceptarDeposito;
    QPushButton* spdbtnAceptarDeposito;
    QPushButton* btnFocusAceptarRetiro;
    QWidget* layCancelarDeposito;
    QPushButton* spdbtnCancelarDeposito;
    QPushButton* btnFocusCancelarRetiro;

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearEncabezado();
    void CrearChecks();
    void CrearCaptura();
    void CrearGerente();
    void CrearBotones();
    QWidget* CrearBoton(const char* area, const char* boton, const char* gemelo,
        const QString& texto, QPushButton*& destino, QPushButton*& gemeloDestino);
    void Marcar(QCheckBox* marcada, QCheckBox* otra, int IdTipoSkim);
    bool FaltaTipoCambio(const QString& clave);
    void PedirTipoCambio(const QString& clave);
    // Empty when no manager key is asked or the one typed is valid; otherwise what to show.
    QString RechazoClave();
    void Registrar();
    void RestaurarPantalla();
    bool AgilConTiposCambio();
    void MostrarError(const QString& texto);
    void TerminarAceptacion();
    void Recolocar();

    QHBoxLayout* botones_;
};
