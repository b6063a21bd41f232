/*
 * Turns the entry selected in the side menu into a screen change or a log-out. SeleccionPantalla
 * runs at each change of selection, checks the register's series and folio, leaves manager mode
 * and passes the caption to Entrada, which compares it with the known entries and runs the steps
 * of the one that matches. Those steps usually check the user's register, prepare the page and
 * bring it to the front with Mostrar. They share the session, the local IdsConfiguracion table and
 * the pages reached through the main window. Exceptions from the steps end in SeleccionPantalla,
 * which shows and logs them.
 */
#include "shell/login/SeleccionPantalla.h"

#include "cashoffice/Cajon.h"
#include "cashoffice/LNDevoluciones.h"
#include "cashoffice/PuertaSkims.h"
#include "core/Configuracion.h"
#include "core/ConfiguracionEstacion.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/login/CDConfiguracion.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/registers/LNCajas.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/CDClientes.h"
#include "masterdata/CDEmpresas.h"
#include "masterdata/CargaConfiguracion.h"
#include "masterdata/LNAlmacenes.h"
#include "masterdata/LNClientes.h"
#include "masterdata/LNRazonDevoluciones.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/ui/FondoFlotante.h"
#include "platform/ui/Mensajes.h"
#include "printing/RemisionUsuario.h"
#include "sales/CDClientesVenta.h"
#include "sales/VentaEnCurso.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaAgregarCliente.h"
#include "screens/PaginaAltaClientes.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/ResumenSincronizacion.h"
#include "shell/TrabajoAbierto.h"
#include "shell/login/Login.h"
#include "shell/login/PaginaLogin.h"
#include "shell/login/PaginaLogin2.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"
#include "shell/utilities/PaginaUtilerias.h"
#include "sync/LNControl.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTreeWidget>

namespace CDConfiguracion {

namespace {

    // Reads one column of the user's row in IdsConfiguracion. A column name cannot be a bound
    // parameter, so it is put into the SQL text: pass only a name fixed in the code, as the
    // callers here do. The user name is bound.
    QString CajaDelUsuario(const char* columna)
    {
        TConsulta consulta(DatosBrivalaVR(),
            QStringLiteral("SELECT %1 FROM IdsConfiguracion WHERE Usuario = :Usuario")
                .arg(QLatin1String(columna)));
        consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
        consulta.Open();
        return consulta.FieldByName(QLatin1String(columna)).AsString();
    }

    // Two look-ups: the return register's name from the user's row, then its id in
    // IdsInformacionVendedor. Callers take an id below 1 as no return register. Both queries run
    // again at each call.
    int IdCajaDevolucion()
    {
        TConsulta consulta(
            DatosBrivalaVR(), "SELECT IdCaja FROM IdsInformacionVendedor WHERE Caja = :Caja");
        consulta.ParamByName("Caja").SetAsString(CajaDelUsuario("NumeroCajaDevolucion"));
        consulta.Open();
        return consulta.FieldByName("IdCaja").AsInteger();
    }

    void Mostrar(QWidget* pagina)
    {
        frmTovanel->TabControl1->setCurrentWidget(pagina);
    }

    // The sale on screen is kept as a pending sale when it would be lost; a new one starts.
    void EmpezarVenta()
    {
        TPaginaVentas* ventas = frmTovanel->tbitemMainPos;
        ventas->DejarVenta(true);
        ventas->IniciarNuevaVenta();
    }

    // Both refusals return before a folio is obtained or a sale is started, so a refused user
    // keeps the sale and the page he had. The log line is written even then.
    void NuevaVenta(const QString& linea)
    {
        EscribirLogOperaciones(linea);
        if (!ValidarUsaSerieFolio(1)) {
            ShowMessage(
                QStringLiteral("El usuario no cuenta con serie y folios asignados para ventas"));
            return;
        }
        if (CajaDelUsuario("NumeroCaja").isEmpty()) {
            ShowMessage(QStringLiteral("No cuenta con caja de venta asignada"));
            return;
        }
        ObtenerSerieFolioVenta();
        EmpezarVenta();
        Mostrar(frmTovanel->tbitemMainPos);
        // Comes after Mostrar, so that the check runs with the sales page already in front.
        RevisarCajaAntesDeVender();
    }

    // The two refusals of the return screens; true when the user may go on.
    bool PuedeDevolver()
    {
        // The register is checked before the series, and the first failure ends the check: a user
        // who lacks both sees only the register message. Type 2 asks for the return series, where
        // NuevaVenta asks with 1 for sales.
        if (IdCajaDevolucion() < 1) {
            ShowMessage(QStringLiteral("No cuenta con caja de devoluciones asignada"));
            return false;
        }
        if (!ValidarUsaSerieFolio(2)) {
            ShowMessage(QStringLiteral(
                "El usuario no cuenta con serie y folios asignados para devoluciones"));
            return false;
        }
        return true;
    }

    // Order matters here. Open work is dealt with first and may stop the log-out, with nothing
    // changed yet; then the user's sales and returns are put away, his row is marked, the controls
    // are emptied, the sign-in page is shown and the session ends.
    void CerrarSesion()
    {
        if (!SalirConTrabajoAbierto(*VentanaTovanel()))
            return;
        EscribirLogOperaciones(QStringLiteral("Se cerró la sesión del usuario"));
        // Kept in a local so that setting the agile sale aside and the UPDATE name the same user,
        // the one who leaves.
        const QString usuario = UsuarioActual();
        frmTovanel->tbitemMainPos->DejarVenta(false);
        // No page keeps the work of the user who leaves; his agile sale waits for him alone.
        frmTovanel->tbiVentaAgil->ApartarVenta(usuario);
        frmTovanel->tbDevoluciones->OlvidarDevoluciones();
        frmTovanel->tbitemMainPos->MostrarVendedor(QString());
        // The row itself stays, with the registers that CajaDelUsuario reads; only the two flags
        // change.
        TConsulta marca(DatosBrivalaVR(),
            "UPDATE IdsConfiguracion SET Activo = 0, CierreNormal = 1 WHERE Usuario = :Usuario");
        marca.ParamByName("Usuario").SetAsString(usuario);
        marca.ExecSQL();
        TPaginaLogin* login = frmTovanel->tbitemLoginPage;
        for (QWidget* edit : { login->EditUsuario, login->EditPass, login->EditLicencia })
            edit->setEnabled(true);
        // Only the password is cleared here; the user and the account key are enabled but keep
        // their text.
        login->EditPass->clear();
        LimpiarInicioSesion();
        frmTovanel->tbItemAgregarCliente->LimpiarObligatoriosCliente();
        frmTovanel->tbItemAgregarCliente->LimpiarCamposAgregarCliente();
        frmTovanel->DialogosGerente->Modo.Salir();
        Cajon().Reiniciar();
        RemisionUsuario().Olvidar();
        frmTovanel->ReiniciarModales();
        frmTovanel->trectToolbar->hide();
        frmTovanel->lytElementosToolBar->hide();
        frmTovanel->imgEmpresaLogo->hide();
        frmTovanel->lblLeyendaEmpresa->clear();
        QTreeWidget* menu = frmTovanel->treViewMenu;
        {
            // Emptying the menu moves its current item: no entry may open on the way out.
            const QSignalBlocker bloqueo(menu);
            // Goes from the last item to the first because taking one shifts those after it: with
            // three entries it takes 2, 1 and 0. takeTopLevelItem hands the item over to the
            // caller, so it has to be deleted, and its children go with it.
            for (int i = menu->topLevelItemCount() - 1; i >= 0; --i)
                delete menu->takeTopLevelItem(i);
        }
        Mostrar(frmTovanel->tbiLogin2);
        EnfocarInicioSesion();
        LNControl::ActualizarDatoVentasPendientesSincronizar();
        // Last, so that the steps above still run inside the session.
        CambiarSesion().Terminar();
    }

    // The customer form is reset along with the list, although only the list is shown, so that the
    // form does not keep what was typed in it before. The focus is set once the list is the
    // current page.
    void CatalogoClientes()
    {
        TPaginaAgregarCliente* forma = frmTovanel->tbItemAgregarCliente;
        TPaginaAltaClientes* lista = frmTovanel->tbItemAltaClientes;
        forma->LimpiarObligatoriosCliente();
        lista->CargarListaClientesActivos();
        forma->CambiarModo(false);
        lista->ReiniciarBusqueda();
        forma->LimpiarCamposAgregarCliente();
        Mostrar(lista);
        lista->SearchBoxListView1->setFocus();
    }

    // The register's default customer, or the company's general public without one.
    TCliente ClienteDefaultVentaAgil()
    {
        // An id below 1 means that the register has no default customer. The general public is
        // looked up within the current company, the default customer by its id alone.
        if (Sesion().CajaVenta().IdClienteDefault < 1)
            return LNClientes::ObtenerClientePorRazonSocialRFC(QStringLiteral("XAXX010101000"),
                QStringLiteral("PUBLICO EN GENERAL"), Sesion().IdEmpresaActual());
        return LNClientes::ObtenerClientePorIdCliente(Sesion().CajaVenta().IdClienteDefault);
    }

    // Resumes the user's agile sale, drops it when it does not fit the current register or
    // company, makes sure it has a customer and opens the page. The refusal for a register not set
    // up for agile sales comes after the drop, so a sale that does not fit is gone even when the
    // page is not opened.
    void VentaAgil()
    {
        TPaginaVentaAgil* agil = frmTovanel->tbiVentaAgil;
        // The counterpart of ApartarVenta in CerrarSesion: both use the user name to find his
        // sale.
        agil->RetomarVenta(UsuarioActual());
        TVentaEnCurso& venta = agil->Venta();
        const bool enCurso = venta.PedidoVentaAgil.IdPedido > 0;
        // An order already started is tied to its register; without one, only the customer is
        // tested, against the company. With order 15 made on register 3 and register 4 in the
        // session, the sale is dropped; on register 3 it stays. With no order and a customer of
        // company 2 while company 1 is current, it is dropped too. A sale with neither order nor
        // customer passes.
        if (enCurso ? venta.PedidoVentaAgil.IdCaja != Sesion().CajaVenta().IdCaja
                    : venta.ClienteVenta.IdCliente > 0
                    && venta.ClienteVenta.IdEmpresa != Sesion().IdEmpresaActual()) {
            agil->LimpiarVenta();
            venta.ClienteVenta = TCliente();
        }
        if (!Sesion().CajaVenta().ParaVentaAgil) {
            ShowMessage(
                QStringLiteral("La caja seleccionada no está configurada para venta ágil."));
            return;
        }
        // A customer already on the sale goes before the default one.
        const TCliente cliente
            = venta.ClienteVenta.IdCliente > 0 ? venta.ClienteVenta : ClienteDefaultVentaAgil();
        // A started order keeps the customer it has; only a sale without an order gets one set
        // here. When his currency data cannot be obtained the user is told, and the page still
        // opens.
        if (cliente.IdCliente > 0 && venta.PedidoVentaAgil.IdPedido <= 0) {
            if (const auto mostrado = CDClientes::EstablecerClienteVentaAgil(venta, cliente))
                agil->MostrarClienteAgil(*mostrado);
            else
                ShowMessage(
                    QStringLiteral("No fue posible obtener los datos de moneda del cliente."));
        }
        Mostrar(agil);
        agil->PrepararVentaAgil();
        // Tests the customer the sale really holds, not the one proposed above, since setting it
        // may have failed. Without one the user must choose, and the till check is not made on
        // this path.
        if (venta.ClienteVenta.IdCliente < 1)
            agil->ElegirClienteObligatorio();
        else
            RevisarCajaAntesDeVender();
    }

    // Handles one recognised caption; false for a caption that is not a menu entry.
    bool Entrada(const QString& caption)
    {
        // True means that the caption was recognised, not that a screen opened: "Nueva Venta"
        // refused for lack of a register still gives true. Captions are compared whole, in any
        // case, so a menu text reworded elsewhere must be changed here too.
        TfrmTovanel* v = VentanaTovanel();
        const auto es = [&caption](const char* texto) {
            return caption.compare(QString::fromUtf8(texto), Qt::CaseInsensitive) == 0;
        };
        if (es("Inicio"))
            NuevaVenta(QStringLiteral("Se navego a pantalla Inicio"));
        else if (es("Nueva Venta"))
            NuevaVenta(QStringLiteral("Se navegó a pantalla nueva venta"));
        else if (es("Configuración")) {
            EscribirLogOperaciones(QStringLiteral("Se navegó a pantalla configuración"));
            // The sale on screen is put away before the settings are loaded and shown.
            EmpezarVenta();
            CargarConfiguracion();
            Mostrar(v->tbitemConfPrincipal);
        } else if (es("Resumen de sincronización")) {
            EscribirLogOperaciones(
                QStringLiteral("Se navegó a pantalla Resumen de sincronización"));
            MostrarResumenSincronizacion();
        } else if (es("Utilerías")) {
            // With engine 2 the backup option is not offered. The rectangle and its focus button
            // are separate controls and must be hidden together.
            v->tbItemUtilerias->recGenerarBackBD->setVisible(Estacion().MotorBaseDatos() != 2);
            v->tbItemUtilerias->btnFocusGenerarRespaldoBD->setVisible(
                Estacion().MotorBaseDatos() != 2);
            v->tbItemUtilerias->edtUbicacionBDLocal->setText(LeerValorConfiguracion("RUTABD"));
            Mostrar(v->tbItemUtilerias);
        } else if (es("Cerrar Sesión"))
            CerrarSesion();
        else if (es("Historial de Ventas")) {
            EscribirLogOperaciones(QStringLiteral("Se navegó a pantalla historial ventas"));
            v->tbitemBusquedaArticulos->PrepararPantallaHistorialVentas();
            Mostrar(v->tbitemBusquedaArticulos);
            v->tbitemBusquedaArticulos->deFechaInicialHistorialVentas->setFocus();
        } else if (es("Corte de Caja")) {
            EscribirLogOperaciones(QStringLiteral("Se navegó a pantalla corte de caja"));
            CargarConfiguracion();
            v->tbItemCorteCaja->PrepararPagina();
            Mostrar(v->tbItemCorteCaja);
        } else if (es("Nueva Devolución")) {
            EscribirLogOperaciones(QStringLiteral("Se navegó a pantalla nueva devolucion"));
            if (PuedeDevolver()) {
                // Only when leaving the sales page itself is the sale put away here; from another
                // page it is left as it is.
                if (v->TabControl1->currentWidget() == v->tbitemMainPos)
                    EmpezarVenta();
                // Must come before the warehouses are loaded, since their combo receives the
                // warehouse of the return register just chosen.
                CambiarSesion().ElegirCajaDevolucion(
                    LNCajas::ObtenerCajaPorIdCaja(IdCajaDevolucion(), Sesion().IdEmpresaActual()));
                LNAlmacenes::CargarComboAlmacenesDevolucion(
                    v->tbDevoluciones->cmbAlmacenesDevolucion, Sesion().CajaDevolucion().Almacen);
                LNRazonDevoluciones::CargarComboRazonesDevolucion(
                    v->tbDevoluciones->cbRazonDevolucionEncabezado,
                    v->tbDevoluciones->cbRazonDevolucionDetalle);
                v->tbDevoluciones->LimpiarCamposDevoluciones();
                LNDevoluciones::ObtenerDiasPoliticaDevolucion(v->tbDevoluciones->Devolucion());
                Mostrar(v->tbDevoluciones);
                v->tbDevoluciones->edtSerieVentaDevolucion->setFocus();
            }
        } else if (es("Historial de Devoluciones")) {
            EscribirLogOperaciones(QStringLiteral("Se navegó a pantalla historial devoluciones"));
            if (PuedeDevolver()) {
                // The history also needs the return register in the session, but not the warehouse
                // and reason combos that a new return loads.
                CambiarSesion().ElegirCajaDevolucion(
                    LNCajas::ObtenerCajaPorIdCaja(IdCajaDevolucion(), Sesion().IdEmpresaActual()));
                v->tbHistorialDevoluciones->LimpiarPantallaHistorialDevoluciones();
                Mostrar(v->tbHistorialDevoluciones);
            }
        } else if (es("Nuevo Cliente")) {
            EscribirLogOperaciones(QStringLiteral("Se navegó a pantalla nuevo cliente"));
            v->tbItemAgregarCliente->LimpiarObligatoriosCliente();
            // A customer opened before is not kept: the entry always starts a new one.
            v->tbItemAgregarCliente->spdbtnEnviaAgregarClienteClick();
        } else if (es("Catálogo de Clientes")) {
            EscribirLogOperaciones(QStringLiteral("Se navegó a pantalla catálogo de clientes"));
            CatalogoClientes();
        } else if (es("Venta Ágil"))
            VentaAgil();
        else
            return false;
        return true;
    }

    // The box the cashier types into next on the page shown, unless a modal opened over it.
    void EnfocarPagina(TfrmTovanel* v)
    {
        if (v->trectFondoFlotante->HitTest())
            return;
        QWidget* pagina = v->TabControl1->currentWidget();
        // These two pages take the focus once the menu is hidden; on other pages it stays where it
        // is.
        if (pagina == v->tbitemMainPos)
            v->tbitemMainPos->EnfocarCaptura();
        else if (pagina == v->tbiVentaAgil)
            v->tbiVentaAgil->edtProductoVentaAgil->setFocus();
    }

    // The company is read again at each call because its global invoicing flag takes part in the
    // check of the register.
    bool TieneSerieFolioVenta()
    {
        const TEmpresa empresa = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual());
        return LNCajas::ValidarSerieyFolio(Sesion().CajaVenta(), 2, empresa.FacturacionGlobal);
    }

}

void SeleccionPantalla()
{
    TfrmTovanel* v = VentanaTovanel();
    // clearSelection below changes the selection and so calls this function again. The current
    // item is still set then but no longer selected, and the nested call ends here instead of
    // opening the screen twice.
    QTreeWidgetItem* item = v->treViewMenu->currentItem();
    if (!item || !item->isSelected())
        return;
    // A copy, because logging out deletes the menu's items.
    const QString caption = item->text(0);
    try {
        const bool cerrarSesion
            = caption.compare(QStringLiteral("Cerrar Sesión"), Qt::CaseInsensitive) == 0;
        // Logging out is exempt, so that a user whose register has no series and folio can still
        // leave. For the others the selection is cleared, which lets the same entry be picked
        // again.
        if (!cerrarSesion && !TieneSerieFolioVenta()) {
            v->treViewMenu->clearSelection();
            return;
        }
        // Manager mode belongs to the screen being left and does not pass to the next one.
        if (v->DialogosGerente->Modo.ModoGerenteActivo())
            v->DialogosGerente->Modo.Salir();
        // The till's opening is left for the entry; one that sells asks for it again.
        if (v->recDepositos->AbreCaja())
            v->recDepositos->DejarCajaCerrada();
        // An unrecognised caption keeps its selection and moves no focus, but the menu is hidden
        // all the same.
        const bool reconocida = Entrada(caption);
        if (reconocida)
            v->treViewMenu->clearSelection();
        v->MenuTovanel->hide();
        v->treViewMenu->expandAll();
        if (reconocida)
            EnfocarPagina(v);
    } catch (const std::exception& e) {
        const QString texto = NombreClase(e) + " Error al generar el menú : " + MensajeDe(e);
        ShowMessage(texto);
        EscribirLogExcepciones(texto);
    }
}

void ConectarMenu(TfrmTovanel* Ventana)
{
    // With the window as context object, Qt drops the connection when the window is destroyed.
    QObject::connect(Ventana->treViewMenu, &QTreeWidget::itemSelectionChanged, Ventana,
        [] { SeleccionPantalla(); });
}

}
