#pragma once

#include "core/utilities/EnvioCorreos.h"
#include "platform/ui/AccionUnica.h"
#include "platform/ui/Controles.h"
#include "shell/utilities/PanelesUtilerias.h"

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Utilities page: the database-status check, mailing the logs or a copy of the database. Its
// dialogs (status, mail, active users) float over the window as modal panels.
class TPaginaUtilerias : public TPagina {
public:
    explicit TPaginaUtilerias(QWidget* padre = nullptr);

    // Status check: opens manager mode with the database action pending (SQLite mode only).
    void spdbtnValidarEstatusBDClick();
    // The page's own manager buttons: open the same dialog; close the page's manager state.
    void spdbtnModoGerenteUtileriasClick();
    void spdbtnCerrarGerenteUtileriasClick();
    // After a valid manager key: the database folder may be changed and the close button shows.
    void DesbloquearGerente();
    // Back to the normal state: folder locked, the open button shown.
    void BloquearGerente();
    // After a valid manager key: runs the health check and shows its dialog.
    void MostrarEstatusBD();
    void spdbtnAceptarEstatusBDClick();
    void spdbtnCerrarEstatusBDClick();

    void spdbtnEnviarLogsClick();
    void spdbtnGenerarBackBDClick();
    void spdbtnAceptarUsuariosActivosClick();
    void edtDestinatarioChangeTracking();
    void btnEnviarCorreoClick();
    void btnCerrarModalEnvioCorreosClick();
    // "Buscar": the local database moves to the folder of the chosen file (RUTABD).
    void spdbtnBuscarDirBDClick();

    // Open the manager modal and close the page's manager state; set by manager mode. Without
    // them the buttons do nothing.
    std::function<void()> AbrirModoGerente;
    std::function<void()> CerrarModoGerente;

    QLabel* lblFechaUltimaSincUtilerias;
    QWidget* recValidarEstatusBD;
    QPushButton* spdbtnValidarEstatusBD;
    QPushButton* btnFocusValidarEstatusBD;
    QWidget* recEnviarLogs;
    QPushButton* spdbtnEnviarLogs;
    QPushButton* btnFocusEnviarLogs;
    QLabel* lblEnviarLogs;
    QWidget* recGenerarBackBD;
    QPushButton* spdbtnGenerarBackBD;
    QPushButton* btnFocusGenerarRespaldoBD;
    QLabel* lblGenerarBackBD;
    QLineEdit* edtUbicacionBDLocal;
    QWidget* recBuscarDirBD;
    QPushButton* spdbtnBuscarDirBD;
    QWidget* recModoGerenteUtilerias;
    QPushButton* spdbtnModoGerenteUtilerias;
    QWidget* recCerrarGerenteUtilerias;
    QPushButton* spdbtnCerrarGerenteUtilerias;

    TPanelEstatusBD* recFondoEstatusBD;
    TPanelEnvioCorreos* RecFondoEnvioCorreos;
    TPanelUsuariosActivos* rectFondoUsuariosActivos;

    int BanderaEnvioCorreo = EnvioCorreos::Logs;

private:
    void CrearBotones();
    QWidget* FilaCarpetaBD(QWidget* padre);
    QWidget* FilaGerente(QWidget* padre);
    void Conectar();
    QWidget* Fila(const TBotonRectangulo& boton, QPushButton* gemelo, QLabel* etiqueta,
        const QString& descripcion);
    void IniciarEnvio(EnvioCorreos::TTipoEnvio tipo);
    void Preparar(EnvioCorreos::TTipoEnvio tipo);
    void ConsultarDatosEnvio(EnvioCorreos::TTipoEnvio tipo);
    void MostrarModalEnvio(const TDatosEnvioCorreos& datos, const QString& titulo);
    void AparienciaOcupada(EnvioCorreos::TTipoEnvio tipo);
    void AparienciaReposo();
    void HabilitarEnvio(bool activo);
    bool MostrarUsuariosActivos();

    // The account query of a mailing and the mailing itself: each once at a time, however
    // its button is pressed.
    TAccionUnica consulta_;
    TAccionUnica correo_;
};
