/*
 * Downloads two tables that belong to a company: the price-list currencies and the tax lines. Each
 * public function hands DescargarLista the message texts, the service call and a TAlmacenFilas
 * whose callbacks store and describe a row. The extras clear the company's rows in Preparar and
 * insert the new ones. The tax lines instead give ConservarRechazadas the table, the company's
 * scope and the row key.
 */
#include "masterdata/CDEmpresas.h"

#include "core/database/BaseDatosLocal.h"
#include "core/downloads/CifrasDescarga.h"
#include "core/downloads/DescargaTabla.h"
#include "platform/db/Consulta.h"
#include "services/wsEmpresas.h"

using wsEmpresas::clEmpresaExtra;
using wsEmpresas::clProductoImpuestoComercial;

namespace {

// Executed by GuardarExtra and also quoted in the row description, so its parameter names must
// match the bound ones and it must not contain percent markers.
const QString InsercionExtra = QStringLiteral(
    "Insert Into IdsEmpresasExtras(IdEmpresaExtra, IdEmpresa, IdMonedaPrecioProducto1, "
    "IdMonedaPrecioProducto2, IdMonedaPrecioProducto3, IdMonedaPrecioProducto4, "
    "IdMonedaPrecioProducto5, IdMonedaPrecioProducto6, IdMonedaPrecioProducto7, "
    "IdMonedaPrecioProducto8, IdMonedaPrecioProducto9, IdMonedaPrecioProducto10, "
    "BuscarImpuestosEn) Values(:PIdEmpresaExtra, :PIdEmpresa, :PIdMonedaPrecioProducto1, "
    ":PIdMonedaPrecioProducto2, :PIdMonedaPrecioProducto3, :PIdMonedaPrecioProducto4, "
    ":PIdMonedaPrecioProducto5, :PIdMonedaPrecioProducto6, :PIdMonedaPrecioProducto7, "
    ":PIdMonedaPrecioProducto8, :PIdMonedaPrecioProducto9, :PIdMonedaPrecioProducto10, "
    ":PBuscarImpuestosEn)");

const QString InsercionImpuesto = QStringLiteral(
    "Insert Into IdsEmpresasImpuestos(IdEmpresaImpuesto, IdEmpresa, Tipo, Impuesto, TipoFactor, "
    "TasaOCuota, Desglosar, AplicarEn, Orden) Values(:PIdEmpresaImpuesto, :PIdEmpresa, :PTipo, "
    ":PImpuesto, :PTipoFactor, :PTasaOCuota, :PDesglosar, :PAplicarEn, :POrden)");

TDescargaCatalogo TextosExtras()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Empresas Extra";
    d.Tabla = "Empresas Extra";
    d.ErrorLlamada = "Error al obtener empresas extra: ";
    d.ErrorFila = "Error al insertar IdsEmpresasExtra: ";
    return d;
}

// Unlike TextosExtras, this one sets TablaIdentidad, naming the table that GuardarImpuesto inserts
// into.
TDescargaCatalogo TextosImpuestos()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Empresas Impuestos";
    d.Tabla = "Empresas Impuestos";
    d.ErrorLlamada = "Error al obtener impuestos empresa: ";
    d.ErrorFila = "Error al insertar Empresa Impuestos: ";
    d.TablaIdentidad = "IdsEmpresasImpuestos";
    return d;
}

// The company's rows.
TAlcance DeEmpresa(int IdEmpresa)
{
    // The parameter name appears both in the condition and in the value list, and the two must
    // stay equal.
    return { "IdEmpresa = :PIdEmpresa", { { "PIdEmpresa", ValorDe(IdEmpresa) } } };
}

void GuardarExtra(const clEmpresaExtra& Fila)
{
    // Puts the separate members in list order, so that list n is at index n - 1: list 3 binds
    // monedas[2] to PIdMonedaPrecioProducto3. Swapping two entries would store currencies under
    // the wrong lists.
    const int monedas[] = { Fila.IdMonedaPrecioProducto1, Fila.IdMonedaPrecioProducto2,
        Fila.IdMonedaPrecioProducto3, Fila.IdMonedaPrecioProducto4, Fila.IdMonedaPrecioProducto5,
        Fila.IdMonedaPrecioProducto6, Fila.IdMonedaPrecioProducto7, Fila.IdMonedaPrecioProducto8,
        Fila.IdMonedaPrecioProducto9, Fila.IdMonedaPrecioProducto10 };
    TConsulta insercion(DatosBrivalaVR(), InsercionExtra);
    insercion.ParamByName("PIdEmpresaExtra").SetAsInteger(Fila.IdEmpresaExtra);
    insercion.ParamByName("PIdEmpresa").SetAsInteger(Fila.IdEmpresa);
    for (int lista = 1; lista <= 10; ++lista)
        insercion.ParamByName(QStringLiteral("PIdMonedaPrecioProducto%1").arg(lista))
            .SetAsInteger(monedas[lista - 1]);
    insercion.ParamByName("PBuscarImpuestosEn").SetAsString(Fila.BuscarImpuestosEn);
    insercion.ExecSQL();
}

void GuardarImpuesto(const clProductoImpuestoComercial& Fila, int IdEmpresa)
{
    // Runs before the insert is prepared, so a row for which it throws is not written.
    CifrasDescarga::Exigir(Fila);
    TConsulta insercion(DatosBrivalaVR(), InsercionImpuesto);
    // The service calls this id IdProductoImpuesto; here it is the key IdEmpresaImpuesto. The
    // company comes from the request, not from the row.
    insercion.ParamByName("PIdEmpresaImpuesto").SetAsInteger(Fila.IdProductoImpuesto);
    insercion.ParamByName("PIdEmpresa").SetAsInteger(IdEmpresa);
    insercion.ParamByName("PTipo").SetAsString(Fila.Tipo);
    insercion.ParamByName("PImpuesto").SetAsString(Fila.Impuesto);
    insercion.ParamByName("PTipoFactor").SetAsString(Fila.TipoFactor);
    insercion.ParamByName("PTasaOCuota").SetAsFloat(Fila.TasaOCuota.ComoDouble());
    insercion.ParamByName("PDesglosar").SetAsString(Fila.Desglosar);
    insercion.ParamByName("PAplicarEn").SetAsString(Fila.AplicarEn);
    insercion.ParamByName("POrden").SetAsInteger(Fila.Orden);
    insercion.ExecSQL();
}

}

namespace CDEmpresas {

void ActualizarEmpresasExtras(int IdEmpresa)
{
    // Built on the first call and reused by later downloads.
    static const TDescargaCatalogo Textos = TextosExtras();
    TAlmacenFilas<clEmpresaExtra> almacen;
    almacen.Preparar = [IdEmpresa]() {
        DescargaTabla::BorrarAlcance("IdsEmpresasExtras", DeEmpresa(IdEmpresa));
    };
    // GuardarExtra only inserts, so it relies on Preparar having cleared the company's rows.
    almacen.Guardar = &GuardarExtra;
    almacen.Describir = [](const clEmpresaExtra& f) {
        // Each arg call fills the lowest marker left, and the SQL brings none of its own: extra 7
        // of company 3 ends in "(7, 3)".
        return QStringLiteral("%1 (%2, %3)")
            .arg(InsercionExtra)
            .arg(f.IdEmpresaExtra)
            .arg(f.IdEmpresa);
    };
    DescargarLista<clEmpresaExtra>(
        Textos,
        [IdEmpresa] { return wsEmpresas::GetwsEmpresasSoap().ObtenerEmpresasExtra(IdEmpresa); },
        almacen);
}

void ActualizarEmpesasImpuestos(int IdEmpresa)
{
    static const TDescargaCatalogo Textos = TextosImpuestos();
    TAlmacenFilas<clProductoImpuestoComercial> almacen;
    // Guardar receives only the row, so the lambda carries the company id along, captured by
    // value.
    almacen.Guardar
        = [IdEmpresa](const clProductoImpuestoComercial& f) { GuardarImpuesto(f, IdEmpresa); };
    // The values returned for a row must follow the order of the key columns named before them,
    // here just one.
    DescargaTabla::ConservarRechazadas(almacen, "IdsEmpresasImpuestos", DeEmpresa(IdEmpresa),
        { "IdEmpresaImpuesto" }, [](const clProductoImpuestoComercial& f) {
            return std::vector { ValorDe(f.IdProductoImpuesto) };
        });
    almacen.Describir = [](const clProductoImpuestoComercial& f) {
        // The last two texts go in through one arg call, which fills %3 and %4 together, so a
        // percent sign inside Impuesto is not taken for a marker.
        return QStringLiteral("%1 (%2, %3, %4)")
            .arg(InsercionImpuesto)
            .arg(f.IdProductoImpuesto)
            .arg(f.Impuesto, f.TasaOCuota.Texto());
    };
    DescargarLista<clProductoImpuestoComercial>(
        Textos,
        [IdEmpresa] {
            return wsEmpresas::GetwsEmpresasSoap().ObtenerImpuestosEmpresaPorEmpresa(IdEmpresa);
        },
        almacen);
}

}
