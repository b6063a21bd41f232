/*
 * Tests the download of access and operation permissions from a simulated web service into two
 * local tables, and the sales access check that reads one of them. Responder programs both
 * replies, the code under test runs either through the login path in LNConfiguracion or the
 * synchronisation path in LNPermisos, and Filas reads the tables back as text to compare with the
 * expected lists. Each test also looks at the side effects that tell outcomes apart: requests
 * made, messages shown, the log and the download error flag.
 */
#include "core/login/CDPermisos.h"
#include "core/login/LNPermisos.h"

#include "core/ControladorGrabador.h"
#include "core/EstacionPrueba.h"
#include "core/login/LNConfiguracion.h"
#include "platform/soap/ErroresSoap.h"
#include "platform/ui/Mensajes.h"
#include "services/wsUsuarios.h"

#include "core/downloads/EstadoSincronizacion.h"
#include "support/Casos.h"
#include "support/ConexionPrueba.h"
#include "support/ImpresionQt.h"

#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace wsUsuarios;

namespace {

const QString Acceso = "ObtenerPermisosDeAccesoApp";
const QString Operacion = "ObtenerPermisosOperacionApp";

// One template fills both clPermiso and clPermisoOperacion, since the two types share these field
// names.
template <class T>
T Permiso(int id, const char* nombre, const char* descripcion, int base, const char* referencia,
    int tiene, int orden, bool visible)
{
    T p;
    p.IdPermiso = id;
    p.Nombre = nombre;
    p.Descripcion = descripcion;
    p.IdPermisoBase = base;
    p.Referencia = referencia;
    p.TienePermiso = tiene;
    p.Orden = orden;
    p.Visible = visible;
    return p;
}

// Builds the element that heads a reply: it carries only the result id and message, where 0 means
// success and the tests use -1 for a rejection.
template <class T> T Estado(int id = 0, const char* mensaje = "Exito")
{
    T estado;
    estado.IdRespuesta = id;
    estado.MensajeRespuesta = mensaje;
    return estado;
}

enum class Respuesta { Correcta, SoloEstado, Rechazada, Vacia };

// Builds the reply for one list, status element first. filas must not be empty for Rechazada,
// which reads its first row.
template <class T> std::vector<T> Lista(Respuesta r, const std::vector<T>& filas)
{
    switch (r) {
    case Respuesta::Correcta: {
        std::vector<T> lista { Estado<T>() };
        lista.insert(lista.end(), filas.begin(), filas.end());
        return lista;
    }
    case Respuesta::SoloEstado:
        return { Estado<T>() };
    case Respuesta::Rechazada:
        // A rejected reply still carries a real row, so a test can tell that the status decides
        // and not merely the absence of data.
        return { Estado<T>(-1, "Licencia vencida"), filas.front() };
    case Respuesta::Vacia:
        return {};
    }
    // Not reached for the four named values; it gives the function a result on every path.
    return {};
}

// The apostrophes would break an INSERT built by plain concatenation, so these rows also test how
// values reach the database.
const std::vector<clPermiso> FilasAcceso {
    Permiso<clPermiso>(3, "Ventas", "Nueva Venta", 0, "tbitemMainPos", 1, 1, true),
    // Never stored: no permission id.
    Permiso<clPermiso>(0, "Sin id", "", 0, "", 1, 1, true),
    Permiso<clPermiso>(4, "Cliente's", "Alta d'cliente", 3, "ref'x", 0, 2, false),
};

const std::vector<clPermisoOperacion> FilasOperacion {
    Permiso<clPermisoOperacion>(
        10, "Cambiar Precio Producto", "Cambiar Precio Producto", 0, "edtPrecioManual", 2, 1, true),
};

// Expected text of the stored rows, in the column order of Filas and starting with user 7. Visible
// is stored as -1 for true and 0 for false, and the row with id 0 is absent.
const QStringList AccesoNuevo { "7|3|Ventas|Nueva Venta|0|tbitemMainPos|1|1|-1",
    "7|4|Cliente's|Alta d'cliente|3|ref'x|0|2|0" };
const QStringList OperacionNueva {
    "7|10|Cambiar Precio Producto|Cambiar Precio Producto|0|edtPrecioManual|2|1|-1"
};
// Belongs to user 8, so it must survive each download made for user 7.
const QString FilaOtroUsuario = "8|1|Otro usuario|Otro|0||1|1|-1";
const QStringList AccesoViejo { "7|1|Viejo|Viejo|0||1|1|-1", FilaOtroUsuario };
const QStringList OperacionVieja { "7|5|Vieja|Vieja|0||1|1|0" };

class PermisosTest : public EstacionPrueba {
protected:
    void SetUp() override
    {
        // The base must be set up first, because the following lines already use the station and
        // its database.
        EstacionPrueba::SetUp();
        JuanConVendedor();
        bd.Ejecutar("INSERT INTO IdsPermisosAcceso (IdUsuario, IdPermiso, Nombre, Descripcion, "
                    "IdPermisoBase, Referencia, TienePermiso, Orden, Visible) VALUES (7, 1, "
                    "'Viejo', 'Viejo', 0, '', 1, 1, -1), (8, 1, 'Otro usuario', 'Otro', 0, '', "
                    "1, 1, -1)");
        bd.Ejecutar("INSERT INTO IdsPermisosOperacion (IdUsuario, IdPermiso, Nombre, "
                    "Descripcion, IdPermisoBase, Referencia, TienePermiso, Orden, Visible) VALUES "
                    "(7, 5, 'Vieja', 'Vieja', 0, '', 1, 1, 0)");
    }

    void Responder(Respuesta acceso, Respuesta operacion)
    {
        central.Responder("wsUsuarios.asmx", Acceso, Lista(acceso, FilasAcceso));
        central.Responder("wsUsuarios.asmx", Operacion, Lista(operacion, FilasOperacion));
    }

    QStringList Filas(const char* tabla) const
    {
        // Sorting by user and permission makes the comparison independent of insertion order.
        return bd.Filas(QString("SELECT IdUsuario, IdPermiso, Nombre, Descripcion, IdPermisoBase, "
                                "Referencia, TienePermiso, Orden, Visible FROM %1 ORDER BY "
                                "IdUsuario, IdPermiso")
                            .arg(tabla));
    }

    ContestadorMensajes mensajes;
};

TEST_F(PermisosTest, DescargaAlEntrarReemplazaSoloLasFilasDelVendedor)
{
    Responder(Respuesta::Correcta, Respuesta::Correcta);

    LNConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb();

    EXPECT_EQ(Filas("IdsPermisosAcceso"), AccesoNuevo + QStringList(FilaOtroUsuario));
    // The old row with id 5 is gone: a good reply replaces the user's rows and does not merge with
    // them.
    EXPECT_EQ(Filas("IdsPermisosOperacion"), OperacionNueva);
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(Operaciones(), QStringList({ Acceso, Operacion }));
    const PeticionRecibida p = central.Peticiones().front();
    EXPECT_EQ(p.Nombres(), QStringList({ "licencia", "usuario", "clave" }));
    EXPECT_EQ(p.Parametro("usuario")->texto, "Juan");
    EXPECT_EQ(ventana.lblMensajeSinc->text(), "Sincronizando Permisos Operacion");
    // The bar ends at 1 of 1, matching the single row in FilasOperacion, the last list downloaded.
    EXPECT_EQ(ventana.ProgressBar1->maximum(), 1);
    EXPECT_EQ(ventana.ProgressBar1->value(), 1);
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_EQ(bd.LogExcepciones(), "");
}

// One unusable reply and its reach: whether the access rows were still replaced, and whether the
// operation list was requested at all.
struct CasoInutilizable : CasoTabla {
    Respuesta acceso;
    Respuesta operacion;
    bool accesoReemplazado;
    bool pideOperacion;
};

// An unusable access list stops the run before the second request. When only the operation list is
// unusable, the access rows have already been replaced and stay so.
const CasoInutilizable casosInutilizables[] = {
    { { "AccesoSoloEstado" }, Respuesta::SoloEstado, Respuesta::Correcta, false, false },
    { { "AccesoRechazado" }, Respuesta::Rechazada, Respuesta::Correcta, false, false },
    { { "AccesoVacio" }, Respuesta::Vacia, Respuesta::Correcta, false, false },
    { { "OperacionRechazada" }, Respuesta::Correcta, Respuesta::Rechazada, true, true },
    { { "OperacionSoloEstado" }, Respuesta::Correcta, Respuesta::SoloEstado, true, true },
};

class PermisosInutilizablesTest : public PermisosTest,
                                  public ::testing::WithParamInterface<CasoInutilizable> { };

TEST_P(PermisosInutilizablesTest, ConservaLasFilasGuardadasYMarcaElFallo)
{
    Responder(GetParam().acceso, GetParam().operacion);

    LNConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb();

    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_EQ(Filas("IdsPermisosAcceso"),
        GetParam().accesoReemplazado ? AccesoNuevo + QStringList(FilaOtroUsuario) : AccesoViejo);
    // The old operation rows remain in all the cases, whichever of the two replies was unusable.
    EXPECT_EQ(Filas("IdsPermisosOperacion"), OperacionVieja);
    EXPECT_EQ(Operaciones(),
        GetParam().pideOperacion ? QStringList({ Acceso, Operacion }) : QStringList(Acceso));
    // The login path keeps a rejection silent and only sets the error flag.
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PermisosInutilizablesTest, ::testing::ValuesIn(casosInutilizables), NombreCaso);

TEST_F(PermisosTest, RechazoSeMuestraCuandoSePide)
{
    Responder(Respuesta::Rechazada, Respuesta::Correcta);
    // The same rejection as in the table above, but MostrarRechazo brings the service's message to
    // the user. The stored rows are still kept.
    EXPECT_FALSE(CDPermisos::DescargarPermisos(
        CDPermisos::TTipoPermisos::Acceso, 7, { .MostrarRechazo = true }));
    EXPECT_EQ(mensajes.Textos(), QStringList("Licencia vencida"));
    EXPECT_EQ(Filas("IdsPermisosAcceso"), AccesoViejo);
}

TEST_F(PermisosTest, SinUsuarioVendedorNoPideNiTocaNada)
{
    // The statements run one after another on the same database, so each case builds on the
    // changes of the one before; a new case must hold under those changes too.
    const struct {
        const char* nombre;
        const char* sql;
    } casos[] = {
        { "CajaDeOtroVendedor", "UPDATE idsInformacionVendedor SET IdInfoVendedor = 21" },
        { "FilaSinVendedor", "UPDATE IdsConfiguracion SET IdVendedorAsociado = NULL" },
        { "SinFilaDeConfiguracion", "DELETE FROM IdsConfiguracion" },
    };
    // Good replies are ready, so an empty request list below means nothing was asked for, not that
    // a request failed.
    Responder(Respuesta::Correcta, Respuesta::Correcta);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        bd.Ejecutar(caso.sql);
        EXPECT_EQ(CDPermisos::ObtenerIdUsuarioVendedor(), std::nullopt);
        LNConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb();
        LNPermisos::InsertarDatosPermisos();
        EXPECT_EQ(Operaciones(), QStringList());
        EXPECT_EQ(Filas("IdsPermisosAcceso"), AccesoViejo);
        // Having no seller user counts as nothing to do, not as a failed download.
        EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
    }
}

TEST_F(PermisosTest, SincronizacionDescargaUnaVezPorUsuarioVendedorConContador)
{
    // User 7 now appears in more than one row and user 9 is new, so the id list must drop the
    // repeat and give 7 and 9.
    bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdInfoVendedor, IdCaja, Caja, "
                "IdUsuarioVendedor) VALUES (20, 2, 'Caja 2', '7'), (20, 3, 'Caja 3', '9')");
    EXPECT_EQ(CDPermisos::ObtenerIdsUsuarioVendedor(), QList<int>({ 7, 9 }));
    Responder(Respuesta::Correcta, Respuesta::Correcta);

    LNPermisos::InsertarDatosPermisos();

    // Two users times two lists makes four requests, with both lists fetched for one user before
    // the next.
    EXPECT_EQ(Operaciones(), QStringList({ Acceso, Operacion, Acceso, Operacion }));
    QStringList acceso9 = AccesoNuevo;
    // The anchor limits the change to the leading user id; a 7 elsewhere in a row would stay.
    acceso9.replaceInStrings(QRegularExpression("^7"), "9");
    EXPECT_EQ(Filas("IdsPermisosAcceso"), AccesoNuevo + QStringList(FilaOtroUsuario) + acceso9);
    EXPECT_EQ(ventana.lblMensajeSinc->text(), "Sincronizando Permisos Operación");
    EXPECT_EQ(ventana.lblContadorActualizacion->text(), "Sincronizando 1/1 Permisos Operación");
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(PermisosTest, FallaDelServicioSeRegistraEnLaSincronizacionYSubeEnElLogin)
{
    // The two callers treat the same fault differently: the synchronisation catches it, logs it
    // and sets the error flag, while the login path lets EFalloSoap reach its caller.
    central.Fallar("wsUsuarios.asmx", Acceso, Fallo::FalloSoap);

    LNPermisos::InsertarDatosPermisos();
    EXPECT_TRUE(EstadoSincronizacion().ErrorDescarga());
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al insertar datos permisos LNPermisos.InsertarDatosPermisos: "));
    EXPECT_TRUE(bd.LogExcepciones().contains("falla programada"));

    EXPECT_THROW(LNConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb(), soap::EFalloSoap);
    EXPECT_EQ(Filas("IdsPermisosAcceso"), AccesoViejo);
}

TEST_F(PermisosTest, FilaQueNoSeInsertaSeMuestraYLasDemasSeGuardan)
{
    // The trigger refuses just the row named Ventas, which makes one insert fail in the middle of
    // an otherwise good download.
    bd.Ejecutar("CREATE TRIGGER rechazo BEFORE INSERT ON IdsPermisosAcceso WHEN NEW.Nombre = "
                "'Ventas' BEGIN SELECT RAISE(ABORT, 'fila rechazada'); END");
    Responder(Respuesta::Correcta, Respuesta::Correcta);

    LNConfiguracion::ObtenerPermisosAccessoYOperacionEnWeb();

    // The delete and the other insert still take effect: the old row 1 is gone, row 4 is stored
    // and only row 3 is lost.
    EXPECT_EQ(Filas("IdsPermisosAcceso"), QStringList({ AccesoNuevo[1], FilaOtroUsuario }));
    EXPECT_EQ(Filas("IdsPermisosOperacion"), OperacionNueva);
    ASSERT_EQ(mensajes.Textos().size(), 1);
    EXPECT_TRUE(mensajes.Textos()[0].startsWith("Insert into IdsPermisosAcceso(IdUsuario"));
    EXPECT_TRUE(mensajes.Textos()[0].contains("Ventas"));
    EXPECT_TRUE(bd.LogExcepciones().contains("Error al insertar IdsPermisosAcceso: "));
    EXPECT_TRUE(bd.LogExcepciones().contains("fila rechazada"));
    // A refused row is shown and logged, but does not mark the download as failed.
    EXPECT_FALSE(EstadoSincronizacion().ErrorDescarga());
}

TEST_F(PermisosTest, SQLServerDejaLaClaveLocalAlMotorSinIdentityInsert)
{
    Responder(Respuesta::Correcta, Respuesta::Correcta);
    TGrabacion grabacion;
    // The engine is chosen before the connection opens, and set back to 1 once the download has
    // run. The recording connection notes each call in grabacion.
    CargarMotorPrueba(2);
    DatosBrivalaVR().Abrir(AbridorGrabador(grabacion));

    CDPermisos::DescargarPermisos(CDPermisos::TTipoPermisos::Operacion, 7, {});
    CargarMotorPrueba(1);

    // The exact sequence matters: the look-up runs before the transaction, and the delete and
    // insert lie inside it, so other readers need not see the user without permissions. Values
    // travel as bound parameters, and no IDENTITY_INSERT statement appears.
    EXPECT_THAT(grabacion.Registro,
        ::testing::ElementsAre(
            "Ejecutar SELECT IdPermiso FROM IdsPermisosOperacion WHERE IdUsuario = ? [7]",
            "Iniciar 1", "Ejecutar Delete from IdsPermisosOperacion WHERE IdUsuario = ? [7]",
            "Ejecutar Insert into IdsPermisosOperacion(IdUsuario, IdPermiso, Nombre, "
            "Descripcion, IdPermisoBase, Referencia, TienePermiso, Orden, Visible) Values (?, ?, "
            "?, ?, ?, ?, ?, ?, ?) [7, 10, Cambiar Precio Producto, Cambiar Precio Producto, 0, "
            "edtPrecioManual, 2, 1, -1]",
            "Confirmar 1"));
}

struct CasoAccesoVentas : CasoTabla {
    const char* permisos; // rows of IdsPermisosAcceso: IdUsuario, Descripcion, TienePermiso
    bool conVendedor;
    bool esperado;
};

// Without a seller the sale is allowed whatever the rows say. With one, a row described as Nueva
// Venta or Venta Ágil is enough, and the first is accepted even when TienePermiso is 0. A row of
// user 8 does not help user 7.
const CasoAccesoVentas casosAccesoVentas[] = {
    { { "SinVendedorPuedeVender" }, "(7, 'Alta', 1)", false, true },
    { { "NuevaVentaAunSinPermiso" }, "(7, 'Nueva Venta', 0)", true, true },
    { { "VentaAgil" }, "(7, 'Venta Ágil', 1)", true, true },
    { { "SoloOtrosPermisos" }, "(7, 'Alta', 1), (8, 'Nueva Venta', 1)", true, false },
    { { "SinPermisos" }, nullptr, true, false },
};

class AccesoVentasTest : public EstacionPrueba,
                         public ::testing::WithParamInterface<CasoAccesoVentas> { };

TEST_P(AccesoVentasTest, BuscaNuevaVentaOVentaAgilDelUsuarioVendedor)
{
    if (GetParam().conVendedor)
        JuanConVendedor();
    // A null list leaves the table empty; an INSERT without values would not be valid SQL.
    if (GetParam().permisos)
        bd.Ejecutar(QString("INSERT INTO IdsPermisosAcceso (IdUsuario, Descripcion, "
                            "TienePermiso) VALUES %1")
                        .arg(GetParam().permisos));
    ContestadorMensajes mensajes;

    EXPECT_EQ(LNPermisos::ValidarPermisoAccesoVentas(), GetParam().esperado);
    // The message goes with the refusal: it appears once when access is denied and not at all when
    // it is granted.
    EXPECT_EQ(mensajes.Textos(),
        GetParam().esperado
            ? QStringList()
            : QStringList("El usuario no cuenta con permisos de venta. Favor de ponerse en "
                          "contacto con su administrador del sistema."));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, AccesoVentasTest, ::testing::ValuesIn(casosAccesoVentas), NombreCaso);

TEST_F(EstacionPrueba, AccesoVentasConErrorDeBaseDeDatosSeRegistraYNiega)
{
    // A database error also denies access, but it goes to the log only, without the message that
    // an ordinary refusal shows.
    DatosBrivalaVR().Cerrar();
    ContestadorMensajes mensajes;
    EXPECT_FALSE(LNPermisos::ValidarPermisoAccesoVentas());
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al validar permiso acceso ventas LNPermisos.ValidarPermisoAccesoVentas: "));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

}
