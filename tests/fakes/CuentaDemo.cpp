/*
 * Sets up a fake central service as a small demo shop with three users, their registers, a company
 * and its catalogues. Cargar is the entry point: it registers the log-in, security and register
 * operations built here, then calls the loaders for the other areas. Handlers run later, once per
 * request, so they capture what they need by value. List answers built here open with a status
 * row, and data rows follow only when the credentials hold. Cargar returns the kept sales, cuts
 * and invoices for tests to look at.
 */
#include "CuentaDemo.h"
#include "CuentaDemoDescargas.h"
#include "CuentaDemoEmpresa.h"
#include "CuentaDemoSincronizacion.h"
#include "CuentaDemoUtilerias.h"

#include "FakeCentral.h"
#include "ListaDemo.h"
#include "services/Respuesta.h"
#include "services/servicios.h"
#include "services/wsComercial.h"
#include "services/wsEmpresas.h"
#include "services/wsSeguridad.h"

#include <vector>

using namespace CuentaDemo;

namespace {

constexpr int IdEmpresa = 1;
constexpr int IdMoneda = 1;
constexpr int IdCaja = 1;
// Not 2, which is the id of the returns register from CajaDevoluciones.
constexpr int IdCajaVendedor = 3;
constexpr int IdUsuarioVendedor = 10;

// A missing parameter reads as empty text, the same as a blank one, so handlers can compare or
// convert without a null check.
QString Texto(const PeticionRecibida& p, const char* nombre)
{
    const ParametroRecibido* parametro = p.Parametro(QLatin1String(nombre));
    return parametro ? parametro->texto.trimmed() : QString();
}

// The user name ignores case and outer spaces; the password ignores outer spaces only. The name is
// lowered before the comparison, so the account constants must be written in lower case or they
// would never match. Name and password are checked as a pair: Usuario with Password2 is refused.
bool UsuarioValido(const QString& usuario, const QString& password)
{
    const QString nombre = usuario.trimmed().toLower();
    const QString clave = password.trimmed();
    return (nombre == Usuario && clave == Password) || (nombre == Usuario2 && clave == Password2)
        || (nombre == Usuario3 && clave == Password3);
}

// The first seller's sale register, and the base from which CajaVendedor starts, so a field
// changed here changes there too unless it is overridden.
wsComercial::clCajaComercial Caja(const QString& UrlBascula)
{
    wsComercial::clCajaComercial caja;
    caja.IdCaja = IdCaja;
    caja.IdAlmacen = 1;
    caja.Almacen = QStringLiteral("Sucursal Centro");
    caja.NombreCaja = QStringLiteral("Caja 1");
    caja.IdUsuarioVendedor = IdUsuarioVendedor;
    caja.UsuarioVendedor = Usuario;
    caja.IdEmpresa = IdEmpresa;
    caja.IdVendedor = 1;
    caja.Serie = QStringLiteral("A");
    caja.UsaSerieFolio = true;
    caja.TipoCaja = 1;
    caja.IdTipoPagoDefault = 2;
    caja.IdFormaPagoDefault = 1;
    caja.IdTipoSistema = 2;
    caja.TipoSistema = QStringLiteral("Desconectado");
    caja.SerieCredito = QStringLiteral("AC");
    caja.SerieFactura = QStringLiteral("F");
    caja.SerieFacturaCredito = QStringLiteral("FC");
    caja.UrlBascula = UrlBascula;
    caja.ParaVentaAgil = true;
    caja.IdClienteDefault = 1; // C001, the customer a new sale starts with
    return caja;
}

// The second seller's register, without a scale.
wsComercial::clCajaComercial CajaVendedor()
{
    // Whatever is not overridden below stays as in Caja 1: warehouse, company, default customer
    // and payment defaults. All four series differ from those of Caja 1, which keeps the documents
    // of the two registers apart.
    wsComercial::clCajaComercial caja = Caja(QString());
    caja.IdCaja = IdCajaVendedor;
    caja.NombreCaja = QStringLiteral("Caja 2");
    caja.IdUsuarioVendedor = 11;
    caja.UsuarioVendedor = Usuario3;
    caja.IdVendedor = 3;
    caja.Serie = QStringLiteral("B");
    caja.SerieCredito = QStringLiteral("BC");
    caja.SerieFactura = QStringLiteral("FB");
    caja.SerieFacturaCredito = QStringLiteral("FBC");
    return caja;
}

// Registers by the asking user: the first seller's sale and returns registers, or the second
// seller's own.
void Cajas(FakeCentral& central, const QString& operacion, const QString& UrlBascula)
{
    // The operation name is captured by value because this function is called for two operations
    // and the answer must carry the name of the one asked.
    central.Manejar(
        "wsComercial.asmx", operacion, [operacion, UrlBascula](const PeticionRecibida& p) {
            const bool valida = CredencialesValidas(p);
            wsComercial::clCajaComercial estado;
            // The status row goes first in both outcomes; refused credentials get this row alone.
            estado.IdRespuesta = valida ? 0 : 1;
            estado.MensajeRespuesta = valida ? Exito : Rechazo;
            std::vector<wsComercial::clCajaComercial> lista { estado };
            // The second seller is tested first, as the branch below would otherwise give him the
            // first seller's registers. For him the list is status and Caja 2; for the other two
            // users it is status, Caja 1 and the returns register.
            if (valida && DelSegundoVendedor(p))
                lista.push_back(CajaVendedor());
            else if (valida)
                lista.insert(lista.end(), { Caja(UrlBascula), CajaDevoluciones() });
            return RespuestaFake::Con(operacion, lista);
        });
}

wsEmpresas::clEmpresa Empresa()
{
    wsEmpresas::clEmpresa empresa;
    empresa.IdEmpresa = IdEmpresa;
    empresa.Nombre = NombreCuenta;
    empresa.RazonSocial = QStringLiteral("Tienda Demo Tovanel S.A. de C.V.");
    empresa.Rfc = QStringLiteral("TDT010101AA1");
    empresa.Calle = QStringLiteral("Av. Juárez");
    empresa.NoExt = QStringLiteral("100");
    empresa.Colonia = QStringLiteral("Centro");
    empresa.Municipio = QStringLiteral("Monterrey");
    empresa.Ciudad = QStringLiteral("Monterrey");
    empresa.Estado = QStringLiteral("Nuevo León");
    empresa.CP = QStringLiteral("64000");
    empresa.Telefono1 = QStringLiteral("8180000000");
    empresa.CorreoContacto = QStringLiteral("contacto@tovanel.mx");
    empresa.RegimenFiscal = QStringLiteral("General de Ley Personas Morales");
    empresa.ClaveRegimenFiscal = QStringLiteral("601");
    // Type 2: a credit sale asks the office for the customer's credit days.
    empresa.IdTipoLicencia = 2;
    empresa.IdMoneda = IdMoneda;
    empresa.NumeroDecimales = 2;
    empresa.FacturacionGlobal = true;
    return empresa;
}

// The first step of a log-in: the caller knows only user and password, and learns the account key
// from the answer. That key is what CredencialesValidas then expects as "licencia". The password
// parameter is called "password" here but "clave" in the later calls.
void Identidad(FakeCentral& central)
{
    const QString operacion = QStringLiteral("validaUsuarioRetLicencias");
    central.Manejar("Servicios.asmx", operacion, [operacion](const PeticionRecibida& p) {
        servicios::Resultado resultado;
        // Says that the request itself was handled, so it is Correcto for a refused user as well;
        // the verdict is in Exito.
        resultado.Info = servicios::InfoEntidad { servicios::EstadoEntidad::Correcto, QString() };
        resultado.Exito = UsuarioValido(Texto(p, "usuario"), Texto(p, "password"));
        if (resultado.Exito)
            resultado.Aplicaciones = { servicios::App { Licencia, NombreCuenta } };
        else
            resultado.Mensaje = Rechazo;
        return RespuestaFake::Con(operacion, resultado);
    });
}

void Seguridad(FakeCentral& central)
{
    const QString credenciales = QStringLiteral("ValidaCredencialesUsuario");
    central.Manejar("wsSeguridad.asmx", credenciales, [credenciales](const PeticionRecibida& p) {
        // The verdict is given twice, as status 0 or 1 and as the text "True" or "False", and both
        // must agree.
        const respuesta r = CredencialesValidas(p)
            ? respuesta { 0, Exito, QStringLiteral("True") }
            : respuesta { 1, Rechazo, QStringLiteral("False") };
        return RespuestaFake::Con(credenciales, r);
    });
    // No update: the reason goes where the program's log line reads it.
    const QString actualizacion = QStringLiteral("ConsultarActualizacionDesconectado");
    central.Manejar("wsSeguridad.asmx", actualizacion, [actualizacion](const PeticionRecibida& p) {
        // Echoes the version that the caller sent; without that parameter the text has a gap in
        // its place. Credentials are not looked at for this operation.
        const QString razon = QStringLiteral("Sin actualización: la versión %1 es la más reciente.")
                                  .arg(Texto(p, "Version"));
        return RespuestaFake::Con(
            actualizacion, wsSeguridad::EActualizaDesconectado { false, razon, false });
    });
}

}

// Looks at the user name only, not at the password or the licence, so callers check
// CredencialesValidas first, as Cajas does.
bool CuentaDemo::DelSegundoVendedor(const PeticionRecibida& p)
{
    return Texto(p, "usuario").toLower() == Usuario3;
}

// All three must fit: licence, user and password. The licence ignores case, so "DEMO" passes as
// "demo"; a missing parameter reads as empty and is refused.
bool CuentaDemo::CredencialesValidas(const PeticionRecibida& p)
{
    return Texto(p, "licencia").toLower() == Licencia
        && UsuarioValido(Texto(p, "usuario"), Texto(p, "clave"));
}

// Everything is registered before returning, so requests should start only afterwards. Nothing is
// shared between two calls through this function: each one builds its own TCentralDemo.
CuentaDemo::TCentralDemo CuentaDemo::Cargar(FakeCentral& central, const QString& UrlBascula)
{
    Identidad(central);
    Seguridad(central);
    Cajas(central, QStringLiteral("ObtenerCajasPorIdTipoSistema"), UrlBascula);
    // The same answer under a second name: the search by seller and the search by system type give
    // the same registers.
    Cajas(central, QStringLiteral("ObtenerCajasPorIdUsuarioVendedor"), UrlBascula);
    // Payment forms by sale register: the returns register takes none.
    central.Manejar("wsComercial.asmx", "ObtenerFormasPagoPorCaja", [](const PeticionRecibida& p) {
        const bool valida = CredencialesValidas(p);
        wsComercial::clCajaFormaPago estado;
        estado.IdRespuesta = valida ? 0 : 1;
        estado.MensajeRespuesta = valida ? Exito : Rechazo;
        std::vector<wsComercial::clCajaFormaPago> lista { estado };
        // Text that is not a number converts to 0, which is no register's id.
        const int caja = Texto(p, "IdCaja").toInt();
        // Any other register id with good credentials still gets status 0, but with no forms after
        // it.
        if (valida && (caja == IdCaja || caja == IdCajaVendedor))
            for (const wsComercial::clCajaFormaPago& forma : FormasPagoCaja(
                     caja, caja == IdCaja ? QStringLiteral("Caja 1") : QStringLiteral("Caja 2")))
                lista.push_back(forma);
        return RespuestaFake::Con(QStringLiteral("ObtenerFormasPagoPorCaja"), lista);
    });
    Lista(central, "wsEmpresas.asmx", "ObtenerEmpresa", std::vector { Empresa() });
    // The check is passed in as a function, so these handlers refuse the same credentials as the
    // ones above.
    CargarEmpresaMonedas(central, CredencialesValidas);
    CargarPermisos(central);
    CargarVentas(central);
    CargarFormasPago(central);
    TCentralDemo demo;
    // Has to come before CargarFacturacion, which takes this pointer to mark stamped sales as
    // invoiced; in the reverse order it would receive a null one.
    demo.Ventas = CargarVentasEnvio(central);
    CargarDescargas(central);
    CargarMaestros(central);
    CargarClientes(central);
    CargarProductos(central);
    CargarPromociones(central);
    CargarUtilerias(central);
    CargarSincronizacion(central);
    CargarDevoluciones(central);
    demo.Cortes = CargarCaja(central);
    CargarBascula(central);
    CargarCapas(central);
    demo.Facturas = CargarFacturacion(central, demo.Ventas);
    CargarResumen(central);
    return demo;
}
