/*
 * Styles the text fields of both log-in pages and the buttons of the second one. It reads the
 * pages through frmTovanel, so the window and both pages must exist before the call.
 */
#include "shell/login/EstilosLogin.h"

#include "screens/UnidadEstilos.h"
#include "screens/VentanaPrincipal.h"
#include "shell/login/PaginaLogin.h"
#include "shell/login/PaginaLogin2.h"

void AplicarEstilos()
{
    AplicarFondoEdit(frmTovanel->tbitemLoginPage->EditUsuario);
    AplicarFondoEdit(frmTovanel->tbitemLoginPage->EditPass);
    TPaginaLogin2* login = frmTovanel->tbiLogin2;
    AplicarFondoEditGris(login->edtUsr);
    AplicarFondoEditGris(login->edtContrasena);
    for (QWidget* boton :
        { login->recIngresar, login->recAceptarMensajeLogin2, login->recIngresarSistema })
        AplicarEstiloBotonAceptar(boton);
    AplicarEstiloBotonCancelar(login->recLogOut);
}
