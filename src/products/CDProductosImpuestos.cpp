/*
 * Keeps the local table idsProductosImpuestos in step with the service and clears repeated lines
 * from it. A refresh fills a row store with three callbacks (clear the company's old lines, insert
 * one line, describe a line for the log) and hands it to the download, all inside one transaction
 * so that the clearing and the inserts stand or fall together. The duplicate check works apart
 * from that path: it looks for equal lines first and deletes only when there are some, and its
 * errors are noted instead of thrown.
 */
#include "products/CDProductosImpuestos.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/downloads/CifrasDescarga.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Texto.h"

#include <memory>
#include <optional>

namespace CDProductosImpuestos {

namespace {

    // Shared by the Select and the Delete of the duplicate check, so that what is deleted is
    // exactly what was looked for. Its five parameters are bound in EnlazarDuplicados; a change
    // here needs the same change there.
    const QString CondicionDuplicados = QStringLiteral(
        " from idsProductosImpuestos where Tipo = :PTipo and Impuesto = :PImpuesto and "
        "TipoFactor = :PTipoFactor and TasaOCuota = :PTasaOCuota and IdProducto = :PIdProducto");

    // Binds the values as they come. Insertar stores Tipo, Impuesto and TipoFactor through
    // SinComillas, so a caller has to pass them in that stored form for the equality to match.
    void EnlazarDuplicados(TConsulta& consulta, const QString& Tipo, const QString& Impuesto,
        const QString& TipoFactor, int IdProducto, double TasaOCuota)
    {
        consulta.ParamByName("PTipo").SetAsString(Tipo);
        consulta.ParamByName("PImpuesto").SetAsString(Impuesto);
        consulta.ParamByName("PTipoFactor").SetAsString(TipoFactor);
        consulta.ParamByName("PTasaOCuota").SetAsFloat(TasaOCuota);
        consulta.ParamByName("PIdProducto").SetAsInteger(IdProducto);
    }

    TDescargaCatalogo TextosActualizacion()
    {
        TDescargaCatalogo d;
        d.Mensaje = QStringLiteral("Sincronizando Productos Impuestos");
        d.Tabla = QStringLiteral("Productos Impuestos");
        d.ErrorLlamada = QStringLiteral("Error al obtener impuestos productos: ");
        d.ErrorEstado = QStringLiteral("Error al obtener Productos: ");
        d.ErrorFila = QStringLiteral("Error al insertar el impuesto: ");
        d.TablaIdentidad = QStringLiteral("idsProductosImpuestos");
        return d;
    }

}

namespace {

    const QString InsercionImpuesto = QStringLiteral(
        "INSERT INTO idsProductosImpuestos (IDProductoImpuesto, IDProducto, Tipo, Impuesto, "
        "TipoFactor, TasaOCuota, Desglosar, AplicarEn, Orden) VALUES(:PIdProductoImpuesto, "
        ":PIdProducto, :PTipo, :PImpuesto, :PTipoFactor, :PTasaOCuota, :PDesglosar, :PAplicarEn, "
        ":POrden)");

    void Insertar(TConsulta& consulta, const wsComercial::clProductoImpuestoComercial& Impuesto)
    {
        // Comes before any binding, so a refused line throws without reaching ExecSQL.
        CifrasDescarga::Exigir(Impuesto);
        consulta.ParamByName("PIdProductoImpuesto").SetAsInteger(Impuesto.IdProductoImpuesto);
        consulta.ParamByName("PIdProducto").SetAsInteger(Impuesto.IdProducto);
        consulta.ParamByName("PTipo").SetAsString(SinComillas(Impuesto.Tipo));
        consulta.ParamByName("PImpuesto").SetAsString(SinComillas(Impuesto.Impuesto));
        consulta.ParamByName("PTipoFactor").SetAsString(SinComillas(Impuesto.TipoFactor));
        consulta.ParamByName("PTasaOCuota").SetAsFloat(Impuesto.TasaOCuota.ComoDouble());
        consulta.ParamByName("PDesglosar").SetAsString(Impuesto.Desglosar);
        consulta.ParamByName("PAplicarEn").SetAsString(Impuesto.AplicarEn);
        consulta.ParamByName("POrden").SetAsInteger(Impuesto.Orden);
        consulta.ExecSQL();
    }

}

std::function<void(const wsComercial::clProductoImpuestoComercial&)> InsercionImpuestos()
{
    // The statement lives behind a shared pointer because std::function needs a callable it can
    // copy: every copy then uses the same prepared statement. The optional starts empty, so a
    // download without lines prepares nothing.
    auto consulta = std::make_shared<std::optional<TConsulta>>();
    return [consulta](const wsComercial::clProductoImpuestoComercial& Impuesto) {
        if (!*consulta)
            consulta->emplace(DatosBrivalaVR(), InsercionImpuesto);
        Insertar(**consulta, Impuesto);
    };
}

QString DescribirImpuesto(const wsComercial::clProductoImpuestoComercial& Impuesto)
{
    // All nine values go in one arg call. With chained calls, a text such as "%2" inside Tipo
    // would itself be taken for a placeholder by the next call.
    return QStringLiteral("(%1, %2, %3, %4, %5, %6, %7, %8, %9)")
        .arg(QString::number(Impuesto.IdProductoImpuesto), QString::number(Impuesto.IdProducto),
            Impuesto.Tipo, Impuesto.Impuesto, Impuesto.TipoFactor, Impuesto.TasaOCuota.Texto(),
            Impuesto.Desglosar, Impuesto.AplicarEn, QString::number(Impuesto.Orden));
}

void ValidarImpuestoDuplicados(const QString& Tipo, const QString& Impuesto,
    const QString& TipoFactor, int IdProducto, double TasaOCuota)
{
    // A register made for this call alone, so the error is not counted with those of a download.
    TRegistroAcotado registro { QString() };
    ValidarImpuestoDuplicados(Tipo, Impuesto, TipoFactor, IdProducto, TasaOCuota, registro);
}

void ValidarImpuestoDuplicados(const QString& Tipo, const QString& Impuesto,
    const QString& TipoFactor, int IdProducto, double TasaOCuota, TRegistroAcotado& Registro)
{
    try {
        TConsulta consulta(DatosBrivalaVR(), "Select IdProductoImpuesto" + CondicionDuplicados);
        EnlazarDuplicados(consulta, Tipo, Impuesto, TipoFactor, IdProducto, TasaOCuota);
        consulta.Open();
        // The usual case ends here, without writing to the database.
        if (consulta.IsEmpty())
            return;
        // Removes every matching line and keeps none: with two equal lines stored, both go. A
        // caller that wants one to remain inserts it afterwards.
        TConsulta borrado(DatosBrivalaVR(), "Delete" + CondicionDuplicados);
        EnlazarDuplicados(borrado, Tipo, Impuesto, TipoFactor, IdProducto, TasaOCuota);
        borrado.ExecSQL();
    } catch (const std::exception& e) {
        Registro.Anotar(
            "Error al validar impuestos duplicados IdProducto: " + QString::number(IdProducto)
            + " LNProductosImpuestos.ValidarImpuestoDuplicados: " + MensajeDe(e));
    }
}

TResultadoDescarga ActualizarProductosImpuestos(int IdEmpresa)
{
    using wsComercial::clProductoImpuestoComercial;
    TAlmacenFilas<clProductoImpuestoComercial> almacen;
    // The insert writes no company into the tax lines, so the company's lines are found through
    // its products in IdsArticulos. Lines whose product is not there for this company stay
    // untouched, which makes the products table a precondition of a full replacement.
    almacen.Preparar = [IdEmpresa]() {
        TConsulta borrado(DatosBrivalaVR(),
            "Delete From idsProductosImpuestos WHERE IDProducto in(Select CIDProducto from "
            "IdsArticulos Where IdEmpresa = :PEmpresa)");
        borrado.ParamByName("PEmpresa").SetAsInteger(IdEmpresa);
        borrado.ExecSQL();
    };
    almacen.Guardar = InsercionImpuestos();
    almacen.Describir = DescribirImpuesto;
    TResultadoDescarga resultado;
    try {
        // The catch stands outside the transaction on purpose: an exception has to leave
        // EnTransaccion before it is logged, since swallowing it inside the lambda would make a
        // failed download look like a finished one.
        EnTransaccion([&] {
            resultado = DescargarLista<clProductoImpuestoComercial>(
                TextosActualizacion(),
                [IdEmpresa] {
                    return wsComercial::GetwsComercialSoap().ObtenerProductosImpuestosPorEmpresa(
                        IdEmpresa);
                },
                almacen);
        });
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al actualizar Impuestos: LNProductosImpuestos.ActualizarProductosImpuestos: "
            + MensajeDe(e));
        // An empty result instead of `resultado`, which may already hold the download's figures if
        // the failure came after DescargarLista returned.
        return {};
    }
    return resultado;
}

}
