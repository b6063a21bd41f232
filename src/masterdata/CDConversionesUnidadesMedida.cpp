/*
 * Keeps the local table of unit conversions and answers which factor applies between two units.
 * ActualizarConversionesUnidadesMedida fills the table from the web service, ObtenerPorUnidad1
 * reads the conversions that start at a unit and adds the keys and descriptions of both units, and
 * ObtenerFactorConversion searches that list by key. The readers log standard exceptions and
 * return a neutral result, an empty list or a factor of 1.
 */
#include "masterdata/CDConversionesUnidadesMedida.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/downloads/CifrasDescarga.h"
#include "masterdata/CDUnidadesMedida.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "services/wsConversionesUnidadesMedida.h"

namespace CDConversionesUnidadesMedida {

// The rows are not limited to a company. The list lives inside the try, so after an error the rows
// already read are dropped and the result is empty.
AConversionUnidadMedida ObtenerPorUnidad1(int IdUnidadMedida1)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "SELECT * FROM IdsConversionesUnidadesMedida WHERE IdUnidadMedida1 = :PIdUnidad1");
        c.ParamByName("PIdUnidad1").SetAsInteger(IdUnidadMedida1);
        c.Open();
        AConversionUnidadMedida conversiones;
        for (; !c.Eof(); c.Next()) {
            TConversionUnidadMedida v;
            v.IdConversionUnidadMedida = c.FieldByName("IdConversionUnidadMedida").AsInteger();
            v.IdEmpresa = c.FieldByName("IdEmpresa").AsInteger();
            v.IdUnidad1 = c.FieldByName("IdUnidadMedida1").AsInteger();
            v.IdUnidad2 = c.FieldByName("IdUnidadMedida2").AsInteger();
            v.FactorConversion = c.FieldByName("FactorConversion").AsFloat();
            v.IdConversionCONTPAQ = c.FieldByName("IdConversionCONTPAQ").AsInteger();
            // The table gives only the ids, so the unit texts take two further lookups for each
            // row. ObtenerFactorConversion needs ClaveUnidad2 to find its match.
            const TUnidadMedida u1
                = CDUnidadesMedida::ObtenerUnidadMedidaPorIdUnidadMedida(v.IdUnidad1);
            const TUnidadMedida u2
                = CDUnidadesMedida::ObtenerUnidadMedidaPorIdUnidadMedida(v.IdUnidad2);
            v.ClaveUnidad1 = u1.ClaveUnidad;
            v.DescripcionUnidad1 = u1.Descripcion;
            v.ClaveUnidad2 = u2.ClaveUnidad;
            v.DescripcionUnidad2 = u2.Descripcion;
            conversiones.push_back(v);
        }
        return conversiones;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener Conversiones Unidades de Medida "
                               "CDConversionesUnidadesMedida.ObtenerPorUnidad1: "
            + MensajeDe(e));
        return {};
    }
}

// Looks only for a stored row from origin to destination and does not invert the opposite one. If
// CAJA to PZA is stored as 12, that pair gives 12, while PZA to CAJA gives 1 unless it has its own
// row.
double ObtenerFactorConversion(const QString& ClaveDestino, const QString& ClaveOrigen)
{
    try {
        const TUnidadMedida origen = CDUnidadesMedida::ObtenerUnidadMedidaConClave(ClaveOrigen);
        if (origen.IdUnidadMedida <= 0)
            return 1;
        for (const TConversionUnidadMedida& v : ObtenerPorUnidad1(origen.IdUnidadMedida))
            if (v.ClaveUnidad2 == ClaveDestino)
                return v.FactorConversion == 0 ? 1 : v.FactorConversion;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener Factor Conversion "
                               "CDConversionesUnidadesMedida.ObtenerFactorConversion: "
            + MensajeDe(e));
    }
    return 1;
}

// Describes the download and hands DescargarLista three steps for a row: remove the old copy,
// insert the new one and give its text. The call to the service is passed as a function too, with
// IdEmpresa captured by value.
TResultadoDescarga ActualizarConversionesUnidadesMedida(int IdEmpresa)
{
    using wsConversionesUnidadesMedida::clConversionUnidadMedida;
    TDescargaCatalogo d;
    d.Mensaje = QStringLiteral("Sincronizando Conversiones Unidades de Medida");
    d.Tabla = QStringLiteral("Conversiones Unidades de Medida");
    d.ErrorLlamada = QStringLiteral("Error al obtener Conversiones Unidades de Medida: ");
    d.ErrorFila = QStringLiteral("Error al insertar IdsConversionesUnidadesMedida: ");
    TAlmacenFilas<clConversionUnidadMedida> almacen;
    // A row out of range keeps its stored copy.
    almacen.PrepararFila = [](const clConversionUnidadMedida& v) {
        if (CifrasDescarga::Revisar(v))
            return;
        // Guardar only inserts, so the stored row with the same id has to go first for the new one
        // to replace it.
        TConsulta borrado(DatosBrivalaVR(),
            "Delete from IdsConversionesUnidadesMedida WHERE IdConversionUnidadMedida = "
            ":PIdConversion");
        borrado.ParamByName("PIdConversion").SetAsInteger(v.IdConversionUnidadMedida);
        borrado.ExecSQL();
    };
    almacen.Guardar = [](const clConversionUnidadMedida& v) {
        CifrasDescarga::Exigir(v);
        TConsulta c(DatosBrivalaVR(),
            "Insert Into IdsConversionesUnidadesMedida(IdConversionUnidadMedida, IdEmpresa, "
            "IdUnidadMedida1, IdUnidadMedida2, FactorConversion, IdConversionCONTPAQ) "
            "Values(:PIdConversionUnidadMedida, :PIdEmpresa, :PIdUnidadMedida1, "
            ":PIdUnidadMedida2, :PFactorConversion, :PIdConversionCONTPAQ)");
        c.ParamByName("PIdConversionUnidadMedida").SetAsInteger(v.IdConversionUnidadMedida);
        c.ParamByName("PIdEmpresa").SetAsInteger(v.IdEmpresa);
        c.ParamByName("PIdUnidadMedida1").SetAsInteger(v.IdUnidadMedida1);
        c.ParamByName("PIdUnidadMedida2").SetAsInteger(v.IdUnidadMedida2);
        // The downloaded factor is not a plain number: it is turned into a double for the
        // database, while Describir uses its text.
        c.ParamByName("PFactorConversion").SetAsFloat(v.FactorConversion.ComoDouble());
        c.ParamByName("PIdConversionCONTPAQ").SetAsInteger(v.IdConversionCONTPAQ);
        c.ExecSQL();
    };
    almacen.Describir = [](const clConversionUnidadMedida& v) {
        // The values go in with a single arg call, which replaces the markers in one pass; a
        // percent sign inside a value is not taken for another marker.
        return QStringLiteral("(%1, %2, %3, %4, %5)")
            .arg(QString::number(v.IdConversionUnidadMedida), QString::number(v.IdEmpresa),
                QString::number(v.IdUnidadMedida1), QString::number(v.IdUnidadMedida2),
                v.FactorConversion.Texto());
    };
    return DescargarLista<clConversionUnidadMedida>(
        d,
        [IdEmpresa] {
            return wsConversionesUnidadesMedida::GetwsConversionesUnidadesMedidaSoap()
                .ObtenerConversionesUnidadesDeMedidaPorEmpresa(IdEmpresa);
        },
        almacen);
}

}
