/*
 * Counts the local records of a catalogue given by name. A constant table links each name to the
 * tail of a COUNT query and says whether it is filtered by company. ObtenerConteoRegistrosTabla
 * takes the companies from the session's registers and passes them to
 * ObtenerConteoRegistrosTablaEn, which finds the entry and adds up the counts.
 */
#include "sync/CDConfiguracionesConteo.h"

#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/LNEmpresas.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Texto.h"

#include <QLocale>

#include <array>

namespace {

struct TConteoCatalogo {
    const char* Nombre;
    const char* Origen; // what follows "SELECT COUNT(*) as Conteo FROM "
    // Must be true exactly when Origen contains :PIdEmpresa, because Contar binds the parameter
    // only then.
    bool PorEmpresa;
};

// Names are written in lower case because the lookup lowers the requested name before comparing.
// The array size has to change together with the number of entries.
const std::array<TConteoCatalogo, 16> Conteos { {
    { "almacenes", "IdsAlmacenes", false },
    { "categoriasclientes", "idsCategoriaClientes", false },
    { "categoriasprecios", "idsCategoriaPrecios", false },
    { "clientes", "IdsClientes where IdEmpresa = :PIdEmpresa", true },
    { "configuracionesempresa", "Configuraciones", false },
    { "configuracionestickets", "IdsConfiguracionTicket where IdEmpresa = :PIdEmpresa", true },
    { "estatusclientes", "idsEstatusClientes", false },
    { "estatusdevoluciones", "IdsEstatusDevolucion", false },
    { "estatuspedidos", "idsEstatusPedido", false },
    { "formaspago", "IdsFormasPago", false },
    { "metodospago", "idsMetodosPago", false },
    { "paises", "idsPaises", false },
    { "productos", "IdsArticulos where IdEmpresa = :PIdEmpresa", true },
    { "productosimpuestos",
        "idsProductosImpuestos where IDProducto in(Select CIDPRoducto from IdsArticulos where "
        "IdEmpresa = :PIdEmpresa)",
        true },
    { "razonesdevoluciones", "IdsRazonDevoluciones", false },
    { "zonas", "idsZonas", false },
} };

int Contar(const TConteoCatalogo& conteo, int empresa)
{
    // Origen is joined to the SQL as text, so it must come from the constant table; the company id
    // travels as a parameter.
    TConsulta consulta(
        DatosBrivalaVR(), QStringLiteral("SELECT COUNT(*) as Conteo FROM ") + conteo.Origen);
    if (conteo.PorEmpresa)
        consulta.ParamByName("PIdEmpresa").SetAsInteger(empresa);
    consulta.Open();
    return consulta.FieldByName("Conteo").AsInteger();
}

// The companies of the user's registers.
std::vector<int> EmpresasDeLasCajas()
{
    std::vector<int> empresas;
    for (const TEmpresa& empresa :
        LNEmpresas::ObtenerIdEmpresasPorCajasUsuario(Sesion().CajaVenta()))
        empresas.push_back(empresa.IdEmpresa);
    return empresas;
}

}

namespace CDConfiguraciones {

int ObtenerConteoRegistrosTabla(const QString& Catalogo)
{
    // The companies are looked up before the name is examined, even for a catalogue that does not
    // use them.
    return ObtenerConteoRegistrosTablaEn(Catalogo, EmpresasDeLasCajas());
}

int ObtenerConteoRegistrosTablaEn(const QString& Catalogo, const std::vector<int>& Empresas)
{
    const QString nombre = QLocale::system().toLower(Trim(Catalogo));
    for (const TConteoCatalogo& conteo : Conteos) {
        if (nombre != QLatin1String(conteo.Nombre))
            continue;
        // The 0 is a filler that Contar does not read for these catalogues.
        if (!conteo.PorEmpresa)
            return Contar(conteo, 0);
        // One query per company, added up: counts of 10 and 4 for two companies give 14. An empty
        // list gives 0, and a repeated company is counted twice.
        int total = 0;
        for (const int empresa : Empresas)
            total += Contar(conteo, empresa);
        return total;
    }
    // An unknown name gives 0, the same result as an empty catalogue, so the caller cannot tell
    // them apart.
    return 0;
}

}
