/*
 * Runs the settings page of the main window: wires its controls, loads it from the database,
 * checks it and saves it. Loading selects the stored warehouse, whose change signal refills the
 * register combos through ObtenerAlmacenes, and only then selects the stored registers. Saving
 * validates the widgets, copies them into a TDatosConfiguracion, makes the chosen registers
 * current in the session, stores the copy and moves to the sale page or back here.
 * CargandoConfiguracion marks a load in progress, so that the period handler leaves the start date
 * alone.
 */
#include "shell/settings/PantallaConfiguracion.h"

#include "cashoffice/PuertaSkims.h"
#include "core/AvisoErrores.h"
#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "core/login/LNPermisos.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/registers/CDCajas.h"
#include "core/registers/CajaAsignada.h"
#include "core/settings/ContextoVenta.h"
#include "core/settings/GuardadoConfiguracion.h"
#include "core/settings/PeriodoSincronizacion.h"
#include "core/settings/ValidacionConfiguracion.h"
#include "masterdata/LNAlmacenes.h"
#include "masterdata/LNEmpresas.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/SesionUsuario.h"
#include "masterdata/VendedoresUsuario.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Reloj.h"
#include "platform/ui/Mensajes.h"
#include "printing/MetodosImpresionUsuario.h"
#include "screens/PaginaVentas.h"
#include "screens/VentanaPrincipal.h"
#include "services/Credenciales.h"
#include "shell/settings/ManejadoresConfiguracion.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/settings/PaginaConfiguracionGanchos.h"
#include "sync/EstatusSincronizacion.h"
#include "sync/LNTablasASincronizar.h"

#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

// Read from the main window on each call. The window creates this page in CrearPaginas, after the
// sign-in pages, so the functions that use it must not run before that.
TPaginaConfiguracion* Pagina()
{
    return frmTovanel->tbitemConfPrincipal;
}

void SeleccionarTexto(QComboBox* combo, const QString& texto)
{
    // A missing text gives index -1 and clears the choice. Signals are left on deliberately for
    // CargarFila: selecting the warehouse must reach ObtenerAlmacenes.
    combo->setCurrentIndex(combo->findText(texto));
}

// Filled with nothing chosen: a register is chosen only by the user or the stored settings,
// never by being first in the list.
void LlenarCajas(QComboBox* combo, const ACaja& cajas)
{
    // Keeps clear and addItem from running the register handlers. Qt would make the first added
    // item current, hence the -1 at the end.
    const QSignalBlocker bloqueo(combo);
    combo->clear();
    for (const TCaja& caja : cajas)
        combo->addItem(caja.Caja);
    combo->setCurrentIndex(-1);
}

// Disabling also empties both edits, so no series or folio of an earlier register stays on view;
// enabling keeps the texts.
void SerieYFolio(QLineEdit* serie, QLineEdit* folio, bool activos)
{
    serie->setEnabled(activos);
    folio->setEnabled(activos);
    if (!activos) {
        serie->clear();
        folio->clear();
    }
}

// The user's return registers; without any their series and folio are disabled.
void RevisarCajasDevolucion(TPaginaConfiguracion* p)
{
    // SQLSegunMotor takes the SQLite text first and the SQL Server text second. NOCASE makes
    // SQLite ignore the letter case of the user name.
    TConsulta cajas(DatosBrivalaVR(),
        SQLSegunMotor("Select Almacen, SerieVenta, FolioVenta FROM IdsInformacionVendedor WHERE "
                      "TipoCaja = 2 AND Usuario = :PUsuario COLLATE NOCASE",
            "Select Almacen, SerieVenta, FolioVenta FROM IdsInformacionVendedor WHERE TipoCaja = "
            "2 AND Usuario = :PUsuario"));
    cajas.ParamByName("PUsuario").SetAsString(UsuarioActual());
    cajas.Open();
    // Only the absence of rows has an effect: finding some does not enable the edits here.
    if (cajas.IsEmpty()) {
        p->edtSerieDevConfig->setEnabled(false);
        p->edtFolioDevolucionesConfig->setEnabled(false);
    }
}

void LlenarFormasPago()
{
    TConsulta formas(DatosBrivalaVR(), "SELECT Descripcion FROM IdsFormasPago");
    formas.Open();
    // Emptied first, so that loading the page again does not list each payment form twice.
    Pagina()->cbMetodosPagoSel->clear();
    for (; !formas.Eof(); formas.Next())
        Pagina()->cbMetodosPagoSel->addItem(formas.FieldByName("Descripcion").AsString());
}

// False when the user has no row: the page keeps what it showed.
bool CargarFila(TPaginaConfiguracion* p)
{
    TConsulta fila(DatosBrivalaVR(), "SELECT * FROM IdsConfiguracion WHERE Usuario = :Usuario");
    fila.ParamByName("Usuario").SetAsString(UsuarioActual());
    fila.Open();
    if (fila.IsEmpty())
        return false;
    auto texto = [&](const char* c) { return fila.FieldByName(c).AsString(); };
    SeleccionarTexto(p->cbTipoFuenteTicket, texto("Fuente"));
    // A blank size keeps the one already on the page.
    if (!texto("Puntos").trimmed().isEmpty())
        p->edtTamañoFuenteTicket->setText(texto("Puntos").trimmed());
    // Both register combos are emptied before the warehouse is selected, so a warehouse that is
    // not found cannot leave registers of an earlier one to match against. When it is found, the
    // change signal fills them before the next statement runs.
    LlenarCajas(p->cbNumeroCaja, {});
    LlenarCajas(p->cmbCajaDevoluciones, {});
    SeleccionarTexto(p->cbAlmacenSucursal, texto("NumeroSucursal"));
    // A stored register missing from the warehouse leaves nothing chosen, and no register's
    // scale address or payment forms shown.
    SeleccionarTexto(p->cbNumeroCaja, texto("NumeroCaja"));
    // The combo was already at -1 after the refill, and setting -1 again emits no signal. The
    // register handler therefore does not run, and what belongs to the old register is cleared by
    // hand; the return register below needs the same.
    if (p->cbNumeroCaja->currentIndex() < 0) {
        p->CajaVentaElegida = TCaja();
        SerieYFolio(p->edtSerieVentas, p->edtFolioVentas, false);
        p->edtUrlBascula->clear();
        p->lstbxMetodosPago->clear();
    }
    SeleccionarTexto(p->cmbCajaDevoluciones, texto("NumeroCajaDevolucion"));
    if (p->cmbCajaDevoluciones->currentIndex() < 0) {
        p->CajaDevolucionElegida = TCaja();
        SerieYFolio(p->edtSerieDevConfig, p->edtFolioDevolucionesConfig, false);
    }
    // Column names count from 1 and the edits from 0: i = 0 reads Linea1 and i = 6 reads Linea7.
    for (int i = 0; i < 7; ++i)
        p->edtLineas[i]->setText(texto(QStringLiteral("Linea%1").arg(i + 1).toLatin1()));
    p->memObservacionesRemisionConf->setPlainText(texto("Observaciones"));
    // The stored text NA leaves the printer combo as it is; any other text is looked up, and
    // clears the choice when it is not in the list.
    if (texto("ImpresoraTicket") != "NA")
        SeleccionarTexto(p->cbTicketImpresora, texto("ImpresoraTicket"));
    p->chbxIncluirDetallesVentaCc->setChecked(texto("DetallesCorteCaja") == "true");
    // The column holds milliseconds, added to midnight: 300000 shows 00:05:00. An empty column
    // keeps the time shown.
    if (!texto("TiempoSincronizacion").isEmpty())
        p->TimeEdit1->setTime(
            QTime(0, 0).addMSecs(fila.FieldByName("TiempoSincronizacion").AsInteger()));
    // Checking either box runs its toggled handler, which unchecks the other. If the text held
    // both words, Remisión would win because it is set last.
    const QString tipo = texto("TipoImpresion");
    p->chbxTicketConf->setChecked(tipo.contains("Ticket"));
    p->chbxRemisionConf->setChecked(tipo.contains(QStringLiteral("Remisión")));
    p->chbxSincronizarVenta->setChecked(fila.FieldByName("SincVentaAuto").AsBoolean());
    p->chbxActivarDesactivarSincAuto->setChecked(texto("ActivaSincAut") == "Si");
    // The stored bytes are kept beside the picture because DatosDePagina saves them back
    // unchanged; the pixmap serves only for display. Bytes that cannot be read as an image leave
    // the label without a picture.
    p->LogoRemision = fila.FieldByName("LogoEmpresa").AsBytes();
    QPixmap logo;
    logo.loadFromData(p->LogoRemision);
    p->ImgRemisionConf->setPixmap(logo);
    return true;
}

// The strip is 50 pixels high when the page is valid and 100 when it has failures to list.
void MostrarValidacion(const TValidacionConfiguracion& r)
{
    TPaginaConfiguracion* p = Pagina();
    p->rectGuardarConfigObligatorios->setFixedHeight(r.Valido ? 50 : 100);
    p->lblMensajeObligatoriosConfig->setText(r.TextoFranja());
    // Each mark is painted on every check, not only the failed ones, so a corrected field loses
    // its red. Marks are matched by object name, so renaming a label means changing the name the
    // validation gives.
    for (QLabel* marca : p->MarcasObligatorias)
        marca->setStyleSheet(r.MarcasEnRojo.contains(marca->objectName())
                ? QStringLiteral("color: #FF0000;")
                : QStringLiteral("color: #2F4F4F;"));
    p->Rectangle6->setStyleSheet(r.MarcoImpresionEnRojo
            ? QStringLiteral("QFrame#Rectangle6 { border: 1px solid red; }")
            : QString());
}

// The page's choices become the current register, return register and warehouse.
void HacerActualesLasElecciones()
{
    // Takes the register records held by the page, not the combo texts. An empty TCaja, which
    // CargarFila sets for a stored register that is not found, is passed on as well.
    CambiarSesion().ElegirCaja(Pagina()->CajaVentaElegida);
    CambiarSesion().ElegirCajaDevolucion(Pagina()->CajaDevolucionElegida);
    LNEmpresas::ObtenerCantidadDecimales(Sesion().IdEmpresaActual());
}

}

// Copies the widgets without checking or correcting them; ValidaDatosConfiguracion judges a copy
// made here, and the save stores another.
TDatosConfiguracion DatosDePagina(const TPaginaConfiguracion& p)
{
    TDatosConfiguracion d;
    d.Almacen = TextoElegido(p.cbAlmacenSucursal);
    d.CajaVenta = TextoElegido(p.cbNumeroCaja);
    d.SerieVenta = p.edtSerieVentas->text();
    d.FolioVenta = p.edtFolioVentas->text();
    d.CajaDevolucion = TextoElegido(p.cmbCajaDevoluciones);
    d.SerieDevolucion = p.edtSerieDevConfig->text();
    d.FolioDevolucion = p.edtFolioDevolucionesConfig->text();
    // The payment forms keep the order of the list.
    for (int i = 0; i < p.lstbxMetodosPago->count(); ++i)
        d.MetodosPago.append(p.lstbxMetodosPago->item(i)->text());
    d.Ticket = p.chbxTicketConf->isChecked();
    d.Remision = p.chbxRemisionConf->isChecked();
    d.Impresora = TextoElegido(p.cbTicketImpresora);
    d.Fuente = TextoElegido(p.cbTipoFuenteTicket);
    d.TamanoFuente = p.edtTamañoFuenteTicket->text();
    for (int i = 0; i < 7; ++i)
        d.Lineas[i] = p.edtLineas[i]->text();
    d.Observaciones = p.memObservacionesRemisionConf->toPlainText();
    d.Logo = p.LogoRemision;
    d.DetallesCorteCaja = p.chbxIncluirDetallesVentaCc->isChecked();
    d.SincVentaAuto = p.chbxSincronizarVenta->isChecked();
    d.SincAutomatica = p.chbxActivarDesactivarSincAuto->isChecked();
    // The inverse of the load: 00:05:00 gives 300000, and midnight gives 0, which the save
    // refuses.
    d.IntervaloMs = QTime(0, 0).msecsTo(p.TimeEdit1->time());
    d.IndicePeriodo = p.cmbPeriodoSincronizacion->currentIndex();
    d.Periodo = p.cmbPeriodoSincronizacion->currentText();
    d.FechaInicial = p.deFechaInicial->dateTime();
    d.URLServicioWeb = p.edtURLServicioWeb->text();
    d.UrlBascula = p.edtUrlBascula->text();
    return d;
}

bool ValidaDatosConfiguracion()
{
    // The result is shown also when the page is valid, which removes the red marks and the tall
    // strip of an earlier failure.
    const TValidacionConfiguracion r = ValidarDatosConfiguracion(DatosDePagina(*Pagina()), Ahora());
    MostrarValidacion(r);
    return r.Valido;
}

void spdbtnGuardarConfiguracionDentroClick()
{
    EscribirLogOperaciones(QStringLiteral("Se guardó configuración"));
    if (!ValidaDatosConfiguracion()) {
        // Without a register of his own the required fields cannot be filled: he is told why.
        if (const QString aviso = AvisoSinCajaAsignada(UsuarioActual()); !aviso.isEmpty())
            ShowMessage(aviso);
        return;
    }
    // Copied once after the check, so the interval test and the storing step work on the same
    // values whatever later steps do to the widgets.
    const TDatosConfiguracion datos = DatosDePagina(*Pagina());
    const CredencialesServicio c = CredencialesServicioTalCual();
    // The third argument is 1 on each failure below and 0 after a completed save.
    const auto marcarFalla
        = [&c] { CambiaEstatusControl(c.EditUsuario, c.EditLicencia, 1, c.EditPass); };
    // The choices become current before anything is stored, because GuardarConfiguracion is handed
    // the session's sale register. A failure here ends the save with nothing written by it.
    try {
        HacerActualesLasElecciones();
    } catch (const std::exception& e) {
        Informar(NombreClase(e) + " Error al guardar la configuración : " + MensajeDe(e));
        marcarFalla();
        return;
    }
    // A time of 00:00 in TimeEdit1 is 0 ms and stops the save before GuardarConfiguracion.
    if (datos.IntervaloMs == 0) {
        ShowMessage(QStringLiteral("Capture un tiempo de sincronización válido"));
        marcarFalla();
        return;
    }
    try {
        // Storing comes first. The station's print methods are then forgotten before they are
        // loaded again. An exception in any of these steps, including the change of page after the
        // success message, reaches the catch below and sets the status to 1.
        CDConfiguracion::GuardarConfiguracion(datos, Sesion().CajaVenta());
        LNTablasASincronizar::GuardarTablasASincronizar();
        CambiarEstacion().OlvidarMetodosImpresion();
        CDConfiguracion::CargaMetodosDeImpresion();
        CDConfiguracion::ObtenerSerieFolioVenta();
        LNEmpresas::MostrarLeyendaEmpresa(Sesion().IdEmpresaActual());
        LNMonedas::ObtenerDatosMonedaPorIdMoneda(Sesion().MonedaBase().IdMoneda);
        ShowMessage(QStringLiteral("Configuración guardada con éxito"));
        CambiaEstatusControl(c.EditUsuario, c.EditLicencia, 0, c.EditPass);
        CDConfiguracion::FinalizarGuardarConfiguracion();
    } catch (const std::exception& e) {
        // Shown only, as the storing steps always did.
        ShowMessage(NombreClase(e) + " error raised, with message : " + MensajeDe(e));
        marcarFalla();
    }
}

// Call it once per page: a second call would connect every handler again, and each click would run
// twice. The page is the context object of the connections, so they end with it.
void ConectarPaginaConfiguracion(TPaginaConfiguracion* p)
{
    InstalarGanchosPaginaConfiguracion(p);
    QObject::connect(p->spdbtnGuardarConfiguracionDentro, &QPushButton::clicked, p,
        [] { spdbtnGuardarConfiguracionDentroClick(); });
    // First link of the chain: a new warehouse refills the register combos, and a register chosen
    // there runs its own handler.
    QObject::connect(p->cbAlmacenSucursal, &QComboBox::currentIndexChanged, p,
        [] { CDConfiguracion::ObtenerAlmacenes(); });
    QObject::connect(p->cbNumeroCaja, &QComboBox::currentIndexChanged, p,
        [] { CDConfiguracion::CambiarCajaVenta(); });
    QObject::connect(p->cmbCajaDevoluciones, &QComboBox::currentIndexChanged, p,
        [] { CDConfiguracion::CambiarCajaDevoluciones(); });
    QObject::connect(p->spdbtnAgregarMetodoPagoLista, &QPushButton::clicked, p,
        [] { CDConfiguracion::AgregarMetodoPagoLista(); });
    QObject::connect(p->spdbtneliminarRegistroMetodoPagoConf, &QPushButton::clicked, p,
        [] { CDConfiguracion::EliminarMetodoPagoLista(); });
    QObject::connect(p->spdbtnSeleccionarImagenRemision, &QPushButton::clicked, p,
        [] { CDConfiguracion::SeleccionarImagenRemision(); });
    // Ticket and Remisión exclude each other, though both may be off. Each handler ignores being
    // unchecked, so switching one off from the other does not bounce back. Without printers the
    // ticket box unchecks itself after the message and leaves Remisión as it was.
    QObject::connect(p->chbxTicketConf, &QCheckBox::toggled, p, [p](bool marcado) {
        if (!marcado)
            return;
        if (p->cbTicketImpresora->count() == 0) {
            ShowMessage(QStringLiteral("No se encontraron impresoras en el sistema"));
            p->chbxTicketConf->setChecked(false);
            return;
        }
        p->chbxRemisionConf->setChecked(false);
    });
    QObject::connect(p->chbxRemisionConf, &QCheckBox::toggled, p, [p](bool marcado) {
        if (marcado)
            p->chbxTicketConf->setChecked(false);
    });
    QObject::connect(p->cmbPeriodoSincronizacion, &QComboBox::currentTextChanged, p,
        [p](const QString& periodo) {
            // Only the custom period lets the user edit the start date. This runs during a load
            // too; what a load skips is the calculated date below.
            p->deFechaInicial->setEnabled(periodo == QStringLiteral("Personalizado"));
            if (p->CargandoConfiguracion)
                return;
            const QDateTime ahora = Ahora();
            // A period without a calculated start returns no value, and the date on the page
            // stays.
            if (const auto inicio = InicioPeriodoSincronizacion(periodo, ahora, ahora))
                p->deFechaInicial->setDateTime(*inicio);
        });
    QObject::connect(p->chbxActivarDesactivarSincAuto, &QCheckBox::toggled, p,
        [p](bool marcado) { p->chbxActivarDesactivarSincAuto->setText(marcado ? "Si" : "No"); });
}

namespace CDConfiguracion {

void CargarPaginaConfiguracion()
{
    TPaginaConfiguracion* p = Pagina();
    // Raised before any widget is filled, so that a period selected during the load does not
    // replace the start date.
    p->CargandoConfiguracion = true;
    p->Almacenes = LNAlmacenes::ObtenerAlmacenesPorUsuarioLogueado();
    if (p->Almacenes.empty()) {
        p->edtSerieVentas->setEnabled(false);
        p->edtFolioVentas->setEnabled(false);
    } else {
        // The blocker covers the refill only and ends with this branch. CargarFila needs the
        // combo's signal again, or selecting the stored warehouse would not fill the registers.
        // Rows are added in the order of Almacenes, because ObtenerAlmacenes uses the row number
        // as the index of the record.
        const QSignalBlocker bloqueo(p->cbAlmacenSucursal);
        p->cbAlmacenSucursal->clear();
        for (const TAlmacen& almacen : p->Almacenes)
            p->cbAlmacenSucursal->addItem(almacen.Nombre);
        p->cbAlmacenSucursal->setCurrentIndex(-1);
    }
    RevisarCajasDevolucion(p);
    LlenarFormasPago();
    const bool conFila = CargarFila(p);
    PeriodoInicialSincronizacion();
    // Without the user's row nothing was chosen from his settings: the current ones stay.
    if (conFila)
        HacerActualesLasElecciones();
    p->CargandoConfiguracion = false;
}

void ObtenerAlmacenes()
{
    TPaginaConfiguracion* p = Pagina();
    const int i = p->cbAlmacenSucursal->currentIndex();
    // With three warehouses, row 2 takes Almacenes[2], while -1 takes an empty TAlmacen. The upper
    // bound matters because the AgregarSucursal hook adds rows to the combo without adding
    // records.
    const TAlmacen almacen
        = i >= 0 && i < int(p->Almacenes.size()) ? p->Almacenes[size_t(i)] : TAlmacen();
    CDConfiguracion::ElegirEmpresa(almacen.IdEmpresa);
    p->CajasVenta = CDCajas::ObtenerCajasPorAlmacen(almacen);
    p->CajasDevolucion = CDCajas::ObtenerCajasDevPorAlmacen(almacen);
    // The refill is silent and leaves nothing chosen, so the register handlers wait until a
    // register is selected.
    LlenarCajas(p->cbNumeroCaja, p->CajasVenta);
    LlenarCajas(p->cmbCajaDevoluciones, p->CajasDevolucion);
}

void FinalizarGuardarConfiguracion()
{
    // Only whether a row comes back matters, so at most five are fetched, in the syntax of each
    // engine.
    TConsulta permisos(DatosBrivalaVR(),
        SQLSegunMotor(
            "SELECT * FROM IdsPermisosAcceso LIMIT 5", "SELECT TOP 5 * FROM IdsPermisosAcceso"));
    permisos.Open();
    if (permisos.IsEmpty()) {
        ShowMessage(QStringLiteral("El usuario no cuenta con permisos de acceso al sistema"));
        return;
    }
    // The register is read back from the stored row, so the page shown next depends on what was
    // saved and not on the combo.
    TConsulta fila(DatosBrivalaVR(), "SELECT NumeroCaja FROM IdsConfiguracion WHERE Usuario = :U");
    fila.ParamByName("U").SetAsString(UsuarioActual());
    fila.Open();
    // Without sale access or a stored register the user stays on the settings page, with the tool
    // bar hidden.
    if (!LNPermisos::ValidarPermisoAccesoVentas()
        || fila.FieldByName("NumeroCaja").AsString().isEmpty()) {
        frmTovanel->TabControl1->setCurrentWidget(Pagina());
        frmTovanel->trectToolbar->hide();
        return;
    }
    TPaginaVentas* ventas = frmTovanel->tbitemMainPos;
    // The sale in progress is left before a new one begins. true is the value the window's close
    // passes when the cashier answers that the sale should be kept.
    ventas->DejarVenta(true);
    ventas->IniciarNuevaVenta();
    // Must precede the test of cbVendedor below, which reads the seller this call leaves selected.
    CargarComboVendedores();
    // The signed-in user's seller, or the user himself when the register names none; never the
    // name a previous session left on the labels.
    ventas->MostrarVendedor(ventas->cbVendedor->currentIndex() >= 0
            ? ventas->cbVendedor->currentText()
            : CredencialesServicioTalCual().EditUsuario);
    frmTovanel->TabControl1->setCurrentWidget(ventas);
    RevisarCajaAntesDeVender();
    // The bar and its elements are hidden separately when the window starts, so both have to be
    // shown here.
    frmTovanel->trectToolbar->show();
    frmTovanel->lytElementosToolBar->show();
    frmTovanel->trectCubreMenu->hide();
}

}
