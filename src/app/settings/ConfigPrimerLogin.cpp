/*
 * Keeps the settings page's choices in the shared ConfigPrimerLogin and puts them back later.
 * AlmacenarConfigPrimerLogin has to run while the combos still hold the user's selection, and
 * CargarInfoPrimerLogin once they have been filled again. Controls are read and changed on the
 * main thread, while the payment forms are looked up on the calling thread between two such steps.
 */
#include "app/settings/ConfigPrimerLogin.h"

#include "app/Logs.h"
#include "app/database/BaseDatosLocal.h"
#include "app/settings/FinSincRapida.h"
#include "app/settings/PaginaConfiguracion.h"
#include "app/unidadTovanel.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"

namespace {

// Selects the item of that text; false when there is none.
bool Seleccionar(QComboBox* combo, const QString& texto)
{
    // findText gives -1 when no item has exactly this text, and setting index -1 clears the
    // selection. A text that has gone therefore leaves the combo with nothing chosen instead of
    // the previous item.
    combo->setCurrentIndex(combo->findText(texto));
    return combo->currentIndex() >= 0;
}

// A register kept shows the kept series and folio; one no longer offered leaves them disabled
// and empty.
void SerieFolio(QLineEdit* serie, QLineEdit* folio, bool hay, const QString& s, const QString& f)
{
    serie->setEnabled(hay);
    folio->setEnabled(hay);
    serie->setText(hay ? s : QString());
    folio->setText(hay ? f : QString());
}

}

namespace CDConfiguracion {

void AlmacenarConfigPrimerLogin()
{
    // The whole copy is made in one step on the main thread, so the kept values all belong to the
    // same state of the page.
    EjecutarEnHiloPrincipal([] {
        const TPaginaConfiguracion* p = frmTovanel->tbitemConfPrincipal;
        TConfigPrimerLogin& c = ConfigPrimerLogin;
        c.Almacen = TextoElegido(p->cbAlmacenSucursal);
        c.CajaVenta = TextoElegido(p->cbNumeroCaja);
        c.SerieVenta = p->edtSerieVentas->text();
        c.FolioVenta = p->edtFolioVentas->text();
        c.CajaDevolucion = TextoElegido(p->cmbCajaDevoluciones);
        c.SerieDevolucion = p->edtSerieDevConfig->text();
        c.FolioDevolucion = p->edtFolioDevolucionesConfig->text();
        c.DetallesCorteCaja = p->chbxIncluirDetallesVentaCc->isChecked();
        c.Remision = p->chbxRemisionConf->isChecked();
        c.Ticket = p->chbxTicketConf->isChecked();
        c.Impresora = TextoElegido(p->cbTicketImpresora);
        c.Fuente = TextoElegido(p->cbTipoFuenteTicket);
        c.TamanoFuente = p->edtTamañoFuenteTicket->text();
        c.SincVentaAuto = p->chbxSincronizarVenta->isChecked();
    });
}

// Restores what the last AlmacenarConfigPrimerLogin kept; without such a call it would apply the
// starting values of ConfigPrimerLogin.
void CargarInfoPrimerLogin()
{
    try {
        QString caja;
        // The lambda captures by reference and fills caja, so the code after it depends on this
        // call returning only when the lambda has finished.
        EjecutarEnHiloPrincipal([&] {
            TPaginaConfiguracion* p = frmTovanel->tbitemConfPrincipal;
            const TConfigPrimerLogin& c = ConfigPrimerLogin;
            Seleccionar(p->cbAlmacenSucursal, c.Almacen);
            const bool venta = Seleccionar(p->cbNumeroCaja, c.CajaVenta);
            const bool devolucion = Seleccionar(p->cmbCajaDevoluciones, c.CajaDevolucion);
            Seleccionar(p->cbTicketImpresora, c.Impresora);
            Seleccionar(p->cbTipoFuenteTicket, c.Fuente);
            p->edtTamañoFuenteTicket->setText(c.TamanoFuente);
            p->chbxIncluirDetallesVentaCc->setChecked(c.DetallesCorteCaja);
            p->chbxRemisionConf->setChecked(c.Remision);
            p->chbxTicketConf->setChecked(c.Ticket);
            p->chbxSincronizarVenta->setChecked(c.SincVentaAuto);
            // A sale register that is found leaves its series and folio boxes as they are; only a
            // missing one is emptied. The return register below is written in both cases.
            if (!venta)
                SerieFolio(p->edtSerieVentas, p->edtFolioVentas, false, {}, {});
            SerieFolio(p->edtSerieDevConfig, p->edtFolioDevolucionesConfig, devolucion,
                c.SerieDevolucion, c.FolioDevolucion);
            // Taken out as plain text here because the lookup that needs it runs outside the main
            // thread, where controls must not be read.
            caja = TextoElegido(p->cbNumeroCaja);
        });
        // Without a selected sale register the payment-form list keeps its present content.
        if (caja.isEmpty())
            return;
        const QStringList formas = CDInformacionVendedor::FormasPagoDeCaja(caja);
        // The list is cleared only after the lookup has succeeded, so an error in it leaves the
        // old items on screen.
        EjecutarEnHiloPrincipal([&] {
            frmTovanel->tbitemConfPrincipal->lstbxMetodosPago->clear();
            frmTovanel->tbitemConfPrincipal->lstbxMetodosPago->addItems(formas);
        });
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al obtener serie y folio : " + MensajeDe(e);
        // A failure is shown and logged, not passed on; controls restored before it keep their new
        // values.
        EjecutarEnHiloPrincipal([&] {
            ShowMessage(texto);
            EscribirLogExcepciones(texto);
        });
    }
}

}
