/*
 * Connects the settings page to the cash cut, synchronisation and printing code by filling their
 * hook tables, after installing the hooks of GanchosConfiguracion. The widgets themselves hold the
 * state: the printer combo is the printer list, and the check boxes are the table switches, found
 * by their captions.
 */
#include "shell/settings/PaginaConfiguracionGanchos.h"

#include "cashoffice/GanchosCorteCaja.h"
#include "printing/GanchosImpresion.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/settings/PaginaConfiguracionElecciones.h"
#include "sync/CDTablasASincronizar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPointer>

void InstalarGanchosPaginaConfiguracion(TPaginaConfiguracion* Pagina)
{
    InstalarGanchosConfiguracion(Pagina);
    const QPointer<TPaginaConfiguracion> p(Pagina);
    GanchosCorteCaja().IncluirDetallesVenta
        = [p] { return p && p->chbxIncluirDetallesVentaCc->isChecked(); };
    TGanchosTablasSincronizacion& tablas = GanchosTablasSincronizacion();
    // Returns a copy of captions and states, so later clicks do not alter a list already handed
    // out.
    tablas.Casillas = [p] {
        std::vector<TCasillaSincronizacion> casillas;
        if (p) {
            for (const QCheckBox* casilla : p->TablasSincronizacionAutomatica())
                casillas.push_back({ casilla->text(), casilla->isChecked() });
        }
        return casillas;
    };
    tablas.Marcar = [p](const QString& nombre, bool marcada) {
        if (!p)
            return;
        // The match is on the exact caption, as Casillas reports it. An unknown name changes
        // nothing, and the loop does not stop at the first match.
        for (QCheckBox* casilla : p->TablasSincronizacionAutomatica()) {
            if (casilla->text() == nombre)
                casilla->setChecked(marcada);
        }
    };
    TGanchosImpresion& impresion = GanchosImpresion();
    impresion.Impresoras = [p] {
        QStringList nombres;
        // The pointer is tested in the loop condition, so a destroyed page gives an empty list.
        for (int i = 0; p && i < p->cbTicketImpresora->count(); ++i)
            nombres << p->cbTicketImpresora->itemText(i);
        return nombres;
    };
    impresion.ImpresoraElegida = [p] {
        return p && p->cbTicketImpresora->currentIndex() >= 0 ? p->cbTicketImpresora->currentText()
                                                              : QString();
    };
    impresion.MostrarImpresoras = [p](const QStringList& impresoras) {
        if (!p)
            return;
        p->cbTicketImpresora->clear();
        p->cbTicketImpresora->addItems(impresoras);
        // addItems makes the first printer current in an empty combo; this takes that choice back.
        p->cbTicketImpresora->setCurrentIndex(-1);
    };
    impresion.ElegirImpresora = [p](const QString& nombre) {
        // A name not in the list gives -1 and clears the previous choice.
        if (p)
            p->cbTicketImpresora->setCurrentIndex(p->cbTicketImpresora->findText(nombre));
    };
}
