#pragma once

#include "masterdata/FormaCliente.h"
#include "platform/ui/Controles.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TListaSeleccion;

// Customer form page: the customer's 25 fields with their required marks, clear buttons and
// pickers, the message strip, and "Guardar"/"Modificar", "Cancelar", "Bloquear" and "Baja".
// The caption of spdbtnAceptarAgregarCliente is the form's mode.
class TPaginaAgregarCliente : public TPagina {
public:
    explicit TPaginaAgregarCliente(QWidget* padre = nullptr);

    // The typed values, by the column they are written to.
    TDatosCliente Datos() const;
    // Shows a stored customer's values (the price list as ListaPreciosCliente says).
    void MostrarDatos(const TDatosCliente& Datos);

    // "Modificar" for the opened customer, with "Bloquear" and "Baja"; "Guardar" without them.
    void CambiarModo(bool Modificar);
    void LimpiarCamposAgregarCliente();
    void LimpiarObligatoriosCliente();
    // Marks, message and strip height of a validation.
    void MostrarValidacion(const TValidacionCliente& Validacion);

    void spdbtnEnviaAgregarClienteClick();
    void ListView1ItemClickEx(const QString& Numero);
    void spdbtnAceptarAgregarClienteClick();
    void spdbtnCancelarAgregarClienteClick();
    void spdbtnBajaClienteClick();
    void spdbtnBloquearClienteClick();
    // Picker 1 to 7: fills and shows the pick list; 6 and 7 ask the services on a worker.
    void CargarCatalogosCliente(int Codigo);
    void lstListaItemClickEx(const QString& Texto);

    // The customer opened from the list and the current picker.
    int IdClienteAbierto = 0;
    QString NumeroClienteAbierto;
    // The geography lists of the customer shown; emptied when another customer is shown.
    TGeografiaCliente Geografia;
    int CodigoLista = 0;

    QLabel* lblTituloAgregarCliente;
    QWidget* recAceptarAgregarCliente;
    QPushButton* spdbtnAceptarAgregarCliente;
    QWidget* recCancelarAgregarCliente;
    QPushButton* spdbtnCancelarAgregarCliente;
    QWidget* recBloquearCliente;
    QPushButton* spdbtnBloquearCliente;
    QWidget* recBajaCliente;
    QPushButton* spdbtnBajaCliente;
    QWidget* rectBotonesAgregarClienteMensaje;
    QLabel* lblMensajeObligatorios;

    QLineEdit* edtNumeroClienteAgregar;
    QLineEdit* edtAliasClienteAgregar;
    QLineEdit* edtRazonSocialClienteAgregar;
    QLineEdit* edtRFCClienteAgregar;
    QLineEdit* edtCalleAgregarCliente;
    QLineEdit* edtNoInteriorAgregarCliente;
    QLineEdit* edtNoExtAgregarCliente;
    QLineEdit* edtColoniaAgregarCliente;
    QLineEdit* edtReferenciaAgregarCliente;
    QLineEdit* edtMunicipioAgregarCliente;
    QLineEdit* edtCodigoPostalAgregarCliente;
    QLineEdit* edtTelefono1AgregarCliente;
    QLineEdit* edtTelefono2AgregarCliente;
    QLineEdit* edtTelefono3AgregarCliente;
    QLineEdit* edtNombreContactoAgregarCliente;
    QLineEdit* edtCorreoContactoAgregarCliente;
    QLineEdit* edtFrecVisitaAgregarCliente;
    QComboBox* cbPrecioProductoAgregarCliente;
    QLineEdit* edtEstatusClienteAgregar;
    QLineEdit* edtlstCategoriaCliente;
    QLineEdit* edtlstCategoriaPrecio;
    QLineEdit* edtlstZona;
    QLineEdit* edtlstPais;
    QLineEdit* edtlstEstado;
    QLineEdit* edtCiudadAgregarCliente;

    // Pickers 1 to 7 in code order.
    QToolButton* btnlstEstatus;
    QToolButton* EditButton2;
    QToolButton* EditButton1;
    QToolButton* EditButton3;
    QToolButton* btnlstPais;
    QToolButton* btnlstEstado;
    QToolButton* btnlstMunicipio;

    TListaSeleccion* trectFondoLst;

private:
    void CrearCampos(QVBoxLayout* Pagina);
    void CrearBotones();
    QWidget* CrearBoton(const char* rectangulo, const char* boton, const QString& texto,
        QPushButton*& destino, bool cancelar);
    void MostrarListaClientes();
    void CambiarEstatus(const QString& Estatus, const QString& TextoError);
    void PedirEstados(int IdPais);
    // The municipalities of the chosen state; the country's states are asked first when none
    // are loaded for it (a customer just opened), so the state is found by its name.
    void PedirCiudades();

    QList<QLabel*> marcas_;
};
