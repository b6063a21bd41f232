/*
 * Handles edits, deletions and the global discount on the sale's grid. Each handler passes the
 * input and the current permissions to captura_, which decides the outcome, and then shows the
 * result it returns. When the last line goes, the buttons are reset to those of an empty sale.
 */
#include "screens/PaginaVentas.h"

#include "core/Sesion.h"
#include "core/login/LNPermisosOperacion.h"
#include "sales/CapturaVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/DialogosGerente.h"
#include "screens/RejillaVenta.h"
#include "screens/VentanaPrincipal.h"

#include <QLineEdit>

bool TPaginaVentas::PermisoDescuentoProducto() const
{
    return LNPermisosOperacion::ValidarPermisoDescuentoProducto(
        Sesion().CajaVenta().IdUsuarioVendedor);
}

bool TPaginaVentas::ModoGerenteAbierto() const
{
    // Answers false while the main window or its manager dialogs do not exist yet, so it can be
    // asked early.
    return frmTovanel && frmTovanel->DialogosGerente
        && frmTovanel->DialogosGerente->Modo.ModoGerenteActivo();
}

void TPaginaVentas::EdicionCelda(int Fila, int Columna, const QString& Texto)
{
    const TPermisosEdicion permisos { ModoGerenteAbierto(), PermisoDescuentoProducto(),
        Venta().VentaCargada };
    const TResultadoCaptura resultado = captura_->EditarCelda(Fila, Columna, Texto, permisos);
    Mostrar(resultado);
    // A recalculated sale leaves the manual entry empty.
    if (resultado.Accion == TAccionCaptura::Agregada)
        VaciarEntradaManual();
    strgrdDatosVenta->clearSelection();
}

void TPaginaVentas::spdbtnEliminarRegGridVentasClick()
{
    // Without manager mode the result may be ClaveGerente instead of a deletion;
    // EliminarDetallesAutorizados then deletes the selection without passing a mode.
    const TResultadoCaptura resultado
        = captura_->Eliminar(strgrdDatosVenta->FilaSeleccionada(), ModoGerenteAbierto());
    Mostrar(resultado);
    if (captura_->Modelo().rowCount() == 0)
        LimpiarSinLineas();
    // The manager-key dialog, when it opened, holds the focus until it closes.
    if (resultado.Accion != TAccionCaptura::ClaveGerente)
        EnfocarCaptura();
}

void TPaginaVentas::EliminarDetallesAutorizados()
{
    Mostrar(captura_->EliminarDetallesSeleccionados(strgrdDatosVenta->FilaSeleccionada()));
    if (captura_->Modelo().rowCount() == 0)
        LimpiarSinLineas();
}

void TPaginaVentas::edtDescGlobalExit()
{
    if (edtDescGlobal->text().isEmpty())
        edtDescGlobal->setText("0.00");
    const TResultadoCaptura resultado = captura_->AplicarDescuentoGlobal(edtDescGlobal->text());
    Mostrar(resultado);
    // A result that is only a message leaves the typed text in the box. Otherwise the box is
    // rewritten from the sale's value, so a stored 5 reads "5.00".
    if (resultado.Accion == TAccionCaptura::Mensaje)
        return;
    edtDescGlobal->setText(QString::number(Venta().DescuentoGlobalActual, 'f', 2));
}

// validaTodoCeros without lines: the buttons of an empty sale.
void TPaginaVentas::LimpiarSinLineas()
{
    ConfirmarVenta.Habilitar(false);
    btnFocusEfectuarVenta->setEnabled(false);
    EliminarHabilitado(false);
    // Turns the other shortcuts back on; confirm stays off, because it also requires lines.
    TeclasRapidasVentas(true);
}

void TPaginaVentas::EliminarHabilitado(bool Activo)
{
    EliminarRegGridVentas.Habilitar(Activo);
    EliminarRegVentaCodigo.Habilitar(Activo);
    btnFocusEliminarProducto->setEnabled(Activo);
}
