#pragma once

#include "core/EstacionPrueba.h"
#include "core/database/BaseDatosLocal.h"
#include "documents/CDFacturacion.h"
#include "fakes/FacturacionCentral.h"
#include "platform/db/Consulta.h"
#include "platform/net/Internet.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "screens/PaginaBusquedaArticulos.h"
#include "screens/PaginaFacturacion.h"
#include "screens/PaginaVentas.h"
#include "services/wsFacturacionTimbrado.h"
#include "support/SesionPrueba.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

// A station of company 1 online (the internet check reaches the fake) whose paid sale A-1
// (local 1, web 9001) of one "Martillo" at 100.00 went to the moral customer 7, "Abarrotes La
// Esquina", ALE010101AB1, regime 601, use G03, form 03, method PUE. The fake answers the
// invoicing operations as FacturacionCentral does.
class FacturacionPrueba : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // Showing the window starts its update check on a worker: it is over, offline, before
        // the internet check reaches the fake, so the fake hears only what the test asks.
        EstablecerDestinoInternet("127.0.0.1", 1);
        ventana.show();
        ASSERT_TRUE(EsperarTrabajadores(30000));
        EstablecerDestinoInternet("127.0.0.1", quint16(central.Puerto()));
        IniciarSesionPrueba(1);
        facturas = FacturacionCentral::Instalar(central);
        bd.Ejecutar("INSERT INTO IdsClientes (CIDCliente, IdEmpresa, RazonSocial, RFCCliente, "
                    "CP, Calle, NoExt, CorreoContacto, Ciudad, Estado, Pais, IdCiudad, "
                    "ClaveRegimenFiscal, ClaveUsoCFDI, ClaveFormaPago, ClaveMetodoPago) VALUES "
                    "(7, 1, 'Abarrotes La Esquina', 'ALE010101AB1', '64000', 'Juárez', '12', "
                    "'ana@correo.mx', 'Monterrey', 'Nuevo León', 'México', 19, '601', 'G03', "
                    "'03', 'PUE')");
        bd.Ejecutar("INSERT INTO IdsArticulos (ID, CIDProducto, Codigo, Descripcion, IdEmpresa, "
                    "ClaveProdServSAT, ClaveUnidadSAT) VALUES (11, 11, 'P11', 'Martillo', 1, "
                    "'27111600', 'H87')");
        bd.Ejecutar("INSERT INTO IdsPedidos (ID, IdEstatus, IDCliente, Enviado, Pendiente, "
                    "IDPedido, IdEmpresa, NumeroOrden, ObservacionesPedido) VALUES (1, '2', 7, 1, "
                    "'0', 9001, 1, 'A-1', 'Entrega en tienda')");
        Linea(11, 0, 100);
    }

    void TearDown() override
    {
        // No worker of the test outlives its window and database.
        EXPECT_TRUE(EsperarTrabajadores(30000));
        if (ventana.TabControl1->currentWidget() == Pagina())
            CDFacturacion::RegresarPantallaOrigenFactura();
        EstablecerDestinoInternet("www.google.com", 80);
    }

    void Linea(int idProducto, int idPaquete, double precio) const
    {
        bd.Ejecutar(QStringLiteral("INSERT INTO IdsPedidosDetalle (IDPEd, IDPRoducto, IdPaquete, "
                                   "Cantidad, PrecioUnitario) VALUES (1, %1, %2, 1, %3)")
                        .arg(idProducto)
                        .arg(idPaquete)
                        .arg(precio));
    }

    TPaginaFacturacion* Pagina() const { return ventana.tbiFacturacion; }
    QWidget* Pestana() const { return ventana.TabControl1->currentWidget(); }

    // Opens the page for that web id and waits for its worker: how the opening ended.
    TRespuesta Abrir(int idWeb = 9001) const
    {
        TRespuesta fin { -2, "la apertura no terminó", {} };
        CDFacturacion::NavegarPantallaFacturar(
            idWeb, 1, "HistorialVentas", [&fin](const TRespuesta& r) { fin = r; });
        EXPECT_TRUE(EsperarTrabajadores(30000));
        return fin;
    }

    // The RFC box's editing ends with `rfc` typed, and the reload it starts is waited for.
    void CambiarRFC(const QString& rfc) const
    {
        Pagina()->edtRFCReceptor->setText(rfc);
        CDFacturacion::edtRFCReceptorChange();
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }

    // "Generar" as the cashier clicks it, and the wait for its worker.
    void Generar() const
    {
        Pagina()->spdbtnGenerarFactura->click();
        ASSERT_TRUE(EsperarTrabajadores(30000));
    }

    int Solicitudes(const char* operacion) const
    {
        return int(Operaciones().count(QString::fromLatin1(operacion)));
    }

    QString Estatus() const
    {
        TConsulta c(DatosBrivalaVR(), "Select IdEstatus From IdsPedidos where ID = 1");
        c.Open();
        return c.FieldByName("IdEstatus").AsString();
    }

    QString Mensaje() const { return Pagina()->lblMensajeFacturacion->text(); }

    static void Elegir(QComboBox* combo, const QString& clave)
    {
        for (int i = 0; i < combo->count(); ++i)
            if (combo->itemText(i).startsWith(clave + " - "))
                return combo->setCurrentIndex(i);
        combo->setCurrentIndex(-1);
    }

    std::shared_ptr<FacturacionCentral> facturas;
    ContestadorMensajes mensajes;
};
