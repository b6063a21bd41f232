/*
 * Decides which series-and-folio pair of a register a document uses, reads that pair from the
 * record and advances its folio in the database. Reading and advancing both go through
 * ParSerieFolio, which returns the column names together with the values, so they cannot choose
 * different pairs for the same arguments. The getters look only at the TCaja they receive, while
 * AvanzarFolio works on the stored row. The record is not changed by an advance, so it must be
 * loaded again before its folio is used for another document.
 */
#include "core/registers/CDCajas.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"

using CDCajas::TParSerieFolio;

namespace {

TParSerieFolio ParVenta(const TCaja& caja, bool credito)
{
    if (credito)
        return { "SerieVentaCredito", "FolioVentaCredito", caja.SerieVentaCredito,
            caja.FolioVentaCredito };
    return { "SerieVenta", "FolioVenta", caja.SerieVenta, caja.FolioVenta };
}

TParSerieFolio ParFactura(const TCaja& caja, bool credito)
{
    if (credito)
        return { "SerieFacturaCredito", "FolioFacturaCredito", caja.SerieFacturaCredito,
            caja.FolioFacturaCredito };
    return { "SerieFactura", "FolioFactura", caja.SerieFactura, caja.FolioFactura };
}

// Turns the exceptions of AvanzarFolio into a log entry and a default TRespuesta, so the callers
// of both increments must check the answer before they go on.
TRespuesta Incrementar(const TCaja& caja, const TParSerieFolio& par, const QString& textoError)
{
    try {
        const int siguiente = CDCajas::AvanzarFolio(caja.IdCaja, par);
        return { 0, QStringLiteral("Éxito"), QString::number(siguiente) };
    } catch (const std::exception& e) {
        EscribirLogExcepciones(NombreClase(e) + textoError + MensajeDe(e));
        return {};
    }
}

}

namespace CDCajas {

TParSerieFolio ParSerieFolio(
    const TCaja& Caja, TDocumentoFolio Documento, int TipoPago, bool FacturaCadaVenta)
{
    // Any payment type other than 1 counts as cash, including 0 or an unknown value.
    const bool credito = TipoPago == 1;
    // Returns never use the invoice pairs, whatever FacturaCadaVenta says. A credit return on a
    // register with AsociarModalidadPago false takes SerieVenta and FolioVenta, like a cash one.
    if (Documento == TDocumentoFolio::Devolucion)
        return ParVenta(Caja, credito && Caja.AsociarModalidadPago);
    return FacturaCadaVenta ? ParFactura(Caja, credito) : ParVenta(Caja, credito);
}

bool FacturaCadaVenta(const TEmpresa& Empresa)
{
    // Both conditions are needed: a company with FacturacionGlobal false and TipoLicencia 1 still
    // numbers its sales with the sale pairs.
    return !Empresa.FacturacionGlobal && Empresa.TipoLicencia != 1;
}

bool ValidarSerieyFolio(const TCaja& Caja, int TipoPago, bool FacturacionGlobal)
{
    const TParSerieFolio par
        = ParSerieFolio(Caja, TDocumentoFolio::Venta, TipoPago, !FacturacionGlobal);
    // Only emptiness is tested. A folio such as "A1" passes here and throws later in EnteroFolio.
    return !par.Serie.isEmpty() && !par.Folio.isEmpty();
}

QString ObtenerSerieVentaCaja(const TCaja& Caja, const TEmpresa& Empresa, int TipoPago)
{
    return ParSerieFolio(Caja, TDocumentoFolio::Venta, TipoPago, FacturaCadaVenta(Empresa)).Serie;
}

int ObtenerFolioVentaCaja(const TCaja& Caja, const TEmpresa& Empresa, int TipoPago)
{
    return EnteroFolio(
        ParSerieFolio(Caja, TDocumentoFolio::Venta, TipoPago, FacturaCadaVenta(Empresa)).Folio);
}

QString ObtenerSerieDevolucionCaja(const TCaja& Caja, int TipoPago)
{
    return ParSerieFolio(Caja, TDocumentoFolio::Devolucion, TipoPago, false).Serie;
}

int ObtenerFolioDevolucionCaja(const TCaja& Caja, int TipoPago)
{
    return EnteroFolio(ParSerieFolio(Caja, TDocumentoFolio::Devolucion, TipoPago, false).Folio);
}

TRespuesta IncrementarFolioVentaCaja(const TCaja& Caja, const TEmpresa& Empresa, int TipoPago)
{
    return Incrementar(Caja,
        ParSerieFolio(Caja, TDocumentoFolio::Venta, TipoPago, FacturaCadaVenta(Empresa)),
        " Error Actualizar Serie y Folio Venta : ");
}

TRespuesta IncrementarFolioDevolucionCaja(const TCaja& Caja, int TipoPago)
{
    return Incrementar(Caja, ParSerieFolio(Caja, TDocumentoFolio::Devolucion, TipoPago, false),
        " Error Actualizar Serie y Folio Devolución : ");
}

// Uses only the folio column of the pair; the values in it may be older than the row and are not
// written. It throws instead of logging, which leaves Incrementar and ActualizarFolioParaVentas to
// decide how to report.
int AvanzarFolio(int IdCaja, const TParSerieFolio& Par)
{
    // The column comes from the pair rule, never from outside text.
    const QString columna = QLatin1String(Par.ColumnaFolio);
    const QString idCaja = QString::number(IdCaja);
    TConsulta guardado(DatosBrivalaVR(),
        QStringLiteral("SELECT %1 AS Folio FROM IdsInformacionVendedor WHERE IdCaja = :PIdCaja")
            .arg(columna));
    guardado.ParamByName("PIdCaja").SetAsString(idCaja);
    guardado.Open();
    // Checked here because an UPDATE that matches no row is not an error and would pass for an
    // advance.
    if (guardado.IsEmpty())
        throw EConvertError("No existe la caja " + idCaja);
    // The result is dropped; the call is there to throw before anything is written. SQLite casts a
    // text like "A5" to 0, so the update would otherwise replace it with 1.
    EnteroFolio(guardado.FieldByName("Folio").AsString());
    // The sum is done on the value in the row, not on the one read above, so an advance made in
    // between is counted too. A stored "15" becomes 16.
    TConsulta avance(DatosBrivalaVR(),
        SQLSegunMotor(
            "UPDATE IdsInformacionVendedor SET %1 = CAST(%1 AS INTEGER) + 1 WHERE IdCaja = "
            ":PIdCaja",
            "UPDATE IdsInformacionVendedor SET %1 = CAST(%1 AS INT) + 1 WHERE IdCaja = :PIdCaja")
            .arg(columna));
    avance.ParamByName("PIdCaja").SetAsString(idCaja);
    avance.ExecSQL();
    // Reads the row again, since the update does not return the new folio.
    guardado.Open();
    return EnteroFolio(guardado.FieldByName("Folio").AsString());
}

int EnteroFolio(const QString& Folio)
{
    bool entero = false;
    // Blanks around the number are accepted; an empty text, decimals or a value outside the range
    // of int are not.
    const int valor = Folio.trimmed().toInt(&entero);
    if (!entero)
        throw EConvertError("'" + Folio + "' no es un valor entero válido");
    return valor;
}

}
