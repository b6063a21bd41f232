/*
 * Drives the real main window through its widgets, so that tests derived from RecorridoDemoTest
 * can begin with a register ready to sell. Preparar() runs the opening steps in a fixed order:
 * window, sign-in, settings and opening deposit, each starting on the screen the one before left.
 * The action helpers then click and type as a user would, and wait for background workers wherever
 * a step starts some. The reading helpers return messages, ticket lines, printed files, service
 * calls and menu entries as plain values to compare.
 */
#pragma once

// The main window signed in to the demo account served by a fake central service, prepared as a
// new user's first day: settings saved, the till opened. Its helpers take the user's roads.

#include "core/EntornoApp.h"
#include "core/FilasBD.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "fakes/CuentaDemo.h"
#include "fakes/FakeCentral.h"
#include "fakes/FakeSmtp.h"
#include "fakes/VentasCentrales.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "printing/DestinoImpresion.h"
#include "printing/MemoFormato.h"
#include "screens/CajaClienteVenta.h"
#include "screens/DialogosGerente.h"
#include "screens/ModalCatalogoDinamico.h"
#include "screens/ModalHistorialCortes.h"
#include "screens/ModalPagoVentaAgil.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaCorteCaja.h"
#include "screens/PaginaDevoluciones.h"
#include "screens/PaginaFacturacion.h"
#include "screens/PaginaHistorialDevoluciones.h"
#include "screens/PaginaVentaAgil.h"
#include "screens/PaginaVentas.h"
#include "screens/PanelClaveGerente.h"
#include "screens/PanelConfirmacionDevolucion.h"
#include "screens/PanelResumenSincronizacion.h"
#include "shell/login/PaginaLogin2.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "shell/unidadTovanel.h"
#include "shell/utilities/PaginaUtilerias.h"
#include "shell/utilities/PanelesUtilerias.h"

#include "support/Esperar.h"
#include "support/ImpresionQt.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

// A failed ASSERT ends only the helper it stands in, and the caller carries on with its next
// statement. A test that must stop there has to check HasFatalFailure() or wrap the call in
// ASSERT_NO_FATAL_FAILURE.
class RecorridoDemoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        demo = CuentaDemo::Cargar(central);
        // Printed files land inside the test's own environment, where Spool() looks for them.
        EstablecerCarpetaSpool(entorno.Archivo("spool"));
        CambiarSesion().ElegirConexion(false);
    }

    void TearDown() override
    {
        // Workers may still be using the window, so they have to finish before it is destroyed.
        // EXPECT rather than ASSERT lets the cleanup below run even after a timeout.
        EXPECT_TRUE(EsperarTrabajadores(30000));
        ventana.reset();
        // Closed after the window, which may use the database until it is gone, and before the
        // environment member is destroyed.
        DatosBrivalaVR().Cerrar();
    }

    // Writes the settings file before building the window, so that the window starts with the
    // fake's addresses already in place. Every service base and the internet check point at the
    // same fake.
    void AbrirVentana()
    {
        QByteArray ini = "[Configuracion]\r\n";
        ini += "WSDL=" + central.DireccionBase(soap::Base::WSDL).toUtf8() + "\r\n";
        ini += "WSDLIdentidades=" + central.DireccionBase(soap::Base::WSDLIdentidades).toUtf8()
            + "\r\n";
        ini += "WSDLEnvioCorreos=" + central.DireccionBase(soap::Base::WSDLEnvioCorreos).toUtf8()
            + "\r\n";
        // Host and port in one value; the port is taken from the running fake, so it cannot be a
        // fixed text.
        ini += "HostInternet=127.0.0.1:" + QByteArray::number(central.Puerto()) + "\r\n";
        ini += "CertificadoCorreo=" + FakeSmtp::Certificado().toUtf8() + "\r\n";
        entorno.EscribirArchivo("Configuracion.ini", ini);
        ventana = std::make_unique<TfrmTovanel>();
        ventana->resize(1190, 680);
        ventana->show();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    // Signing in takes two steps: Return in the password box checks the user, and the button that
    // then appears enters the system. Ending on the settings page is what a station not yet
    // configured does.
    void Ingresar(const QString& usuario, const QString& clave)
    {
        TPaginaLogin2* p = ventana->tbiLogin2;
        p->edtUsr->setText(usuario);
        p->edtContrasena->setText(clave);
        QTest::keyClick(p->edtContrasena, Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(20000));
        // On a refusal the label's text becomes the failure message, which shows why the sign-in
        // stopped.
        ASSERT_TRUE(p->recMensajeSistemas->isVisible()) << p->lblMsgLogin2->text().toStdString();
        QTest::mouseClick(p->spdbtnIngresarSistema, Qt::LeftButton);
        // Allows three times the wait of the step before, because entering also runs the first
        // synchronisation.
        ASSERT_TRUE(EsperarTrabajadores(60000));
        ASSERT_EQ(Pagina(), "tbitemConfPrincipal");
    }

    // The first day's settings as the README says: branch, both registers (the returns register
    // is offered right after the first synchronisation), ticket printing, and, when given, whether
    // each sale goes up when it is made; the save leads to the sale screen with the cash modal
    // asking for the opening deposit.
    void PrepararEstacion(std::optional<bool> subirCadaVenta = std::nullopt)
    {
        TPaginaConfiguracion* p = ventana->tbitemConfPrincipal;
        // With no value given the box keeps the state the page loaded, so the default itself can
        // be tested.
        if (subirCadaVenta)
            p->chbxSincronizarVenta->setChecked(*subirCadaVenta);
        p->cbAlmacenSucursal->setCurrentIndex(p->cbAlmacenSucursal->findText("Sucursal Centro"));
        p->cbNumeroCaja->setCurrentIndex(p->cbNumeroCaja->findText("Caja 1"));
        // findText returns -1 when the entry is absent, and setting index -1 would merely clear
        // the choice. The check turns a missing returns register into a clear failure.
        const int devoluciones = p->cmbCajaDevoluciones->findText("Devoluciones 1");
        ASSERT_GE(devoluciones, 0);
        p->cmbCajaDevoluciones->setCurrentIndex(devoluciones);
        p->chbxTicketConf->setChecked(true);
        p->cbTipoFuenteTicket->setCurrentIndex(0);
        QTest::mouseClick(p->spdbtnGuardarConfiguracionDentro, Qt::LeftButton);
        // Compares the whole list, so any message box shown earlier in the start or the sign-in
        // fails here too.
        ASSERT_EQ(mensajes.Textos(), QStringList({ "Configuración guardada con éxito" }));
        ASSERT_EQ(Pagina(), "tbitemMainPos");
    }

    // The cash modal opens the shift with its opening deposit, authorised by a demo manager.
    void AbrirCaja()
    {
        TModalSkims* caja = ventana->recDepositos;
        ASSERT_TRUE(caja->isVisible());
        // The same modal carries other titles, so this makes sure that it is asking for the
        // opening deposit.
        ASSERT_EQ(caja->lblTituloDeposito->text(), "Abrir Caja");
        caja->cbConcepto->setCurrentIndex(caja->cbConcepto->findText("Fondo de caja"));
        caja->edtImporteDeposito->setText("500");
        caja->cbGerenteDeposito->setCurrentIndex(
            caja->cbGerenteDeposito->findText("gerente@tovanel.mx"));
        caja->edtClaveGerenteDeposito->setText("1234");
        caja->spdbtnAceptarDeposito->click();
        // The modal hides itself only when the deposit is accepted; otherwise its error label
        // explains the failure.
        ASSERT_TRUE(caja->isHidden()) << caja->lblErrorDeposito->text().toStdString();
    }

    // Full start for most journeys. A test that needs other settings can call the steps itself,
    // but then vistos stays 0 and Mensajes() includes the setup's messages.
    void Preparar()
    {
        AbrirVentana();
        Ingresar(CuentaDemo::Usuario, CuentaDemo::Password);
        PrepararEstacion();
        AbrirCaja();
        // Marks where the test's own messages begin: with 1 shown so far, mid(1) starts at the
        // second.
        vistos = mensajes.Textos().size();
    }

    // The messages shown since the station was prepared.
    QStringList Mensajes() const { return mensajes.Textos().mid(vistos); }

    // Chooses a menu entry the way a click does.
    void Elegir(const QString& entrada)
    {
        // Searches submenus too. The caption must be unique in the whole tree, or the count check
        // below fails.
        const QList<QTreeWidgetItem*> items
            = ventana->treViewMenu->findItems(entrada, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1) << entrada.toStdString();
        // Qt reports a change of current item only when the item differs, so choosing the entry
        // that is already current raises no such signal.
        ventana->treViewMenu->setCurrentItem(items.front());
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }

    // The payment box of the form whose label names `forma`.
    QLineEdit* ImporteForma(const QString& forma) const
    {
        TModalCatalogoDinamico* pago = ventana->tbitemMainPos->trectCatalogoDinamico;
        for (QWidget* fila : pago->findChildren<QWidget*>()) {
            // The reference rows' prefix begins with the payment rows' prefix, so they pass the
            // first test and need the second to be left out.
            if (!fila->objectName().startsWith("lytCatalogo")
                || fila->objectName().startsWith("lytCatalogoRef"))
                continue;
            const QLabel* etiqueta = fila->findChild<QLabel*>();
            // The first row whose label contains the text wins, so `forma` should be specific
            // enough to fit a single payment form.
            if (etiqueta && etiqueta->text().contains(forma, Qt::CaseInsensitive))
                return fila->findChild<QLineEdit*>();
        }
        // No such form; Vender() asserts on this before using the box.
        return nullptr;
    }

    // One sale of `codigo` to the register's customer, paid whole by `forma`.
    void Vender(const QString& codigo, const QString& forma)
    {
        TPaginaVentas* p = ventana->tbitemMainPos;
        p->edtCodigoEscaner->setFocus();
        QTest::keyClicks(p->edtCodigoEscaner, codigo);
        QTest::keyClick(p->edtCodigoEscaner, Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(20000));
        // The button is enabled once the article is in the sale, so a rejected code stops here
        // with the page's own error text.
        ASSERT_TRUE(p->spdbtnConfirmarVenta->isEnabled())
            << p->lblErrorCodigoCaptura->text().toStdString();
        // Turns the displayed total into a plain number: "$1,234.50" becomes "1234.50".
        const QString total = QString(p->lblDatoTotal->text()).remove(u'$').remove(u',').trimmed();
        p->spdbtnConfirmarVenta->click();
        TModalCatalogoDinamico* pago = p->trectCatalogoDinamico;
        ASSERT_TRUE(pago->isVisible());
        QLineEdit* importe = ImporteForma(forma);
        ASSERT_NE(importe, nullptr) << forma.toStdString();
        importe->setText(total);
        // Fills only the reference boxes on view, which are the ones the chosen amount calls for.
        for (QLineEdit* referencia : pago->findChildren<QLineEdit*>())
            if (referencia->objectName().startsWith("edtCatRef") && referencia->isVisible())
                referencia->setText("REF-1");
        pago->spdbtnEejcutaVentaCatalogoDinamico->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
        ASSERT_EQ(pago->lblInformacionVentanaEjecutaVenta->text(), "Venta ejecutada correctamente");
        // Clears the finished sale, which lets Vender() be called again straight away.
        p->spdbtnNuevaVenta->click();
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    // A demo manager's key in the manager dialog the page opened: a manager user and his key
    // where the dialog lists them, the branch key otherwise.
    void ClaveGerente()
    {
        TPanelClaveGerente* dialogo = ventana->DialogosGerente->recfondoModoGerente;
        ASSERT_TRUE(dialogo->isVisible());
        // isVisibleTo asks whether the list would show with its dialog, regardless of the windows
        // above it.
        const bool conUsuario = dialogo->ComboUsuario->isVisibleTo(dialogo);
        if (conUsuario)
            dialogo->ComboUsuario->setCurrentIndex(
                dialogo->ComboUsuario->findText("gerente@tovanel.mx"));
        // keyClicks adds to what the box holds, so the text of an earlier attempt must go first.
        dialogo->Clave->clear();
        QTest::keyClicks(dialogo->Clave, conUsuario ? "1234" : "Gerente1");
        QTest::keyClick(dialogo->Clave, Qt::Key_Return);
        ASSERT_FALSE(dialogo->isVisible()) << dialogo->Error->text().toStdString();
    }

    // The sale customer, by number.
    void Cliente(const QString& numero)
    {
        QLineEdit* cliente = ventana->tbitemMainPos->CajaClienteVenta->edtClienteSeleccionado;
        // Emptied first because the typed number would otherwise be added to the current
        // customer's.
        cliente->clear();
        cliente->setFocus();
        QTest::keyClicks(cliente, numero);
        QTest::keyClick(cliente, Qt::Key_Return);
        ASSERT_TRUE(EsperarTrabajadores(20000));
    }

    // The ticket lines that start with `inicio` once trimmed.
    static QStringList LineasTicket(const QString& inicio)
    {
        QStringList lineas;
        for (const QString& l : MemoFormato().Lines())
            if (l.trimmed().startsWith(inicio))
                lineas << l.trimmed();
        return lineas;
    }

    // File names only, without folder, sorted by name so that lists can be compared directly.
    QStringList Spool() const
    {
        return QDir(entorno.Archivo("spool")).entryList({ "*.pdf" }, QDir::Files, QDir::Name);
    }

    // Counts from the start of the fake, the preparation's calls included. To measure one action,
    // take the count before and after it and compare.
    int Llamadas(const char* operacion) const
    {
        int n = 0;
        for (const PeticionRecibida& p : central.Peticiones())
            n += p.operacion == QLatin1String(operacion);
        return n;
    }

    QString Pagina() const { return ventana->TabControl1->currentWidget()->objectName(); }

    // One text per top-level entry, with its direct children: "A: B | C". An entry without
    // children keeps the colon and blank, as in "A: ", and deeper levels are not listed.
    QStringList Menu() const
    {
        QStringList entradas;
        const QTreeWidget* menu = ventana->treViewMenu;
        for (int i = 0; i < menu->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* entrada = menu->topLevelItem(i);
            QStringList hijos;
            for (int k = 0; k < entrada->childCount(); ++k)
                hijos << entrada->child(k)->text(0);
            entradas << entrada->text(0) + ": " + hijos.join(" | ");
        }
        return entradas;
    }

    // Declared first and so destroyed last, after everything that uses its folder.
    EntornoApp entorno;
    FakeCentral central;
    CuentaDemo::TCentralDemo demo;
    ContestadorMensajes mensajes;
    qsizetype vistos = 0;
    // Null until AbrirVentana() builds it, so the helpers that reach into the window must come
    // after that call.
    std::unique_ptr<TfrmTovanel> ventana;
};
