/*
 * Keeps the charge and payments of a sale in the local database. For an agile sale
 * AgregarPrimerMovto comes first and writes the payment header and the charge;
 * AgregarMovtosVentaAgil then finds that header by sale id and hangs a detail on it for each
 * payment, next to a payment row in the movements table. Both do their writing in a transaction
 * through the row writers, which let exceptions out so that the transaction ends in failure, and
 * turn those exceptions into an answer. The readers that query by sale id instead log an exception
 * and return 0 or false.
 */
#include "sales/CDMovtos.h"

#include "core/Logs.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/TransaccionBD.h"
#include "core/database/UltimoIdInsertado.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Fechas.h"
#include "platform/rtl/Reloj.h"
#include "sales/AdeudoCredito.h"

namespace {

// TipoMovimiento tells the two kinds of row in idsMovtosVentas apart: "C" is what the sale costs,
// "A" is money received for it.
const QString Cargo = QStringLiteral("C");
const QString Abono = QStringLiteral("A");
// InsertarCargo writes this text and the charge readers compare against it, so a change here would
// hide the charges already stored from those readers.
const QString ReferenciaCargo = QStringLiteral("Monto Total Pedido Nuevo");

QString MarcaAhora()
{
    return MarcaTiempoATexto(::Ahora());
}

// The sale's charge rows; credit ones only when `soloCredito`.
void AbrirCargo(TConsulta& c, int idVenta, bool soloCredito)
{
    c.ParamByName("TipoMovimiento").SetAsString(Cargo);
    c.ParamByName("Referencia").SetAsString(ReferenciaCargo);
    // The TipoPagoCreCon placeholder exists only in the statement of ValidarVentaCredito, so the
    // flag has to agree with the SQL that `c` was built with.
    if (soloCredito)
        c.ParamByName("TipoPagoCreCon").SetAsInteger(1);
    c.ParamByName("PIdVenta").SetAsInteger(idVenta);
    c.Open();
}

// The exception's own text goes to the log only; the caller gets -1 with a general message and an
// empty value.
TRespuesta FalloMovimiento(const char* procedimiento, const std::exception& e)
{
    EscribirLogExcepciones(QStringLiteral("Error al obtener agregar el movimiento LNMovtos.")
        + QLatin1String(procedimiento) + ": " + MensajeDe(e));
    return { -1, QStringLiteral("Error al obtener agregar el movimiento"), {} };
}

TRespuesta Exito()
{
    return { 0, QStringLiteral("Éxito"), {} };
}

}

namespace CDMovtos {

// Zero is also the answer after a database error, so it does not prove by itself that the sale has
// no charge.
double ObtenerCargoTotalVenta(int IdVenta)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Select IdVenta, ImporteMovimiento, CambioVenta, ValorTipoCambio From "
            "idsMovtosVentas Where TipoMovimiento = :TipoMovimiento and Referencia = :Referencia "
            "and IdVenta = :PIdVenta");
        AbrirCargo(c, IdVenta, false);
        return c.FieldByName("ImporteMovimiento").AsFloat();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener Cargo de la venta con Id = "
            + QString::number(IdVenta) + " CDMovtos.ObtenerCargoTotalVenta: " + MensajeDe(e));
        return 0;
    }
}

// False covers a cash sale, a sale without a charge and a failed query alike; only the log tells
// the last one apart.
bool ValidarVentaCredito(int IdVenta)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Select IdVenta, ImporteMovimiento, CambioVenta, ValorTipoCambio From "
            "idsMovtosVentas Where TipoMovimiento = :TipoMovimiento and Referencia = :Referencia "
            "and TipoPagoCreCon = :TipoPagoCreCon and IdVenta = :PIdVenta");
        AbrirCargo(c, IdVenta, true);
        return !c.IsEmpty();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al validar venta crédito con Id = " + QString::number(IdVenta)
            + " CDMovtos.ValidarVentaCredito: " + MensajeDe(e));
        return false;
    }
}

double ValidarVentaCreditoMultimoneda(int IdVenta)
{
    try {
        // The debt is worked out entirely by AdeudoCredito; of its result only the Venta figure is
        // passed on.
        return AdeudoCredito::DeVenta(IdVenta).Venta;
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al validar venta crédito con Id = " + QString::number(IdVenta)
            + " CDMovtos.ValidarVentaCredito: " + MensajeDe(e));
        return 0;
    }
}

int ObtenerIdPagoCompraPorIdVenta(int IdVenta)
{
    try {
        TConsulta c(
            DatosBrivalaVR(), "Select IdPago From IdsPagosCompras where IdPedido = :PIdVenta");
        c.ParamByName("PIdVenta").SetAsInteger(IdVenta);
        c.Open();
        return c.FieldByName("IdPago").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener IdPagoCompra de la venta crédito con Id = " + QString::number(IdVenta)
            + " CDMovtos.ObtenerIdPagoCompraPorIdVenta: " + MensajeDe(e));
        return 0;
    }
}

// Does not share AbrirCargo because the placeholders of this statement carry a P prefix; the rows
// it selects are those that AbrirCargo selects without the credit condition.
int ObtenerTipoPagoMovtoVenta(int IdVenta)
{
    try {
        TConsulta c(DatosBrivalaVR(),
            "Select IdVenta, TipoPagoCreCon From idsMovtosVentas Where TipoMovimiento = "
            ":PTipoMovimiento and Referencia = :PReferencia and IdVenta = :PIdVenta");
        c.ParamByName("PTipoMovimiento").SetAsString(Cargo);
        c.ParamByName("PReferencia").SetAsString(ReferenciaCargo);
        c.ParamByName("PIdVenta").SetAsInteger(IdVenta);
        c.Open();
        return c.FieldByName("TipoPagoCreCon").AsInteger();
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener el tipo pago de la venta con Id = "
            + QString::number(IdVenta) + " LNMovtos.ObtenerTipoPagoMovtoVenta: " + MensajeDe(e));
        return 0;
    }
}

// Can be called again for the same sale: once a charge exists it answers success and writes
// nothing, so neither the header nor the charge is doubled. The amounts of the first call stay,
// even if the sale's total has changed since.
TRespuesta AgregarPrimerMovto(const TPedido& VentaAgil)
{
    try {
        // The check does not look at Referencia, so a charge row with any reference counts as the
        // first movement.
        TConsulta existe(DatosBrivalaVR(),
            "Select IdMovtoVenta from idsMovtosVentas where TipoMovimiento = :PTipoMovimiento "
            "and IdVenta = :PIdVenta");
        existe.ParamByName("PTipoMovimiento").SetAsString(Cargo);
        existe.ParamByName("PIdVenta").SetAsInteger(VentaAgil.IdPedido);
        existe.Open();
        if (!existe.IsEmpty())
            return Exito();
        EnTransaccion([&] {
            // Rounded once and used for both rows, so that the header's total and the charge agree
            // to the last decimal.
            const double total = RedondearDecimalesEmpresa(VentaAgil.ImporteTotal);
            // The new id is not kept here; AgregarMovtosVentaAgil looks the header up again by the
            // sale's id.
            InsertarPagoCompra(total, VentaAgil.IdPedido, VentaAgil.NumeroOrden);
            // The 2 marks the charge as cash, and the empty value after it leaves
            // ContienePagoVentaCredito blank, since that mark belongs to credit sales.
            InsertarCargo({ total, VentaAgil.IdPedido, VentaAgil.NumeroOrden, 2, {},
                VentaAgil.ValorTipoCambio, VentaAgil.ClaveMoneda });
        });
        return Exito();
    } catch (const std::exception& e) {
        return FalloMovimiento("AgregarPrimerMovto", e);
    }
}

// Each payment produces two rows with the same rounded amount: a detail under the payment header
// and a payment movement of the sale. A sale paid with one main payment and two further forms thus
// gets three details and three movements, all stored in one transaction.
TRespuesta AgregarMovtosVentaAgil(const TPedido& VentaAgil, const AFormaPagoAgil& Formas,
    const QString& TipoPago, const QString& ReferenciaFormaPago, const QString& ClaveMoneda,
    double Importe, double CambioVenta, double ValorTipoCambio, const QString& MonedaExtranjera)
{
    try {
        // Declared outside the transaction because the answer returns it once the rows are stored.
        int idPago = 0;
        EnTransaccion([&] {
            // The header has to exist by now, as AgregarPrimerMovto leaves it; without one the id
            // is 0 and the details would carry that 0.
            idPago = ObtenerIdPagoCompraPorIdVenta(VentaAgil.IdPedido);
            // One object serves all the payments of the call. The sale, order and warehouse are
            // set once; the remaining fields are set again for each payment. SinMarcaEnvio stays
            // false, so the rows are stored with EnviadoWeb 0.
            TPago pago;
            pago.IdVenta = VentaAgil.IdPedido;
            pago.NumeroOrden = VentaAgil.NumeroOrden;
            pago.IdAlmacen = VentaAgil.IdAlmacen;
            if (!TipoPago.isEmpty()) {
                // With TipoPago "Efectivo" and MonedaExtranjera "USD", the method id and the
                // detail go by "USD", while the movement keeps "Efectivo" as its type and holds
                // "USD" in its own column.
                const int metodo
                    = IdMetodoPago(MonedaExtranjera.isEmpty() ? TipoPago : MonedaExtranjera);
                pago.Importe = RedondearDecimalesEmpresa(Importe);
                // Cash in a foreign currency is detailed under that currency's form, as the
                // general sale details it.
                InsertarDetallePago(MonedaExtranjera.isEmpty() ? TipoPago : MonedaExtranjera,
                    pago.Importe, idPago, {}, metodo);
                pago.TipoPago = TipoPago;
                pago.ReferenciaFormaPago = ReferenciaFormaPago;
                pago.CambioVenta = CambioVenta;
                pago.ValorTipoCambio = ValorTipoCambio;
                pago.ClaveMoneda = ClaveMoneda;
                pago.MonedaExtranjera = MonedaExtranjera;
                InsertarPago(pago);
            }
            for (const TFormaPagoAgil& forma : Formas) {
                // Forms of 100, 0 and 50 store two payments; the entry of 0 leaves no row, and
                // neither would a negative one.
                if (forma.Importe <= 0)
                    continue;
                pago.Importe = RedondearDecimalesEmpresa(forma.Importe);
                InsertarDetallePago(forma.FormaPago, pago.Importe, idPago, forma.Referencia,
                    IdMetodoPago(forma.FormaPago));
                pago.TipoPago = forma.FormaPago;
                pago.ReferenciaFormaPago = forma.Referencia;
                // Change and foreign currency belong to the main payment only. As `pago` is
                // reused, leaving out this reset or the clearing of MonedaExtranjera below would
                // copy them into the forms' rows.
                pago.CambioVenta = 0;
                pago.ValorTipoCambio = forma.ValorTipoCambio;
                pago.ClaveMoneda = forma.ClaveMoneda;
                pago.MonedaExtranjera.clear();
                InsertarPago(pago);
            }
        });
        return { 0, QStringLiteral("Éxito"), QString::number(idPago) };
    } catch (const std::exception& e) {
        return FalloMovimiento("AgregarMovtosVentaAgil", e);
    }
}

int InsertarPagoCompra(double TotalPago, int IdPedido, const QString& NumeroOrden)
{
    TConsulta c(DatosBrivalaVR(),
        "INSERT INTO IdsPagosCompras (TotalPago, IdPedido, NumeroOrdenPedido) VALUES (:totalpago, "
        ":idpedido, :numerord)");
    c.ParamByName("totalpago").SetAsFloat(TotalPago);
    c.ParamByName("idpedido").SetAsInteger(IdPedido);
    c.ParamByName("numerord").SetAsString(NumeroOrden);
    c.ExecSQL();
    // Has to follow the insert directly, since what it asks for is the id of the last row
    // inserted.
    return UltimoIdInsertado();
}

void InsertarCargo(const TCargo& Cargo)
{
    TConsulta c(DatosBrivalaVR(),
        "INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, TipoPago, "
        "Referencia, FechaMovto, NumeroOrdenPedido, TipoPagoCreCon, ContienePagoVentaCredito, "
        "ValorTipoCambio, ClaveMoneda) VALUES(:PTipoMovimiento, :PImporteMovimiento, :PIdVenta, "
        ":PTipoPago, :PReferencia, :PFechaMovto, :PNumeroOrdenPedido, :PTipoPagoCreCon, "
        ":PContienePagoVentaCredito, :PValorTipoCambio, :PClaveMoneda)");
    // The parameter hides the file's constant of the same name, hence the `::`.
    c.ParamByName("PTipoMovimiento").SetAsString(::Cargo);
    c.ParamByName("PImporteMovimiento").SetAsFloat(Cargo.Importe);
    c.ParamByName("PIdVenta").SetAsInteger(Cargo.IdVenta);
    // A charge has no payment form; whether it is credit or cash is told by TipoPagoCreCon.
    c.ParamByName("PTipoPago").SetAsString(QString());
    c.ParamByName("PReferencia").SetAsString(ReferenciaCargo);
    c.ParamByName("PFechaMovto").SetAsString(MarcaAhora());
    c.ParamByName("PNumeroOrdenPedido").SetAsString(Cargo.NumeroOrden);
    c.ParamByName("PTipoPagoCreCon").SetAsInteger(Cargo.TipoPagoCreCon);
    c.ParamByName("PContienePagoVentaCredito").SetAsString(Cargo.ContienePagoVentaCredito);
    c.ParamByName("PValorTipoCambio").SetAsFloat(Cargo.ValorTipoCambio);
    c.ParamByName("PClaveMoneda").SetAsString(Cargo.ClaveMoneda);
    c.ExecSQL();
}

// The parameter IdMetodoPago hides the function of that name in here, so callers look the id up
// beforehand.
void InsertarDetallePago(const QString& Detalle, double Importe, int IdPago,
    const QString& ReciboTarjeta, int IdMetodoPago)
{
    TConsulta c(DatosBrivalaVR(),
        "INSERT INTO IdsDetallePagosCompras (Detalle, Importe, IdPago, ReciboTarjeta, "
        "IdMetodoPago) VALUES (:detalle, :importe, :idpago, :recibotarjeta, :idemetodopago)");
    c.ParamByName("detalle").SetAsString(Detalle);
    c.ParamByName("importe").SetAsFloat(Importe);
    c.ParamByName("idpago").SetAsInteger(IdPago);
    c.ParamByName("recibotarjeta").SetAsString(ReciboTarjeta);
    c.ParamByName("idemetodopago").SetAsInteger(IdMetodoPago);
    c.ExecSQL();
}

void InsertarPago(const TPago& Pago)
{
    TConsulta c(DatosBrivalaVR(),
        "INSERT INTO idsMovtosVentas (TipoMovimiento, ImporteMovimiento, IdVenta, TipoPago, "
        "Referencia, NumeroOrdenPedido, FechaMovto, ReferenciaFormaPago, CambioVenta, "
        "EnviadoWeb, IdAlmacen, ValorTipoCambio, ClaveMoneda, MonedaExtranjera) "
        "VALUES(:PTipoMovimiento, :PImporteMovimiento, :PIdVenta, :PTipoPago, :PReferencia, "
        ":PNumeroOrdenPedido, :PFechaMovto, :PReferenciaFormaPago, :PCambioVenta, :PEnviadoWeb, "
        ":PIdAlmacen, :PValorTipoCambio, :PClaveMoneda, :PMonedaExtranjera)");
    c.ParamByName("PTipoMovimiento").SetAsString(Abono);
    c.ParamByName("PImporteMovimiento").SetAsFloat(Pago.Importe);
    c.ParamByName("PIdVenta").SetAsInteger(Pago.IdVenta);
    c.ParamByName("PTipoPago").SetAsString(Pago.TipoPago);
    c.ParamByName("PReferencia").SetAsString(QStringLiteral("PAGO"));
    c.ParamByName("PNumeroOrdenPedido").SetAsString(Pago.NumeroOrden);
    c.ParamByName("PFechaMovto").SetAsString(MarcaAhora());
    c.ParamByName("PReferenciaFormaPago").SetAsString(Pago.ReferenciaFormaPago);
    c.ParamByName("PCambioVenta").SetAsFloat(Pago.CambioVenta);
    // Clear stores a null, which a query can tell from the 0 that the other payments carry.
    if (Pago.SinMarcaEnvio)
        c.ParamByName("PEnviadoWeb").Clear();
    else
        c.ParamByName("PEnviadoWeb").SetAsInteger(0);
    c.ParamByName("PIdAlmacen").SetAsInteger(Pago.IdAlmacen);
    c.ParamByName("PValorTipoCambio").SetAsFloat(Pago.ValorTipoCambio);
    c.ParamByName("PClaveMoneda").SetAsString(Pago.ClaveMoneda);
    c.ParamByName("PMonedaExtranjera").SetAsString(Pago.MonedaExtranjera);
    c.ExecSQL();
}

// Has no catch of its own: during AgregarMovtosVentaAgil a failed lookup leaves the transaction as
// an exception and no payment of that call is kept.
int IdMetodoPago(const QString& FormaPago)
{
    TConsulta c(DatosBrivalaVR(),
        "Select IdFormaPago from idsFormasPagoPorCaja where FormaPago = :nombrepago");
    c.ParamByName("nombrepago").SetAsString(FormaPago);
    c.Open();
    return c.FieldByName("IdFormaPago").AsInteger();
}

}
