/*
 * Looks up units of measure in the local table, fills the unit combo of the sale screens and
 * downloads a company's units from the web service. The three public look-ups go through Buscar,
 * which limits them to the session's current company and turns an error into an empty unit. Both
 * sale entry points share LlenarUnidades, and the seller's permission is applied only after it has
 * found the base unit. The download hands DescargarLista callbacks that delete a stored row and
 * insert its replacement.
 */
#include "masterdata/CDUnidadesMedida.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/CifrasDescarga.h"
#include "core/login/CDPermisosOperacion.h"
#include "masterdata/CDConversionesUnidadesMedida.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "services/wsUnidadesDeMedida.h"

#include <QComboBox>
#include <QLabel>

namespace CDUnidadesMedida {

namespace {

    // Runs one look-up for the three public functions. `condicion` is pasted into the SQL, so it
    // must be fixed text from the code, while the searched value travels as a parameter.
    // `procedimiento` only names the caller in the log.
    TUnidadMedida Buscar(const QString& condicion, const TValor& valor, const char* procedimiento)
    {
        try {
            TConsulta c(DatosBrivalaVR(),
                "Select * From IdsUnidadesMedida WHERE " + condicion
                    + " and IdEmpresa = :PEmpresa");
            // The parameter name is cut from the condition itself: "ClaveUnidad = :PUnidad" gives
            // "PUnidad". The condition must therefore hold one colon and end with the parameter
            // name, as trailing text would become part of the name.
            c.ParamByName(condicion.section(u':', 1)) = valor;
            c.ParamByName("PEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
            c.Open();
            TUnidadMedida u;
            // No row gives the default unit, which LlenarUnidades recognises by an id that is not
            // above zero. With several rows the first one is used.
            if (c.Eof())
                return u;
            u.IdUnidadMedida = c.FieldByName("IdUnidadMedida").AsInteger();
            u.IdEmpresa = c.FieldByName("IdEmpresa").AsInteger();
            u.ClaveUnidad = c.FieldByName("ClaveUnidad").AsString();
            u.ClaveSat = c.FieldByName("ClaveSAT").AsString();
            u.Descripcion = c.FieldByName("Descripcion").AsString();
            u.UsaBascula = c.FieldByName("UsaBascula").AsInteger() != 0;
            u.FactorConversion = c.FieldByName("FactorConversion").AsFloat();
            u.IdUnidadCONTPAQ = c.FieldByName("IdUnidadCONTPAQ").AsInteger();
            // Read as a float and cut to a whole number, so 2.0 gives 2 and a fraction would be
            // dropped.
            u.NumeroDecimales = int(c.FieldByName("NumeroDecimales").AsFloat());
            return u;
        } catch (const std::exception& e) {
            EscribirLogExcepciones(
                QStringLiteral("Error al obtener Conversiones Unidades de Medida "
                               "CDUnidadesMedida.%1: ")
                    .arg(QLatin1String(procedimiento))
                + MensajeDe(e));
            return {};
        }
    }

    TValor Texto(const QString& texto)
    {
        TValor v;
        v.SetAsString(texto);
        return v;
    }

    // Fills the combo with the base unit and the units it converts to and selects the sale unit.
    // False when the base unit is unknown. `unidades`, when given, keeps the units found.
    bool LlenarUnidades(const QString& Unidad, const QString& ClaveUnidadVenta,
        const TControlesUnidad& Controles, TUnidadProducto* unidades)
    {
        const TUnidadMedida base = ObtenerUnidadMedidaConClave(Unidad);
        // Cleared before the base unit is checked, so an unknown unit leaves an empty combo and
        // not the choices of the previous product.
        Controles.Combo->clear();
        if (base.IdUnidadMedida <= 0)
            return false;
        if (unidades)
            unidades->UnidadBase = base;
        // The base unit takes index 0 and the converted units follow from 1; the index test
        // further down relies on this order.
        Controles.Combo->addItem(base.Descripcion);
        // Qt selects the first item added to an empty combo. Undoing that here leaves nothing
        // selected when the product has no sale unit.
        Controles.Combo->setCurrentIndex(-1);
        for (const TConversionUnidadMedida& v :
            CDConversionesUnidadesMedida::ObtenerPorUnidad1(base.IdUnidadMedida))
            Controles.Combo->addItem(v.DescripcionUnidad2);
        if (!ClaveUnidadVenta.isEmpty()) {
            const TUnidadMedida venta = ObtenerUnidadMedidaConClave(ClaveUnidadVenta);
            if (unidades)
                unidades->UnidadVenta = venta;
            // The match is by description, not by key. A sale unit that is not among the items
            // gives -1 and so clears the selection.
            Controles.Combo->setCurrentIndex(
                Controles.Combo->findText(venta.Descripcion, Qt::MatchExactly));
            // The key label changes only for a sale unit other than the base. With the items
            // "Pieza" and "Caja", a sale unit "Caja" gets index 1 and its key is shown; "Pieza"
            // gets index 0 and the label stays as it was.
            if (Controles.Combo->currentIndex() > 0)
                Controles.ClaveUnidad->setText(venta.ClaveUnidad);
        }
        return true;
    }

    void BloquearSegunPermiso(const TControlesUnidad& Controles, int IdUsuario)
    {
        // The permission works inversely: a user who has it gets a disabled combo and keeps the
        // unit LlenarUnidades selected.
        Controles.Combo->setEnabled(
            !CDPermisosOperacion::ValidarPermisoCapturarUnidadVenta(IdUsuario));
    }

}

TUnidadMedida ObtenerUnidadMedidaConClave(const QString& ClaveUnidad)
{
    return Buscar("ClaveUnidad = :PUnidad", Texto(ClaveUnidad), "ObtenerUnidadMedidaConClave");
}

TUnidadMedida ObtenerUnidadMedidaPorIdUnidadMedida(int IdUnidadMedida)
{
    TValor id;
    id.SetAsInteger(IdUnidadMedida);
    return Buscar("IdUnidadMedida = :PUnidad", id, "ObtenerUnidadMedidaPorIdUnidadMedida");
}

TUnidadMedida ObtenerUnidadMedidaPorDescripcion(const QString& Descripcion)
{
    return Buscar(
        "Descripcion = :PDescripcion", Texto(Descripcion), "ObtenerUnidadMedidaPorDescripcion");
}

// Describes the download to DescargarLista through its texts and three row callbacks, which share
// no state beyond the local database.
TResultadoDescarga ActualizarUnidadesDeMedida(int IdEmpresa)
{
    using wsUnidadesDeMedida::clUnidadMedida;
    TDescargaCatalogo d;
    d.Mensaje = QStringLiteral("Sincronizando Unidades de Medida");
    d.Tabla = QStringLiteral("Unidades de Medida");
    d.ErrorLlamada = QStringLiteral("Error al obtener Unidades de Medida: ");
    d.ErrorFila = QStringLiteral("Error al insertar IdsUnidadesMedida: ");
    TAlmacenFilas<clUnidadMedida> almacen;
    // A row out of range keeps its stored copy.
    almacen.PrepararFila = [](const clUnidadMedida& u) {
        if (CifrasDescarga::Revisar(u))
            return;
        // The old row has to go before Guardar inserts the new one with the same id. The delete
        // goes by id alone, without the company.
        TConsulta borrado(
            DatosBrivalaVR(), "Delete from IdsUnidadesMedida WHERE IdUnidadMedida = :PIdUnidad");
        borrado.ParamByName("PIdUnidad").SetAsInteger(u.IdUnidadMedida);
        borrado.ExecSQL();
    };
    almacen.Guardar = [](const clUnidadMedida& u) {
        // The figures are checked before the insert because PrepararFila leaves the stored row in
        // place for a unit out of range.
        CifrasDescarga::Exigir(u);
        TConsulta c(DatosBrivalaVR(),
            "Insert Into IdsUnidadesMedida(IdUnidadMedida, IdEmpresa, ClaveUnidad, ClaveSAT, "
            "Descripcion, UsaBascula, FactorConversion, NumeroDecimales) Values(:PIdUnidadMedida, "
            ":PIdEmpresa, :PClaveUnidad, :PClaveSAT, :PDescripcion, :PUsaBascula, "
            ":PFactorConversion, :PNumeroDecimales)");
        c.ParamByName("PIdUnidadMedida").SetAsInteger(u.IdUnidadMedida);
        c.ParamByName("PIdEmpresa").SetAsInteger(u.IdEmpresa);
        c.ParamByName("PClaveUnidad").SetAsString(u.ClaveUnidad);
        c.ParamByName("PClaveSAT").SetAsString(u.ClaveSAT);
        c.ParamByName("PDescripcion").SetAsString(u.Descripcion);
        c.ParamByName("PUsaBascula").SetAsBoolean(u.UsaBascula);
        c.ParamByName("PFactorConversion").SetAsFloat(u.FactorConversion.ComoDouble());
        c.ParamByName("PNumeroDecimales").SetAsInteger(u.NumeroDecimales);
        c.ExecSQL();
    };
    // Gives a row as text, for example (3, 1, 'PZA', 'Pieza', 1). Passing the values in one arg
    // call keeps a "%1" inside a description from being taken as a placeholder.
    almacen.Describir = [](const clUnidadMedida& u) {
        return QStringLiteral("(%1, %2, '%3', '%4', %5)")
            .arg(QString::number(u.IdUnidadMedida), QString::number(u.IdEmpresa), u.ClaveUnidad,
                u.Descripcion, u.FactorConversion.Texto());
    };
    return DescargarLista<clUnidadMedida>(
        d,
        [IdEmpresa] {
            return wsUnidadesDeMedida::GetwsUnidadesDeMedidaSoap()
                .ObtenerUnidadesDeMedidaPorEmpresa(IdEmpresa);
        },
        almacen);
}

// Combo and ClaveUnidad must be set when units are used, since LlenarUnidades does not test them;
// Contenedor and Marco may be null.
TUnidadProducto ValidarUsoDeUnidades(bool UsaUnidades, const QString& Unidad, int,
    const QString& ClaveUnidadVenta, const TControlesUnidad& Controles)
{
    TUnidadProducto unidades;
    unidades.UsaUnidades = UsaUnidades;
    try {
        // Without units, or with an unknown base unit, the layouts and the combo's enabled state
        // stay as they were. The result then carries only UsaUnidades.
        if (!UsaUnidades || !LlenarUnidades(Unidad, ClaveUnidadVenta, Controles, &unidades))
            return unidades;
        if (Controles.Contenedor)
            Controles.Contenedor->show();
        if (Controles.Marco)
            Controles.Marco->setFixedHeight(70);
        BloquearSegunPermiso(Controles, Sesion().CajaVenta().IdUsuarioVendedor);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener Validar Uso De Unidades: " + MensajeDe(e));
    }
    // After a logged error this still returns the units found up to that point.
    return unidades;
}

TRespuesta ObtenerUnidadesVentaProductoVentaAgil(bool UsaUnidades, const QString& Unidad, int,
    const QString& ClaveUnidadVenta, const TControlesUnidad& Controles, int IdUsuario)
{
    try {
        // The null pointer tells LlenarUnidades to fill the controls without keeping the units.
        if (UsaUnidades && LlenarUnidades(Unidad, ClaveUnidadVenta, Controles, nullptr))
            BloquearSegunPermiso(Controles, IdUsuario);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener unidades venta producto. "
                               "LNUnidadesMedida.ObtenerUnidadesVentaProductoVentaAgil: "
            + MensajeDe(e));
    }
    return { 0, QString(), QString() };
}

TUnidadProducto ObtenerUnidadProducto(const TProducto& Producto)
{
    TUnidadProducto unidades;
    // A product without a local id gets the default result, with not even UsaUnidades copied.
    if (Producto.IdLocal == 0)
        return unidades;
    unidades.UsaUnidades = Producto.UsaUnidades;
    // A product sold without units keeps this neutral factor of 1; for the others the stored
    // conversion replaces it below.
    unidades.FactorConversion = 1;
    if (!Producto.UsaUnidades)
        return unidades;
    unidades.UnidadVenta = ObtenerUnidadMedidaConClave(Producto.ClaveUnidadVenta);
    unidades.UnidadBase = ObtenerUnidadMedidaConClave(Producto.Unidad);
    // The sale unit's key goes first and the base unit's second; swapping them would ask for the
    // opposite conversion.
    unidades.FactorConversion = CDConversionesUnidadesMedida::ObtenerFactorConversion(
        Producto.ClaveUnidadVenta, Producto.Unidad);
    return unidades;
}

}
