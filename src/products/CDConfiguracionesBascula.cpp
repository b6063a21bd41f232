/*
 * Keeps a local copy of the scale-label configurations and uses it to decode scanned labels. A
 * download asks the service first and, once the answer is accepted, deletes the company's rows and
 * inserts the new ones through Insertar inside one transaction. Reading goes the other way: the
 * active rows of a warehouse pass through Configuracion into a list, and that list goes to
 * DecodificarEtiqueta with the local product and tax look-ups. The table
 * IdsConfiguracionesBasculas is the state both halves share, so its column names must agree in the
 * insert, the delete and the reads. Exceptions caught here are logged and become an empty result
 * or a failed sync state.
 */
#include "products/CDConfiguracionesBascula.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/DescargaCatalogo.h"
#include "core/downloads/EstadoSincronizacion.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "products/ConsultasEtiquetaLocal.h"
#include "services/wsConfiguracionesBasculas.h"

using wsConfiguracionesBasculas::EWConfiguracionBascula;

namespace {

// Gathers the messages and table names that the shared download helpers take;
// ActualizarConfiguracionesBasculas builds it once and reuses it.
TDescargaCatalogo TextosDescarga()
{
    TDescargaCatalogo d;
    d.Mensaje = QStringLiteral("Sincronizando Configuraciones Básculas");
    d.Tabla = QStringLiteral("Configuraciones Básculas");
    d.ErrorLlamada = QStringLiteral("Error al obtener configuraciones básculas: ");
    // Copies the text set just above, so ErrorLlamada has to be filled first.
    d.ErrorEstado = d.ErrorLlamada;
    d.ErrorFila = QStringLiteral("Error al insertar la configuración báscula: "
                                 "LNConfiguracionesBascula.ActualizarConfiguracionesBasculas:");
    d.TablaIdentidad = QStringLiteral("IdsConfiguracionesBasculas");
    return d;
}

// Plain insert with no duplicate handling: it counts on Preparar having deleted the company's rows
// earlier in the same transaction. The company stored is the one in the row, and it is the column
// a later download deletes by.
void Insertar(const EWConfiguracionBascula& c)
{
    // The 20 columns and the 20 parameters are listed in the same order, and each parameter is
    // bound by name below. A new column needs a place in both lists, a binding here and a line in
    // Configuracion.
    TConsulta consulta(DatosBrivalaVR(),
        "INSERT INTO IdsConfiguracionesBasculas (IdConfiguracionBascula, IdAlmacen, "
        "NombreAlmacen, Prefijo, IdTipoCodigoBarras, TipoCodigoBarras, RegexCodigoBarras, "
        "ImprimePrecio, ImprimePeso, Baja, DigitoVerificador, Mascara, NumeroDecimalesPrecio, "
        "NumeroDecimalesPeso, IdUnidadMedida, ClaveUnidad, DescripcionUnidad, "
        "FactorConversionUnidad, IdEmpresa, NombreEmpresa) VALUES (:PIdConfiguracionBascula, "
        ":PIdAlmacen, :PNombreAlmacen, :PPrefijo, :PIdTipoCodigoBarras, :PTipoCodigoBarras, "
        ":PRegexCodigoBarras, :PImprimePrecio, :PImprimePeso, :PBaja, :PDigitoVerificador, "
        ":PMascara, :PNumeroDecimalesPrecio, :PNumeroDecimalesPeso, :PIdUnidadMedida, "
        ":PClaveUnidad, :PDescripcionUnidad, :PFactorConversionUnidad, :PIdEmpresa, "
        ":PNombreEmpresa)");
    // Both helpers hold the local query by reference, so they must not outlive this function.
    // Names are passed without the colon they carry in the SQL.
    const auto entero = [&consulta](const char* nombre, int valor) {
        consulta.ParamByName(QString::fromLatin1(nombre)).SetAsInteger(valor);
    };
    const auto texto = [&consulta](const char* nombre, const QString& valor) {
        consulta.ParamByName(QString::fromLatin1(nombre)).SetAsString(valor);
    };
    entero("PIdConfiguracionBascula", c.IdConfiguracionBascula);
    entero("PIdAlmacen", c.IdAlmacen);
    texto("PNombreAlmacen", c.NombreAlmacen);
    texto("PPrefijo", c.Prefijo);
    entero("PIdTipoCodigoBarras", c.IdTipoCodigoBarras);
    texto("PTipoCodigoBarras", c.TipoCodigoBarras);
    texto("PRegexCodigoBarras", c.RegexCodigoBarras);
    // Flags are stored as 1 or 0. For Baja this matters to IdsConfiguracionesBasculas, which
    // selects the rows where it equals 0.
    entero("PImprimePrecio", c.ImprimePrecio ? 1 : 0);
    entero("PImprimePeso", c.ImprimePeso ? 1 : 0);
    entero("PBaja", c.Baja ? 1 : 0);
    texto("PDigitoVerificador", c.DigitoVerificador);
    texto("PMascara", c.Mascara);
    entero("PNumeroDecimalesPrecio", c.NumeroDecimalesPrecio);
    entero("PNumeroDecimalesPeso", c.NumeroDecimalesPeso);
    entero("PIdUnidadMedida", c.IdUnidadMedida);
    texto("PClaveUnidad", c.ClaveUnidad);
    texto("PDescripcionUnidad", c.DescripcionUnidad);
    // The factor is bound apart because neither helper takes a floating-point value; it is
    // converted to double on the way in.
    consulta.ParamByName("PFactorConversionUnidad")
        .SetAsFloat(c.FactorConversionUnidad.ComoDouble());
    entero("PIdEmpresa", c.IdEmpresa);
    texto("PNombreEmpresa", c.NombreEmpresa);
    consulta.ExecSQL();
}

// Copies the row the cursor stands on and leaves the cursor there, so the caller must check Eof
// first and advance afterwards.
TConfiguracionBascula Configuracion(const TConsulta& consulta)
{
    // The written return type keeps this a reference; a plain lambda would copy each value. Each
    // reference is read at once, before the cursor can move.
    const auto campo = [&consulta](const char* nombre) -> const TValor& {
        return consulta.FieldByName(QString::fromLatin1(nombre));
    };
    TConfiguracionBascula c;
    c.IdConfiguracionBascula = campo("IdConfiguracionBascula").AsInteger();
    c.IdAlmacen = campo("IdAlmacen").AsInteger();
    c.NombreAlmacen = campo("NombreAlmacen").AsString();
    c.Prefijo = campo("Prefijo").AsString();
    c.IdTipoCodigoBarras = campo("IdTipoCodigoBarras").AsInteger();
    c.TipoCodigoBarras = campo("TipoCodigoBarras").AsString();
    c.RegexCodigoBarras = campo("RegexCodigoBarras").AsString();
    c.ImprimePrecio = campo("ImprimePrecio").AsBoolean();
    c.ImprimePeso = campo("ImprimePeso").AsBoolean();
    c.Baja = campo("Baja").AsBoolean();
    c.DigitoVerificador = campo("DigitoVerificador").AsString();
    c.Mascara = campo("Mascara").AsString();
    c.NumeroDecimalesPrecio = campo("NumeroDecimalesPrecio").AsInteger();
    c.NumeroDecimalesPeso = campo("NumeroDecimalesPeso").AsInteger();
    c.IdUnidadMedida = campo("IdUnidadMedida").AsInteger();
    c.ClaveUnidad = campo("ClaveUnidad").AsString();
    c.DescripcionUnidad = campo("DescripcionUnidad").AsString();
    c.FactorConversionUnidad = campo("FactorConversionUnidad").AsFloat();
    c.IdEmpresa = campo("IdEmpresa").AsInteger();
    c.NombreEmpresa = campo("NombreEmpresa").AsString();
    return c;
}

}

namespace CDConfiguracionesBascula {

// The order protects the stored rows: call, check of the answer, then delete and insert. Until the
// answer has been accepted nothing in the table is touched.
void ActualizarConfiguracionesBasculas(int IdEmpresa)
{
    // Built on the first call and shared by later ones; it is const, so no download can alter the
    // texts of another.
    static const TDescargaCatalogo textos = TextosDescarga();
    try {
        // Declared outside the lambda so that the answer is still there after Pedir returns.
        soap::RespuestaLista<EWConfiguracionBascula> respuesta;
        // A true result ends the run here, before the delete, so the stored configurations stay.
        if (DescargaCatalogo::Pedir(textos, [&] {
                respuesta = wsConfiguracionesBasculas::GetwsConfiguracionesBasculasSoap()
                                .ObtenerConfiguracionesBasculasPorIdEmpresa(IdEmpresa);
            }))
            return;
        // A company without configurations answers the status alone: its rows go.
        if (!respuesta.Correcta()) {
            DescargaCatalogo::Rechazar(textos, respuesta.Mensaje());
            return;
        }
        TAlmacenFilas<EWConfiguracionBascula> almacen;
        // Clears every warehouse of this company, rows with Baja set included, and leaves other
        // companies alone. With IdEmpresa 7, rows of company 8 remain.
        almacen.Preparar = [IdEmpresa]() {
            TConsulta borrado(DatosBrivalaVR(),
                "Delete From IdsConfiguracionesBasculas Where IdEmpresa = :PEmpresa");
            borrado.ParamByName("PEmpresa").SetAsInteger(IdEmpresa);
            borrado.ExecSQL();
        };
        almacen.Guardar = Insertar;
        // Names the row in messages by its id, for example " IdConfiguracionBascula 12".
        almacen.Describir = [](const EWConfiguracionBascula& c) {
            return QStringLiteral(" IdConfiguracionBascula %1").arg(c.IdConfiguracionBascula);
        };
        // Delete and inserts share one transaction, so the delete is not committed apart from the
        // inserts that follow it.
        EnTransaccion([&] {
            DescargaCatalogo::GuardarFilas<EWConfiguracionBascula>(
                textos, respuesta.Filas(), almacen);
        });
    } catch (const std::exception& e) {
        // The function returns nothing and lets no standard exception out, so the sync state is
        // how the rest of the program learns that the download failed.
        EstadoSincronizacion().FallarDescarga();
        EscribirLogExcepciones("Error al actualizar configuraciones básculas: "
                               "LNConfiguracionesBascula.ActualizarConfiguracionesBasculas: "
            + MensajeDe(e));
    }
}

AConfiguracionBascula IdsConfiguracionesBasculas(int IdAlmacen)
{
    AConfiguracionBascula configuraciones;
    try {
        TConsulta consulta(DatosBrivalaVR(),
            "Select * from IdsConfiguracionesBasculas Where IdAlmacen = :PIdAlmacen and Baja = "
            ":PBaja");
        consulta.ParamByName("PIdAlmacen").SetAsInteger(IdAlmacen);
        // Rows marked with Baja stay in the table but are left out here, so they take no part in
        // decoding.
        consulta.ParamByName("PBaja").SetAsInteger(0);
        consulta.Open();
        for (; !consulta.Eof(); consulta.Next())
            configuraciones.push_back(Configuracion(consulta));
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener configuraciones bascula. "
                               "LNConfiguracionesBascula.IdsConfiguracionesBasculas: "
            + MensajeDe(e));
        // Returns a fresh empty list instead of the partial one: if the third row fails, the
        // caller gets none, not the first two.
        return {};
    }
    return configuraciones;
}

// Reads the table on every call. If that read fails the list is empty and decoding still goes
// ahead with it. For several codes in a row, read the list once and use the other overload.
TCodigoAlterno DecodificarCodigoBascula(const QString& Codigo, int IdAlmacen, int IdEmpresa,
    const QString& ClaveRegimenFiscal, const QString& RFC, const QString& BuscarImpuestosEn)
{
    return DecodificarCodigoBascula(Codigo, IdsConfiguracionesBasculas(IdAlmacen), IdEmpresa,
        ClaveRegimenFiscal, RFC, BuscarImpuestosEn);
}

TCodigoAlterno DecodificarCodigoBascula(const QString& Codigo,
    const AConfiguracionBascula& Configuraciones, int IdEmpresa, const QString& ClaveRegimenFiscal,
    const QString& RFC, const QString& BuscarImpuestosEn)
{
    try {
        // The look-up object is a temporary that lives until DecodificarEtiqueta returns.
        return DecodificarEtiqueta(Codigo, Configuraciones,
            ConsultasEtiquetaLocal(IdEmpresa, ClaveRegimenFiscal, RFC, BuscarImpuestosEn));
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al actualizar configuraciones básculas: "
                               "LNConfiguracionesBascula.ActualizarConfiguracionesBasculas: "
            + MensajeDe(e));
        // A failure gives the caller the empty value instead of an exception, so callers have to
        // test the result.
        return CodigoAlternoVacio();
    }
}

}
