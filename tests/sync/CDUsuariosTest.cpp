/*
 * Follows the first download for a user whose configuration row was just added: his registers,
 * their payment forms, the company, and the access and operation permissions, asked for in that
 * order. The fixture prepares a good answer to each of the five calls, and a test replaces the one
 * it is interested in before running the download. The results are read from the local tables, the
 * error state, the messages and the list of calls received. The failure tests share one rule: the
 * new user's configuration row is removed and that of the other user stays.
 */
#include "sync/CDUsuarios.h"
#include "sync/LNUsuarios.h"

#include "core/EstacionPrueba.h"
#include "platform/ui/Mensajes.h"
#include "services/wsComercial.h"
#include "services/wsEmpresas.h"
#include "services/wsUsuarios.h"
#include "shell/settings/PaginaConfiguracion.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/ImpresionQt.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

using wsComercial::clCajaComercial;
using wsComercial::clCajaFormaPago;
using wsEmpresas::clEmpresa;
using wsUsuarios::clPermiso;
using wsUsuarios::clPermisoOperacion;

namespace {

// These names serve both to set the answers and to check the order of the calls.
const QString Cajas = "ObtenerCajasPorIdUsuarioVendedor";
const QString Formas = "ObtenerFormasPagoPorCaja";
const QString Empresa = "ObtenerEmpresa";
const QString Acceso = "ObtenerPermisosDeAccesoApp";
const QString Operacion = "ObtenerPermisosOperacionApp";

// Builds the first element of an answer, which carries the service's verdict and no data. The
// tests use 0 for accepted and -1 for rejected; the real rows follow it.
template <class T> T Estado(int id = 0, const char* mensaje = "Exito")
{
    T estado;
    estado.IdRespuesta = id;
    estado.MensajeRespuesta = mensaje;
    return estado;
}

// A register whose series, folios and main identifiers differ from one another, so that a value
// saved in the wrong column shows up in the stored row. The seller (20) and his user (7) are
// different numbers: the first is linked to the configuration row and the second owns the
// permissions.
clCajaComercial Caja(int idCaja, const char* nombre, const char* tipoSistema)
{
    clCajaComercial c;
    c.IdCaja = idCaja;
    c.NombreCaja = nombre;
    c.TipoSistema = tipoSistema;
    c.IdVendedor = 20;
    c.IdUsuarioVendedor = 7;
    c.UsuarioVendedor = "vendedor1";
    c.IdAlmacen = 4;
    c.Almacen = "Centro";
    c.IdEmpresa = 1;
    c.Serie = "A";
    c.folio = 10;
    c.SerieCredito = "AC";
    c.FolioCredito = 20;
    c.SerieFactura = "F";
    c.FolioFactura = 30;
    c.SerieFacturaCredito = "FC";
    c.FolioFacturaCredito = 40;
    c.UsaSerieFolio = true;
    c.TipoCaja = 1;
    c.IdRolUsuarioVendedor = 3;
    c.IdTipoPagoDefault = 2;
    c.IdClienteDefault = 5;
    c.IdFormaPagoDefault = 6;
    c.IdConceptoDoctoCONTPAQ = 9;
    c.UrlBascula = "http://bascula/";
    c.ParaVentaAgil = true;
    c.EditableTipoPago = false;
    c.AsociarModalidadPago = true;
    return c;
}

// The stored row of Caja(1, "Caja d'Ana", "Desconectado"): the name without its quote, every
// folio one past the service's.
const QString FilaCajaAna = "20|1|Caja dAna|4|Centro|A|11|1|-1|7|3|0|2|5|6|9|1|vendedor1|"
                            "http://bascula/|AC|21|F|31|FC|41|1|0|1";

clEmpresa EmpresaUno()
{
    clEmpresa e;
    e.IdEmpresa = 1;
    e.Nombre = "Abarrotes";
    // The apostrophe must reach the table intact, unlike the one in the register's name, which is
    // dropped when saved.
    e.RazonSocial = "Abarrotes O'Hara SA";
    e.Rfc = "AAA010101AAA";
    e.Telefono1 = "5550001";
    e.Ciudad = "Puebla";
    e.Estado = "Puebla";
    e.IdMoneda = 1;
    e.IdTipoLicencia = 2;
    e.NumeroDecimales = 3;
    e.FacturacionGlobal = true;
    e.ClaveRegimenFiscal = "601";
    return e;
}

clCajaFormaPago FormaPago(int idFormaPago, const char* nombre)
{
    clCajaFormaPago f;
    // Gives the link its own number, 101 for form 1 and 104 for form 4, so it cannot be confused
    // with the payment form.
    f.IdCajaFormaPago = 100 + idFormaPago;
    f.IdCaja = 1;
    f.IdFormaPago = idFormaPago;
    f.NombreCaja = "Caja d'Ana";
    f.FormaPago = nombre;
    f.ClaveSAT = "01";
    return f;
}

// Serves both permission types, which have these fields in common although they are separate
// classes of the service.
template <class T> T Permiso(int id, const char* nombre)
{
    T p;
    p.IdPermiso = id;
    p.Nombre = nombre;
    p.Descripcion = nombre;
    p.TienePermiso = 1;
    p.Visible = true;
    return p;
}

// Prepares a station with two users and a complete set of good answers. Tests change a single
// answer after this set-up, because a later one for the same operation replaces the earlier one.
class UsuarioNuevoTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        EstacionPrueba::SetUp();
        // Juan's row was just added; a later row of another user must not take his seller.
        bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia) VALUES ('juan', "
                    "'secreta', 'cuenta1'), ('pedro', 'x', 'cuenta1')");
        // Register 2 belongs to the "Web" system and must be left out; only "Desconectado"
        // registers are kept on this station.
        central.Responder("wsComercial.asmx", Cajas,
            std::vector<clCajaComercial> { Estado<clCajaComercial>(),
                Caja(1, "Caja d'Ana", "Desconectado"), Caja(2, "Caja Web", "Web") });
        central.Responder("wsComercial.asmx", Formas,
            std::vector<clCajaFormaPago> {
                Estado<clCajaFormaPago>(), FormaPago(1, "Efectivo"), FormaPago(4, "Tarjeta") });
        central.Responder("wsEmpresas.asmx", Empresa,
            std::vector<clEmpresa> { Estado<clEmpresa>(), EmpresaUno() });
        central.Responder("wsUsuarios.asmx", Acceso,
            std::vector<clPermiso> { Estado<clPermiso>(), Permiso<clPermiso>(3, "Ventas") });
        central.Responder("wsUsuarios.asmx", Operacion,
            std::vector<clPermisoOperacion> { Estado<clPermisoOperacion>(),
                Permiso<clPermisoOperacion>(10, "Cambiar Precio Producto") });
    }

    QStringList Vendedores() const
    {
        // A user without a seller shows nothing after the bar, as in "pedro|".
        return bd.Filas("SELECT Usuario, IdVendedorAsociado FROM IdsConfiguracion ORDER BY ID");
    }

    QStringList CajasGuardadas() const
    {
        // The columns follow the order of `FilaCajaAna`, so a change to one needs the same change
        // in the other. The row begins with 20, the seller's number, stored as IdInfoVendedor.
        return bd.Filas("SELECT IdInfoVendedor ,IdCaja, Caja, IdAlmacen, Almacen,SerieVenta, "
                        "FolioVenta, TipoCaja, UsaSerieFolio, IdUsuarioVendedor, IdRol, "
                        "PermisoCorte, IdTipoPagoDef, IdClienteDefault, PagoDefault, "
                        "IdConceptoDoctoCONTPAQ, IdEmpresa, Usuario, UrlBascula, "
                        "SerieVentaCredito, FolioVentaCredito, SerieFactura, FolioFactura, "
                        "SerieFacturaCredito, FolioFacturaCredito, ParaVentaAgil, "
                        "EditableTipoPago, AsociarModalidadPago FROM idsInformacionVendedor");
    }

    QStringList Permisos() const
    {
        // The letter tells access permissions (A) from operation permissions (O). UNION ALL keeps
        // repeated rows, so a permission saved twice would be seen; a plain UNION would hide it.
        return bd.Filas("SELECT 'A', IdUsuario, IdPermiso, Nombre FROM IdsPermisosAcceso UNION "
                        "ALL SELECT 'O', IdUsuario, IdPermiso, Nombre FROM IdsPermisosOperacion");
    }

    QStringList Sucursales() const
    {
        QStringList textos;
        const QComboBox* combo = ventana.tbitemConfPrincipal->cbAlmacenSucursal;
        for (int i = 0; i < combo->count(); ++i)
            textos.append(combo->itemText(i));
        return textos;
    }

    ContestadorMensajes mensajes;
};

TEST_F(UsuarioNuevoTest, GuardaSusCajasDesconectadoConFormasEmpresaYPermisos)
{
    LNUsuarios::AgregaInformacionUsuarioNuevo();

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(CajasGuardadas(), QStringList(FilaCajaAna));
    // The seller is linked to juan only, although pedro's row is the later one in the table.
    EXPECT_EQ(Vendedores(), QStringList({ "juan|20", "pedro|" }));
    EXPECT_EQ(Sucursales(), QStringList("Centro"));
    // The payment forms keep the quote in "Caja d'Ana", while the register's own row stores the
    // name without it.
    EXPECT_EQ(bd.Filas("SELECT IdCajaFormaPago, IdCaja, IdFormaPago, NombreCaja, FormaPago, Baja, "
                       "ClaveSAT FROM idsFormasPagoPorCaja"),
        QStringList({ "101|1|1|Caja d'Ana|Efectivo|0|01", "104|1|4|Caja d'Ana|Tarjeta|0|01" }));
    EXPECT_EQ(bd.Filas("SELECT IdEmpresa, RazonSocial, RFC, Telefono, Ciudad, Nombre, IdMoneda, "
                       "IdTipoLicencia, NumeroDecimales, FacturacionGlobal, ClaveRegimenFiscal "
                       "FROM IdsEmpresa"),
        QStringList("1|Abarrotes O'Hara SA|AAA010101AAA|5550001|Puebla|Abarrotes|1|2|3|-1|601"));
    EXPECT_EQ(Permisos(), QStringList({ "A|7|3|Ventas", "O|7|10|Cambiar Precio Producto" }));
    // Exactly one call for payment forms: the discarded Web register must not cause another.
    EXPECT_EQ(Operaciones(), QStringList({ Cajas, Formas, Empresa, Acceso, Operacion }));
    const std::vector<PeticionRecibida> peticiones = central.Peticiones();
    // Request 0 asked for the registers, so 1 is the payment forms and 2 the company. Their
    // parameters come from the register that was kept.
    EXPECT_EQ(peticiones[1].Parametro("IdCaja")->texto, "1");
    EXPECT_EQ(peticiones[2].Parametro("idEmpresa")->texto, "1");
    // The service receives the name with its capital, whereas the local row is stored as 'juan'.
    EXPECT_EQ(peticiones[2].Parametro("usuario")->texto, "Juan");
    // The label keeps the text of the last step, which confirms that the sequence reached the
    // operation permissions.
    EXPECT_EQ(ventana.lblMensajeSinc->text(), "Sincronizando Permisos Operación");
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(bd.LogExcepciones(), "");
}

// An answer to the register call that leaves the user without a usable register. `cajas` is not
// used when `fallaServicio` is set, as the call itself then fails.
struct CasoSinCaja : CasoTabla {
    std::vector<clCajaComercial> cajas;
    bool fallaServicio;
};

// "desconectado" in lower case does not count as "Desconectado". In the rejected case a valid
// register follows the -1 status and must still be ignored.
const CasoSinCaja casosSinCaja[] = {
    { { "SoloCajasDeOtrosSistemas" },
        { Estado<clCajaComercial>(), Caja(2, "Caja Web", "Web"), Caja(3, "Movil", "desconectado") },
        false },
    { { "SoloElEstado" }, { Estado<clCajaComercial>() }, false },
    { { "Rechazada" }, { Estado<clCajaComercial>(-1, "Sin cajas"), Caja(1, "C", "Desconectado") },
        false },
    { { "FallaDelServicio" }, {}, true },
};

// Adds the parameter to the existing fixture. WithParamInterface is used because TestWithParam
// would bring in a second ::testing::Test base.
class UsuarioSinCajaTest : public UsuarioNuevoTest,
                           public ::testing::WithParamInterface<CasoSinCaja> { };

TEST_P(UsuarioSinCajaTest, QuitaSuFilaSinGuardarNadaYFalla)
{
    if (GetParam().fallaServicio)
        central.Fallar("wsComercial.asmx", Cajas, Fallo::FalloSoap);
    else
        central.Responder("wsComercial.asmx", Cajas, GetParam().cajas);

    LNUsuarios::AgregaInformacionUsuarioNuevo();

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    // Only the row of the user being added is removed.
    EXPECT_EQ(Vendedores(), QStringList("pedro|"));
    EXPECT_EQ(CajasGuardadas(), QStringList());
    EXPECT_EQ(Permisos(), QStringList());
    // Without a register there is no company to ask about, so the sequence ends after the first
    // call.
    EXPECT_EQ(Operaciones(), QStringList(Cajas));
    // Stops the test here if there is no message, since back() on an empty list is undefined.
    ASSERT_FALSE(mensajes.Textos().isEmpty());
    EXPECT_EQ(mensajes.Textos().back(), "El usuario no cuenta con caja asignada");
    // A failed call shows its own error first and then the notice about the missing register; the
    // other cases show just the notice.
    EXPECT_EQ(mensajes.Textos().size(), GetParam().fallaServicio ? 2 : 1);
    EXPECT_EQ(bd.LogExcepciones().contains(" Excepción obtener usuario nuevo: "),
        GetParam().fallaServicio);
}

INSTANTIATE_TEST_SUITE_P(Casos, UsuarioSinCajaTest, ::testing::ValuesIn(casosSinCaja), NombreCaso);

TEST_F(UsuarioNuevoTest, EmpresaRechazadaFallaSinPermisosYQuitaSuFila)
{
    central.Responder("wsEmpresas.asmx", Empresa,
        std::vector<clEmpresa> { Estado<clEmpresa>(-1, "Empresa inactiva") });

    LNUsuarios::AgregaInformacionUsuarioNuevo();

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(mensajes.Textos(), QStringList("Empresa inactiva"));
    EXPECT_EQ(Vendedores(), QStringList("pedro|"));
    // The register saved before the rejection is not undone: only the user's configuration row is
    // taken away.
    EXPECT_EQ(CajasGuardadas(), QStringList(FilaCajaAna));
    EXPECT_EQ(Permisos(), QStringList());
    // A rejection by the service ends the sequence, so the permissions are not requested.
    EXPECT_EQ(Operaciones(), QStringList({ Cajas, Formas, Empresa }));
}

TEST_F(UsuarioNuevoTest, EmpresaQueNoSeDescargaSigueConLosPermisosYFallaSinSuFila)
{
    // Here the call fails, where the test above has an answer that says no. The download goes on
    // to the permissions, but still ends in error.
    central.Fallar("wsEmpresas.asmx", Empresa, Fallo::FalloSoap);

    LNUsuarios::AgregaInformacionUsuarioNuevo();

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].startsWith("Excepción: "))
        << mensajes.Textos()[0].toStdString();
    EXPECT_TRUE(bd.LogExcepciones().contains("Excepción agregar usuario nuevo: "));
    // The permissions were saved for user 7, yet the configuration row is removed because one step
    // failed.
    EXPECT_EQ(Vendedores(), QStringList("pedro|"));
    EXPECT_EQ(bd.Filas("SELECT IdEmpresa FROM IdsEmpresa"), QStringList());
    EXPECT_EQ(Permisos(), QStringList({ "A|7|3|Ventas", "O|7|10|Cambiar Precio Producto" }));
}

TEST_F(UsuarioNuevoTest, EmpresaGuardadaNoSeToca)
{
    // The local row differs from the service's in name and in decimals (2 against 3), so an
    // overwrite would be visible in either column.
    bd.Ejecutar("INSERT INTO IdsEmpresa (IdEmpresa, Nombre, NumeroDecimales) VALUES (1, 'Nombre "
                "anterior', 2)");

    LNUsuarios::AgregaInformacionUsuarioNuevo();

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(bd.Filas("SELECT IdEmpresa, Nombre, NumeroDecimales FROM IdsEmpresa"),
        QStringList("1|Nombre anterior|2"));
}

TEST_F(UsuarioNuevoTest, PermisosCortosFallanQuitanSuFilaYConservanLosAnteriores)
{
    bd.Ejecutar("INSERT INTO IdsPermisosAcceso (IdUsuario, IdPermiso, Nombre) VALUES (7, 1, "
                "'Anterior')");
    // The status is 0, but no permission follows it. That counts as a failure, and the status text
    // is what the user sees.
    central.Responder("wsUsuarios.asmx", Acceso,
        std::vector<clPermiso> { Estado<clPermiso>(0, "Sin permisos asignados") });

    LNUsuarios::AgregaInformacionUsuarioNuevo();

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(mensajes.Textos(), QStringList("Sin permisos asignados"));
    EXPECT_EQ(Vendedores(), QStringList("pedro|"));
    // The earlier permission survives, so the old rows may not be deleted until the answer is
    // known to hold new ones.
    EXPECT_EQ(Permisos(), QStringList("A|7|1|Anterior"));
    EXPECT_EQ(Operaciones(), QStringList({ Cajas, Formas, Empresa, Acceso }));
}

TEST_F(UsuarioNuevoTest, SegundoUsuarioDelVendedorSeVinculaSinRepetirCajas)
{
    LNUsuarios::AgregaInformacionUsuarioNuevo();
    bd.Ejecutar("INSERT INTO IdsConfiguracion (Usuario, Password, Licencia) VALUES ('luis', "
                "'otra', 'cuenta1')");
    // The second download takes its user from these credentials, so they must change before it
    // runs.
    EstablecerCredencialesServicio({ "cuenta1", "Luis", "otra" });

    LNUsuarios::AgregaInformacionUsuarioNuevo();

    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    // luis receives seller 20 as juan did, and pedro remains without one.
    EXPECT_EQ(Vendedores(), QStringList({ "juan|20", "pedro|", "luis|20" }));
    EXPECT_EQ(CajasGuardadas(), QStringList(FilaCajaAna));
    // Two payment forms and not four: running the download again for the same register adds no
    // copies.
    EXPECT_EQ(bd.Filas("SELECT COUNT(*) FROM idsFormasPagoPorCaja"), QStringList("2"));
    EXPECT_EQ(Permisos(), QStringList({ "A|7|3|Ventas", "O|7|10|Cambiar Precio Producto" }));
    // The branch list is not doubled either, although the page was filled by both downloads.
    EXPECT_EQ(Sucursales(), QStringList("Centro"));
}

}
