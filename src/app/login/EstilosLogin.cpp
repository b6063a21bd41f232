/*
 * Styles the input fields and buttons of both login pages through the global frmTovanel, so the
 * window and both pages must exist before the call. Confirming buttons share the accept style, and
 * the log-out button gets the cancel style.
 */
#include "app/login/EstilosLogin.h"

#include "app/UnidadEstilos.h"
#include "app/login/PaginaLogin.h"
#include "app/login/PaginaLogin2.h"
#include "screens/VentanaPrincipal.h"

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
