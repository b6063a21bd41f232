/*
 * Stores the price categories sent by the service and answers the discount of a customer's
 * category. Both downloads use the same request and row description; what changes is the writer: a
 * plain insert for the full download and for the replacement, a look-up followed by update or
 * insert for the incremental one. The replacement opens its own transaction, while the other
 * download leaves that to its caller.
 */
#include "masterdata/CDCategoriaPrecios.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/CifrasDescarga.h"
#include "core/downloads/DescargaTabla.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/Mensajes.h"
#include "services/wsCategoriasPrecios.h"

using wsCategoriasPrecios::clCategoriaPrecio;

namespace {

// At least one integer digit and two decimals: 7.5 gives "7.50" and 0 gives "0.00".
const QString MascaraDescuento = QStringLiteral("###0.00");

void Insertar(const clCategoriaPrecio& c)
{
    // The figures are checked before the statement is built, so a row refused here by an exception
    // never reaches the table.
    CifrasDescarga::Exigir(c);
    TConsulta insercion(DatosBrivalaVR(),
        "INSERT INTO idsCategoriaPrecios (IdCategoriaPrecios, CategoriaPrecio, "
        "PorcentajeDescuento) VALUES (:IdCategoriaPrecios, :PCategoria, :PDescuento)");
    insercion.ParamByName("IdCategoriaPrecios").SetAsInteger(c.IdCategoriaPrecio);
    insercion.ParamByName("PCategoria").SetAsString(SinComillas(c.CategoriaPrecio));
    insercion.ParamByName("PDescuento").SetAsFloat(c.PorcDescuento.ComoDouble());
    insercion.ExecSQL();
}

// Looks the id up and lets the result choose the statement: with no row the category goes to
// Insertar, otherwise its name and discount are overwritten in place. Receiving the same category
// twice therefore leaves one row.
void InsertarOActualizar(const clCategoriaPrecio& c)
{
    // Checked here as well because the update branch does not pass through Insertar.
    CifrasDescarga::Exigir(c);
    TConsulta existente(DatosBrivalaVR(),
        "SELECT * FROM idsCategoriaPrecios WHERE IdCategoriaPrecios = :IdCategoriaPrecios ");
    existente.ParamByName("IdCategoriaPrecios").SetAsInteger(c.IdCategoriaPrecio);
    existente.Open();
    if (existente.IsEmpty())
        return Insertar(c);
    TConsulta cambio(DatosBrivalaVR(),
        "UPDATE idsCategoriaPrecios SET CategoriaPrecio = :PCategoria, PorcentajeDescuento = "
        ":PDescuento WHERE IdCategoriaPrecios = :IdCategoriaPrecios ");
    cambio.ParamByName("PCategoria").SetAsString(SinComillas(c.CategoriaPrecio));
    cambio.ParamByName("PDescuento").SetAsFloat(c.PorcDescuento.ComoDouble());
    cambio.ParamByName("IdCategoriaPrecios").SetAsInteger(c.IdCategoriaPrecio);
    cambio.ExecSQL();
}

QString Describir(const clCategoriaPrecio& c)
{
    return QString::number(c.IdCategoriaPrecio) + " " + c.CategoriaPrecio + " "
        + c.PorcDescuento.Texto();
}

soap::RespuestaLista<clCategoriaPrecio> Pedir()
{
    return wsCategoriasPrecios::GetwsCategoriasPreciosSoap().ObtenerCategoriasPrecios();
}

TDescargaCatalogo Textos()
{
    TDescargaCatalogo d;
    d.Mensaje = "Sincronizando Categorías Precios";
    d.Tabla = "Categorías Precios";
    d.ErrorLlamada = "Error al obtener Categorías Precios: ";
    d.ErrorFila = "Error al insertar idsCategoriaPrecios: ";
    d.TablaIdentidad = "idsCategoriaPrecios";
    return d;
}

TDescargaCatalogo TextosActualizar()
{
    TDescargaCatalogo d = Textos();
    d.ErrorLlamada = "Error al obtener Categorias precios: ";
    d.ErrorEstado = "Error al obtener categorias precios: ";
    d.ErrorFila = "Error al insertar la categoria precio: ";
    return d;
}

}

namespace CDCategoriaPrecios {

void InsertarDatosCategoriaPrecios(bool Completa)
{
    TAlmacenFilas<clCategoriaPrecio> almacen;
    // Insertar does not look for a stored row, so the full mode counts on a table without the
    // received ids.
    almacen.Guardar = Completa ? Insertar : InsertarOActualizar;
    almacen.Describir = Describir;
    DescargarLista<clCategoriaPrecio>(Textos(), Pedir, almacen, TReglaRespuesta::Correcta);
}

void ActualizarCategoriasPrecios()
{
    TAlmacenFilas<clCategoriaPrecio> almacen;
    almacen.Guardar = Insertar;
    almacen.Describir = Describir;
    // A category refused for its discount keeps its stored copy.
    DescargaTabla::ConservarRechazadas(almacen, "idsCategoriaPrecios", {},
        { "IdCategoriaPrecios" },
        [](const clCategoriaPrecio& c) { return std::vector { ValorDe(c.IdCategoriaPrecio) }; });
    // The try surrounds the whole transaction: a failure ends in the log, and the caller gets
    // neither an exception nor a result that tells it.
    try {
        EnTransaccion([&] {
            DescargarLista<clCategoriaPrecio>(
                TextosActualizar(), Pedir, almacen, TReglaRespuesta::Correcta);
        });
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al sincronizar categorias precios. "
                               "LNCategoriasPrecios.ActualizarCategoriasPrecios: "
            + MensajeDe(e));
    }
}

// The inner join gives no row for an unknown customer, for one of another company and for one
// whose category is not stored; all three end as 0.
double PorcentajeDescuentoCategoria(int IdCliente)
{
    // By the customer's category id, as the returns and the product pricing read it: a name may
    // be shared by two categories or renamed while the customer keeps the old one.
    TConsulta consulta(DatosBrivalaVR(),
        "SELECT c.PorcentajeDescuento FROM IdsClientes k JOIN idsCategoriaPrecios c ON "
        "c.IdCategoriaPrecios = k.IdCatPrecio WHERE k.CIDCliente = :PIdCliente AND k.IdEmpresa = "
        ":PIdEmpresa");
    consulta.ParamByName("PIdCliente").SetAsInteger(IdCliente);
    consulta.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    consulta.Open();
    // A customer without a category has no discount, and the screen says so.
    const double descuento
        = consulta.IsEmpty() ? 0 : consulta.FieldByName("PorcentajeDescuento").AsFloat();
    // Formatting and parsing back is what rounds: 12.3456 becomes "12.35" and returns as 12.35.
    return StrToFloat(FormatFloat(MascaraDescuento, descuento));
}

}
