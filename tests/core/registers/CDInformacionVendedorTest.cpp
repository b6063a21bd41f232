/*
 * Checks the download of a seller's registers and companies into the local database, and the later
 * use of those rows for sales and for the scale address. A fake central service answers each
 * operation with a list whose first element is the status and whose other elements are the data. A
 * first load and a refresh go through the same function, chosen by its flag. Failures show in the
 * shared download state, and some also in a message or in the exception log.
 */
#include "core/registers/CDInformacionVendedor.h"
#include "core/registers/CDCajas.h"
#include "core/registers/LNInformacionVendedor.h"
#include "sync/InformacionVendedorDescarga.h"

#include "core/EstacionPrueba.h"
#include "core/settings/ContextoVenta.h"
#include "masterdata/CDEmpresas.h"
#include "platform/ui/Mensajes.h"
#include "services/wsComercial.h"
#include "services/wsEmpresas.h"
#include "shell/settings/PaginaConfiguracion.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/ImpresionQt.h"
#include "support/SesionPrueba.h"

#include <QComboBox>

#include <gtest/gtest.h>

using wsComercial::clCajaComercial;
using wsComercial::clCajaFormaPago;
using wsEmpresas::clEmpresa;

namespace {

const QString Cajas = "ObtenerCajasPorIdUsuarioVendedor";

// Builds the status element that leads each answer. Id 0 lets the data after it be used; the
// rejected answers in these tests carry -1.
template <class T> T Estado(int id = 0, const char* mensaje = "Exito")
{
    T estado;
    estado.IdRespuesta = id;
    estado.MensajeRespuesta = mensaje;
    return estado;
}

// The central folios are 40, 20, 30 and 10, the last ones used there. A register stored from them
// holds the next ones: 41, 21, 31 and 11.
clCajaComercial Caja(int idCaja, const char* nombre, const char* tipoSistema)
{
    clCajaComercial c;
    c.IdCaja = idCaja;
    c.NombreCaja = nombre;
    c.TipoSistema = tipoSistema;
    c.IdVendedor = 20;
    c.IdUsuarioVendedor = 7;
    c.UsuarioVendedor = "juan";
    c.IdAlmacen = 4;
    c.Almacen = "Centro";
    c.IdEmpresa = 1;
    c.Serie = "A";
    c.folio = 40;
    c.SerieCredito = "AC";
    c.FolioCredito = 20;
    c.SerieFactura = "F";
    c.FolioFactura = 30;
    c.SerieFacturaCredito = "FC";
    c.FolioFacturaCredito = 10;
    c.TipoCaja = 1;
    return c;
}

clEmpresa Empresa(const char* nombre)
{
    clEmpresa e;
    e.IdEmpresa = 1;
    e.Nombre = nombre;
    e.IdTipoLicencia = 2;
    e.NumeroDecimales = 2;
    e.FacturacionGlobal = true;
    return e;
}

const QString FilasCajas = "SELECT IdCaja, Caja, SerieVenta, FolioVenta, FolioVentaCredito, "
                           "SerieFactura, FolioFactura, FolioFacturaCredito FROM "
                           "idsInformacionVendedor ORDER BY IdCaja";

class DescargaCajasTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // The default answer has a status and no payment forms, so a first load can ask for them
        // without each test preparing data.
        central.Responder("wsComercial.asmx", "ObtenerFormasPagoPorCaja",
            std::vector<clCajaFormaPago> { Estado<clCajaFormaPago>() });
        central.Responder("wsEmpresas.asmx", "ObtenerEmpresa",
            std::vector<clEmpresa> { Estado<clEmpresa>(), Empresa("Abarrotes") });
    }

    void ResponderCajas(std::vector<clCajaComercial> cajas)
    {
        // The list is taken by value, so the status can be put in front without touching the
        // caller's registers.
        cajas.insert(cajas.begin(), Estado<clCajaComercial>());
        central.Responder("wsComercial.asmx", Cajas, cajas);
    }

    ContestadorMensajes mensajes;
};

TEST_F(DescargaCajasTest, PrimeraCargaGuardaLasCajasDelSistemaYSusEmpresas)
{
    bd.Ejecutar("INSERT INTO IdsConfiguracion (ID, Usuario) VALUES (1, 'ana'), (2, 'juan')");
    // The register of system "Web" sits between two that belong here, so the test also shows that
    // skipping it does not stop the loop.
    ResponderCajas({ Caja(1, "Caja 1", "Desconectado"), Caja(2, "Caja Web", "Web"),
        Caja(3, "Caja 3", "Desconectado") });
    CDInformacionVendedor::InsertarDatosInformacionVendedor(true);

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(bd.Filas(FilasCajas),
        QStringList({ "1|Caja 1|A|41|21|F|31|11", "3|Caja 3|A|41|21|F|31|11" }));
    EXPECT_EQ(bd.Filas("SELECT IdEmpresa, Nombre FROM IdsEmpresa"), QStringList { "1|Abarrotes" });
    // Only the configuration of 'juan', the user named in the registers, gets the seller id 20;
    // that of 'ana' stays without one.
    EXPECT_EQ(bd.Filas("SELECT Usuario, IFNULL(IdVendedorAsociado, '') FROM IdsConfiguracion "
                       "ORDER BY ID"),
        QStringList({ "ana|", "juan|20" }));
    QComboBox* sucursales = ventana.tbitemConfPrincipal->cbAlmacenSucursal;
    // Both stored registers are in "Centro", but the branch appears once, after one entry that was
    // already there or is added first.
    ASSERT_EQ(sucursales->count(), 2);
    EXPECT_EQ(sucursales->itemText(1), "Centro");
    // The company is asked for once for each register stored, even though both belong to company
    // 1, and still ends as a single row.
    EXPECT_EQ(Operaciones().count("ObtenerEmpresa"), 2);
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(DescargaCajasTest, RefrescoEncuentraLaCajaRenombradaPorSuId)
{
    // Register 1 is stored under its old name, so a search by name would miss it and lose its
    // folios. The row of the "Web" register must be gone after the refresh.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, SerieVenta, FolioVenta, "
                "SerieVentaCredito, FolioVentaCredito, SerieFactura, FolioFactura, "
                "SerieFacturaCredito, FolioFacturaCredito, IdEmpresa, Usuario) VALUES ('1', "
                "'Caja Vieja', 'A', '57', 'AC', '5', 'E', '99', 'FC', '11', 1, 'juan'), ('2', "
                "'Caja Web', 'A', '1', 'AC', '1', 'F', '1', 'FC', '1', 1, 'juan')");
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre) VALUES (1, 'Nombre viejo')");
    ResponderCajas({ Caja(1, "Caja Nueva", "Desconectado"), Caja(2, "Caja Web", "Web") });
    CDInformacionVendedor::InsertarDatosInformacionVendedor(false);

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    // Local sale folio ahead stays; credit behind catches up; changed invoice series restarts.
    EXPECT_EQ(bd.Filas(FilasCajas), QStringList { "1|Caja Nueva|A|57|21|F|31|11" });
    EXPECT_EQ(bd.Filas("SELECT Usuario FROM idsInformacionVendedor"), QStringList { "juan" });
    EXPECT_EQ(bd.Filas("SELECT Nombre FROM IdsEmpresa"), QStringList { "Abarrotes" });
    // A refresh does not ask for the payment forms of the registers.
    EXPECT_EQ(Operaciones().count("ObtenerFormasPagoPorCaja"), 0);
}

// The local 'x' cannot be compared with the central 40. The refresh does not fail for it: it
// stores the next central folios, as on a first load.
TEST_F(DescargaCajasTest, RefrescoConFolioLocalNoNumericoGuardaLosCentrales)
{
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, SerieVenta, FolioVenta, "
                "IdEmpresa) VALUES ('1', 'Caja 1', 'A', 'x', 1)");
    ResponderCajas({ Caja(1, "Caja 1", "Desconectado") });
    CDInformacionVendedor::InsertarDatosInformacionVendedor(false);
    EXPECT_EQ(bd.Filas(FilasCajas), QStringList { "1|Caja 1|A|41|21|F|31|11" });
}

TEST_F(DescargaCajasTest, RespuestaRechazadaMarcaElErrorSinGuardar)
{
    // Both the first load and the refresh must refuse the answer. Each pass begins a new download,
    // so the error seen belongs to that pass.
    for (const bool primera : { true, false }) {
        SCOPED_TRACE(primera);
        EstadoSincronizacion().EmpezarDescarga();
        // The rejected answer still carries a register after its status. Nothing of it may be
        // stored, so the status has to be checked before the data.
        central.Responder("wsComercial.asmx", Cajas,
            std::vector<clCajaComercial> {
                Estado<clCajaComercial>(-1, "Token invalido"), Caja(1, "Caja 1", "Desconectado") });
        CDInformacionVendedor::InsertarDatosInformacionVendedor(primera);
        EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
        EXPECT_EQ(bd.Filas(FilasCajas), QStringList());
    }
}

TEST_F(DescargaCajasTest, EmpresaRechazadaSeMuestraYTermina)
{
    ResponderCajas({ Caja(1, "Caja 1", "Desconectado"), Caja(3, "Caja 3", "Desconectado") });
    central.Responder("wsEmpresas.asmx", "ObtenerEmpresa",
        std::vector<clEmpresa> { Estado<clEmpresa>(-1, "Empresa inactiva") });
    CDInformacionVendedor::InsertarDatosInformacionVendedor(true);
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(mensajes.Textos(), QStringList { "Empresa inactiva" });
    // Register 1 was stored before its company was asked for, and it stays. The rejection ends the
    // loop, so register 3 is not stored and the message appears only once.
    EXPECT_EQ(bd.Filas("SELECT IdCaja FROM idsInformacionVendedor"), QStringList { "1" });
}

TEST_F(DescargaCajasTest, LlamadaFallidaSeRegistraYMarcaElError)
{
    // A failed call does not throw out of the download. The caller learns of it from the shared
    // state, and the log keeps the detail.
    central.Fallar("wsComercial.asmx", Cajas, Fallo::FalloSoap);
    CDInformacionVendedor::InsertarDatosInformacionVendedor(false);
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al obtener Datos Vendedor: "))
        << bd.LogExcepciones().toStdString();
}

TEST_F(DescargaCajasTest, CajaDeVentaPorNombreYSuBascula)
{
    IniciarSesionPrueba(1);
    // Two registers share the name 'Caja 5', one of type 1 for sales and one of type 2. The search
    // must return the first, and the change of the scale address must leave the other row alone.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdEmpresa, "
                "UrlBascula) VALUES ('5', 'Caja 5', 1, 1, 'http://a/'), ('6', 'Caja 5', 2, 1, "
                "'http://d/')");
    TInfoVendedor info = LNInformacionVendedor::ObtenerPorCajaVenta("Caja 5");
    EXPECT_EQ(info.IdCaja, 5);
    EXPECT_EQ(info.UrlBascula, "http://a/");
    info.UrlBascula = "http://b/";
    const TRespuesta r = LNInformacionVendedor::ModificarUlrBascula(info);
    EXPECT_EQ(r.IdRespuesta, 0);
    EXPECT_EQ(r.MensajeRespuesta, "Exito!");
    EXPECT_EQ(bd.Filas("SELECT UrlBascula FROM idsInformacionVendedor ORDER BY IdCaja"),
        QStringList({ "http://b/", "http://d/" }));
    // An unknown name gives an empty record, recognised by its zero id, and no exception.
    EXPECT_EQ(LNInformacionVendedor::ObtenerPorCajaVenta("Caja 9").IdsInfoUsuarioVendedor, 0);
}

TEST_F(DescargaCajasTest, FolioDeVentaGeneralAvanzaElParQueLeeLaVenta)
{
    // Company type 3 without global invoicing invoices each sale, so the general folio must move
    // on the invoice pair: 20 becomes 21 and the sale folio stays at 10.
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, IdTipoLicencia, FacturacionGlobal) VALUES "
                "(1, 3, 0)");
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdEmpresa, "
                "FolioVenta, FolioFactura) VALUES ('5', 'Caja 5', 1, 1, '10', '20')");
    IniciarSesionPrueba(1, "Caja 5");
    const bool facturaCadaVenta
        = CDCajas::FacturaCadaVenta(CDEmpresas::ObtenerEmpresaPorIdEmpresa(1));
    LNInformacionVendedor::ActualizarFolioParaVentas(facturaCadaVenta);
    EXPECT_EQ(bd.Filas("SELECT FolioVenta, FolioFactura FROM idsInformacionVendedor"),
        QStringList { "10|21" });
    // A folio that is not a number reaches the user as a message, unlike the advance in LNCajas,
    // which logs it and answers -1.
    bd.Ejecutar("UPDATE idsInformacionVendedor SET FolioFactura = 'z'");
    LNInformacionVendedor::ActualizarFolioParaVentas(facturaCadaVenta);
    // This has to be an ASSERT, because the next check reads the first message and an empty list
    // would make that access invalid.
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].startsWith("EConvertError Error Actualizar Serie y Folio "
                                                "Venta : "))
        << mensajes.Textos()[0].toStdString();
}

}
