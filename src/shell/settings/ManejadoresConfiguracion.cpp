/*
 * Carries out what the user does on the settings page: editing the payment-form list, choosing the
 * sale and return registers, picking the delivery-note logo. Handlers reach the page through
 * Pagina(), read the control involved and write the outcome to the page's controls and fields. The
 * register handlers turn a combo index into an entry of the page's register list, keep a copy as
 * the page's choice and show data from it. Deleting a catalogued payment form is the one SQL
 * statement here that changes stored data.
 */
#include "shell/settings/ManejadoresConfiguracion.h"

#include "cashoffice/CDFormasPagoCaja.h"
#include "core/AvisoErrores.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/CDEmpresas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/Mensajes.h"
#include "screens/VentanaPrincipal.h"
#include "shell/settings/PaginaConfiguracion.h"

#include <QFile>
#include <QPixmap>

namespace {

// The page is taken from the global window on every call, so frmTovanel and its
// tbitemConfPrincipal must exist before a handler runs.
TPaginaConfiguracion* Pagina()
{
    return frmTovanel->tbitemConfPrincipal;
}

// Finds the marks by the object names given to them in Marca. findChild searches nested widgets
// too, which is needed because each mark sits inside a row holder; a renamed mark would give a
// null pointer here.
void MostrarMarcasDevolucion(bool visibles)
{
    for (const char* nombre : { "lblObligatorioSerieDevolucion", "lblObligatorioFolioDevolucion" })
        Pagina()->findChild<QLabel*>(QLatin1String(nombre))->setVisible(visibles);
}

void SerieFolioDevolucion(bool activos, const QString& serie, const QString& folio)
{
    TPaginaConfiguracion* p = Pagina();
    p->edtSerieDevConfig->setEnabled(activos);
    p->edtFolioDevolucionesConfig->setEnabled(activos);
    p->edtSerieDevConfig->setText(serie);
    p->edtFolioDevolucionesConfig->setText(folio);
}

}

namespace CDConfiguracion {

void AgregarMetodoPagoLista()
{
    TPaginaConfiguracion* p = Pagina();
    try {
        EscribirLogOperaciones("Se agregó forma de pago a lista en pantalla Configuración");
        if (p->cbMetodosPagoSel->currentIndex() < 0) {
            ShowMessage(QStringLiteral("Seleccione un método de pago"));
            return;
        }
        const QString forma = p->cbMetodosPagoSel->currentText();
        // MatchExactly compares the whole text, case included: with "Efectivo" listed, a second
        // "Efectivo" is refused.
        if (!p->lstbxMetodosPago->findItems(forma, Qt::MatchExactly).isEmpty()) {
            ShowMessage(QStringLiteral("El método ya se encuentra en la lista"));
            return;
        }
        p->lstbxMetodosPago->addItem(forma);
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error al insertar forma de pago : " + MensajeDe(e));
    }
}

void EliminarMetodoPagoLista()
{
    TPaginaConfiguracion* p = Pagina();
    try {
        EscribirLogOperaciones("Se eliminó forma pago de lista en pantalla de configuración");
        if (p->lstbxMetodosPago->count() == 0) {
            ShowMessage(QStringLiteral("No hay elementos en la lista"));
            return;
        }
        QListWidgetItem* elegido = p->lstbxMetodosPago->currentItem();
        // An item can stay current after it is deselected, so both conditions are tested before
        // anything is removed.
        if (!elegido || !elegido->isSelected()) {
            ShowMessage(QStringLiteral("Seleccione un elemento de la lista"));
            return;
        }
        const QString forma = elegido->text();
        TConsulta catalogo(
            DatosBrivalaVR(), "SELECT * FROM IdsCatalogoFormaPago WHERE Nombre = :N");
        catalogo.ParamByName("N").SetAsString(forma);
        catalogo.Open();
        if (catalogo.IsEmpty()) {
            // A form absent from the catalogue exists on the list alone. Deleting a
            // QListWidgetItem also takes it out of its widget.
            delete elegido;
            return;
        }
        TConsulta borrado(DatosBrivalaVR(), "Delete from IdsCatalogoFormaPago where Nombre = :N");
        borrado.ParamByName("N").SetAsString(forma);
        borrado.ExecSQL();
        ShowMessage(QStringLiteral("Forma de pago eliminada"));
        TConsulta restantes(DatosBrivalaVR(), "SELECT Nombre FROM IdsCatalogoFormaPago");
        restantes.Open();
        p->lstbxMetodosPago->clear();
        for (; !restantes.Eof(); restantes.Next())
            p->lstbxMetodosPago->addItem(restantes.FieldByName("Nombre").AsString());
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error al eliminar forma de pago: " + MensajeDe(e));
    }
}

void CambiarCajaVenta()
{
    TPaginaConfiguracion* p = Pagina();
    try {
        const int i = p->cbNumeroCaja->currentIndex();
        // Row i of the combo must be entry i of CajasVenta. With three registers, index 2 gives
        // the last one, while -1 (nothing chosen) or 3 gives an empty TCaja.
        p->CajaVentaElegida
            = i >= 0 && i < int(p->CajasVenta.size()) ? p->CajasVenta[size_t(i)] : TCaja();
        const TFormasPagoCajaVenta caja = CDFormasPagoCaja::ObtenerFormasPagoPorCajaVenta(
            p->CajaVentaElegida, p->cbNumeroCaja->currentText());
        if (caja.ConVendedor) {
            p->edtSerieVentas->setEnabled(caja.UsaSerieFolio);
            p->edtFolioVentas->setEnabled(caja.UsaSerieFolio);
            p->edtSerieVentas->setText(caja.Serie);
            p->edtFolioVentas->setText(caja.Folio);
            // When this changes the text, the page's textChanged connection also discards the last
            // scale reading.
            p->edtUrlBascula->setText(caja.UrlBascula);
        }
        p->lstbxMetodosPago->clear();
        p->lstbxMetodosPago->addItems(caja.FormasPago);
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error al obtener serie y folio : " + MensajeDe(e));
    }
}

void CambiarCajaDevoluciones()
{
    TPaginaConfiguracion* p = Pagina();
    try {
        const int i = p->cmbCajaDevoluciones->currentIndex();
        if (i < 0 || i >= int(p->CajasDevolucion.size())) {
            p->CajaDevolucionElegida = TCaja();
            MostrarMarcasDevolucion(false);
            return;
        }
        // The choice is stored before the checks below, so it stands even when one of them returns
        // early.
        p->CajaDevolucionElegida = p->CajasDevolucion[size_t(i)];
        const TCaja& caja = p->CajaDevolucionElegida;
        if (caja.IdInfoUsuarioVendedor <= 0)
            return;
        if (!caja.UsaSerieFolio) {
            ShowMessage(
                QStringLiteral("La caja para devoluciones no tiene folio y serie asignados"));
            SerieFolioDevolucion(false, QString(), QString());
            return;
        }
        MostrarMarcasDevolucion(true);
        // The company's FacturacionGlobal picks the pair to show: true gives SerieVenta and
        // FolioVenta, false gives SerieFactura and FolioFactura.
        const bool global
            = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual()).FacturacionGlobal;
        SerieFolioDevolucion(true, global ? caja.SerieVenta : caja.SerieFactura,
            global ? caja.FolioVenta : caja.FolioFactura);
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error al obtener serie y folio Devolución: " + MensajeDe(e));
    }
}

void SeleccionarImagenRemision()
{
    const QString ruta = ElegirArchivo(QStringLiteral("Indique una imagen"),
        QStringLiteral("PNG (*.png *.PNG);;JPG (*.jpg *.JPG)"));
    if (ruta.isEmpty())
        return;
    QFile archivo(ruta);
    // A file that cannot be opened yields empty bytes, which loadFromData rejects, so an
    // unreadable file and one that is not an image end in the same message.
    const QByteArray datos = archivo.open(QIODevice::ReadOnly) ? archivo.readAll() : QByteArray();
    QPixmap imagen;
    if (!imagen.loadFromData(datos)) {
        ShowMessage(QStringLiteral("No se pudo leer la imagen: ") + ruta);
        return;
    }
    TPaginaConfiguracion* p = Pagina();
    // Reached only once the bytes have decoded as an image, so the kept bytes and the preview
    // change together and a failed pick leaves the former logo in place.
    p->LogoRemision = datos;
    p->ImgRemisionConf->setPixmap(imagen);
}

}
