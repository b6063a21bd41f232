/*
 * Brings the settings page's register combos and payment-form list in line with the local tables
 * after a quick synchronisation. Choices are read from the page on the main thread, compared with
 * the seller's rows on the calling thread, and the results are shown on the main thread again. The
 * seller id is read once and used for both register types, so the two combos are judged against
 * the same seller.
 */
#include "core/settings/FinSincRapida.h"

#include "core/database/BaseDatosLocal.h"
#include "core/login/UsuarioNormalizado.h"
#include "core/registers/CDCajas.h"
#include "core/settings/GanchosConfiguracion.h"
#include "platform/db/Consulta.h"
#include "platform/ui/HiloPrincipal.h"

namespace {

int VendedorDelUsuario()
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT IdVendedorAsociado FROM IdsConfiguracion WHERE Usuario = :Usuario");
    consulta.ParamByName("Usuario").SetAsString(UsuarioActual());
    consulta.Open();
    return consulta.FieldByName("IdVendedorAsociado").AsInteger();
}

// Name, type and seller must match together: a register of the same name that belongs to another
// seller, or is of the other type, does not count as kept.
bool SigueLaCaja(const QString& caja, int tipo, int vendedor)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT Caja FROM idsInformacionVendedor WHERE Caja = :Caja AND TipoCaja = :Tipo AND "
        "IdInfoVendedor = :Vendedor");
    consulta.ParamByName("Caja").SetAsString(caja);
    consulta.ParamByName("Tipo").SetAsInteger(tipo);
    consulta.ParamByName("Vendedor").SetAsInteger(vendedor);
    consulta.Open();
    return !consulta.IsEmpty();
}

ACaja CajasDelAlmacen(const QString& almacen, int tipo, int vendedor)
{
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT * FROM idsInformacionVendedor WHERE Almacen = :Almacen AND TipoCaja = :Tipo AND "
        "IdInfoVendedor = :Vendedor");
    consulta.ParamByName("Almacen").SetAsString(almacen);
    consulta.ParamByName("Tipo").SetAsInteger(tipo);
    consulta.ParamByName("Vendedor").SetAsInteger(vendedor);
    consulta.Open();
    ACaja cajas;
    for (; !consulta.Eof(); consulta.Next())
        cajas.push_back(CDCajas::LeerCaja(consulta));
    return cajas;
}

// The register combo of that type after the synchronisation.
void Actualizar(int tipo, const QString& almacen, int vendedor)
{
    QString elegida;
    EjecutarEnHiloPrincipal([&] { elegida = GanchosConfiguracion().CajaElegida(tipo); });
    // A choice that still exists keeps the combo untouched, including its series and folio.
    if (!elegida.isEmpty() && SigueLaCaja(elegida, tipo, vendedor))
        return;
    const ACaja cajas = CajasDelAlmacen(almacen, tipo, vendedor);
    // The last argument clears series and folio only when a choice was lost: with "A" chosen but
    // gone it is true, with nothing chosen it is false and the combo is just refilled.
    EjecutarEnHiloPrincipal(
        [&] { GanchosConfiguracion().MostrarCajas(tipo, cajas, !elegida.isEmpty()); });
}

}

namespace CDInformacionVendedor {

QStringList FormasPagoDeCaja(const QString& NombreCaja)
{
    TConsulta formas(DatosBrivalaVR(),
        "SELECT FormaPago FROM idsFormasPagoPorCaja Where NombreCaja = :PNombreCaja");
    formas.ParamByName("PNombreCaja").SetAsString(NombreCaja);
    formas.Open();
    QStringList nombres;
    for (; !formas.Eof(); formas.Next())
        nombres.append(formas.FieldByName("FormaPago").AsString());
    return nombres;
}

void FinalizarSincRapida()
{
    const int vendedor = VendedorDelUsuario();
    QString almacen;
    EjecutarEnHiloPrincipal([&] { almacen = GanchosConfiguracion().SucursalElegida(); });
    // Without a chosen warehouse both combos stay as they are, but the payment forms below are
    // still refreshed.
    if (!almacen.isEmpty()) {
        Actualizar(1, almacen, vendedor);
        Actualizar(2, almacen, vendedor);
    }
    QString caja;
    // Read again after the updates, because a sale register dropped above is no longer chosen and
    // its forms must not be loaded.
    EjecutarEnHiloPrincipal([&] { caja = GanchosConfiguracion().CajaElegida(1); });
    if (caja.isEmpty())
        return;
    const QStringList formas = FormasPagoDeCaja(caja);
    EjecutarEnHiloPrincipal([&] { GanchosConfiguracion().MostrarFormasPago(formas); });
}

}
