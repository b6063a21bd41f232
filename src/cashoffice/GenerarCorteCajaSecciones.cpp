/*
 * Writes the payment, refund, skim and sale sections of the cut ticket straight into the shared
 * MemoFormato, so each call adds its lines below the last. The cash and skim sections add up
 * amounts in sorted maps whose keys join their parts with a slash, then split each key to print
 * its block. Change counts as base currency whatever currency was paid. Writers with a try block
 * log or drop their errors, so a failed section does not stop the ticket; the two refund writers
 * have none and let errors reach the caller.
 */
#include "cashoffice/GenerarCorteCajaSecciones.h"

#include "cashoffice/DevolucionesCanceladasCorte.h"
#include "cashoffice/DevolucionesCorte.h"
#include "cashoffice/GenerarCorteCajaFormato.h"
#include "cashoffice/LNSkims.h"
#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "masterdata/LNMonedas.h"
#include "masterdata/LNVendedores.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Numeros.h"
#include "printing/MemoFormato.h"

#include <QHash>
#include <QMap>

#include <algorithm>

using namespace FormatoCorte;

namespace {

// Currency descriptions read once per section.
class TDescripciones {
public:
    explicit TDescripciones(int idEmpresa)
        : idEmpresa_(idEmpresa)
    {
    }

    // A miss reads the description and keeps it, an empty one too, so a currency costs one lookup
    // however many payments use it.
    QString operator()(const QString& clave)
    {
        auto it = textos_.find(clave);
        if (it == textos_.end())
            it = textos_.insert(
                clave, LNMonedas::ObtenerDescripcionPorClaveMoneda(clave, idEmpresa_));
        return *it;
    }

private:
    int idEmpresa_;
    QHash<QString, QString> textos_;
};

// Cash sales grouped by "description/currency/rate": in the base currency and in their own.
struct TEfectivoPorMoneda {
    // AgruparEfectivo fills both maps under the same keys, so walking Base and looking up Propio
    // finds a partner for each group.
    QMap<QString, double> Base;
    QMap<QString, double> Propio;
};

template <class Filtro>
TEfectivoPorMoneda AgruparEfectivo(
    const APagosCorte& pagos, TDescripciones& descripcion, Filtro incluir)
{
    TEfectivoPorMoneda grupos;
    for (const TPagoCorte& p : pagos) {
        if (!incluir(p))
            continue;
        // The rate is part of the key, so dollars taken at 17.5 and at 18 make two blocks, each
        // printed with its own rate. EscribirEfectivo reads the parts back by position:
        // description, currency key, rate.
        const QString clave
            = descripcion(p.ClaveMoneda) + "/" + p.ClaveMoneda + "/" + FloatToStr(p.TipoCambio);
        grupos.Base[clave] += p.Base();
        // Change is in base currency, so it is divided by the rate before it is taken off: 100
        // paid at 17.5 with 175 of change leaves 100 - 175 / 17.5 = 90 in the payment's own
        // currency.
        grupos.Propio[clave] += p.Importe - p.Cambio / p.TipoCambio;
    }
    return grupos;
}

void EscribirEfectivo(const TEfectivoPorMoneda& grupos)
{
    TMemoFormato& memo = MemoFormato();
    for (auto it = grupos.Base.cbegin(); it != grupos.Base.cend(); ++it) {
        const QStringList partes = it.key().split(u'/');
        const QString& clave = partes.value(1);
        const double tasa = StrToFloat(partes.value(2));
        const QString tasaMostrada = tasa == 1 ? partes.value(2) : Numero(tasa);
        const QString propio
            = Centro("(" + TextoDinero(Sesion().MascaraMoneda(), grupos.Propio.value(it.key()))
                    + clave + ")",
                40);
        memo.Add(Izq(Izq(partes.value(0), 20) + " "
                + Der(TextoDinero(Sesion().MascaraMoneda(), it.value()), 18),
            40));
        if (clave == Sesion().MonedaBase().Clave)
            memo.Add(Izq(Izq("(Moneda Base)", 19), 40));
        memo.Add(propio);
        memo.Add(Izq("Valor Tipo de Cambio: " + tasaMostrada, 40));
        memo.Add("");
    }
}

// The line with the rate of a skim group: the rate field takes what its text needs and the
// amount field the rest, so neither is cut within the 40 columns.
QString LineaTasaSkim(double tasa, double importe, const QString& clave)
{
    const QString campoTasa = "Valor Tipo Cambio: " + Numero(tasa);
    // With a rate of 17.5 the rate text takes 24 columns, which leaves 40 - 1 - 24 = 15 for the
    // amount; "($ 100.00 USD)" needs 14. The 1 is the closing space, and qMax keeps a very long
    // rate from giving a negative width.
    const int anchoImporte = qMax(0, ColumnasTicket - 1 - int(campoTasa.size()));
    return Izq(campoTasa
            + Der("(" + TextoDinero(Sesion().MascaraMoneda(), importe) + " " + clave + ")",
                anchoImporte)
            + " ",
        40);
}

void EscribirSkims(const char* titulo, const QMap<QString, double>& grupos)
{
    if (grupos.isEmpty())
        return;
    TMemoFormato& memo = MemoFormato();
    memo.Add("");
    memo.Add(Centro(titulo, 24));
    memo.Add("");
    for (auto it = grupos.cbegin(); it != grupos.cend(); ++it) {
        const QStringList partes = it.key().split(u'/');
        const double tasa = StrToFloat(partes.value(2));
        // The skim's own amount times its rate gives the base value: 100 at 17.5 prints 1,750.00
        // here, and the next line shows the 100 with its currency.
        memo.Add(Izq(Izq(partes.value(0), 19) + " "
                + Der(TextoDinero(Sesion().MascaraMoneda(), it.value() * tasa), 19),
            40));
        memo.Add(LineaTasaSkim(tasa, it.value(), partes.value(1)));
        memo.Add("");
    }
}

// A sale as the other sale lists show it, "A-15"; its order number when it has no folio.
QString FolioVentaCorte(const TConsulta& venta)
{
    const QString folio = venta.FieldByName("FolioVenta").AsString().trimmed();
    if (folio.isEmpty())
        return venta.FieldByName("NumeroOrden").AsString();
    return venta.FieldByName("Serie").AsString().trimmed() + "-" + folio;
}

// The skims the cut takes: a stored cut's own, a new cut's those of its open shift no cut took.
ASkim SkimsDelCorte(int idCorte, const TTurno& abierto, const TVentanaCorte& ventana)
{
    return LNSkims::ObtenerSkimsCorte(idCorte, abierto.IdTurno, ventana.IdSkimHasta);
}

}

namespace CDCorteCaja {

// Works out how much of each currency the cut should hand over. Example with pesos as base: 500
// pesos paid in cash, 100 dollars paid with 175 pesos of change, 50 pesos refunded and a
// withdrawal of 200 pesos give 500 - 175 - 50 - 200 = 75 pesos and 100 dollars.
void ObtenerTotalAEntregarPorMoneda(TPagosCorte& Pagos, const TTurno& Turno)
{
    try {
        TDescripciones descripcion(Pagos.Ventana().IdEmpresa);
        QMap<QString, double> totales;
        const QString base
            = descripcion(Sesion().MonedaBase().Clave) + "/" + Sesion().MonedaBase().Clave;
        // Each payment stays in its currency; its change was handed out in the base currency.
        for (const TPagoCorte& p : Pagos.Efectivo()) {
            totales[descripcion(p.ClaveMoneda) + "/" + p.ClaveMoneda] += p.Importe;
            // Indexing a QMap inserts a missing key, so without this test a cut paid wholly in
            // dollars with no change would still gain a base row of 0. The refund total is tested
            // for the same reason.
            if (p.Cambio != 0)
                totales[base] -= p.Cambio;
        }
        const double reembolsos = SumarDevolucionesEfectivoCorte(Pagos.IdCorte(), Pagos.Ventana());
        if (reembolsos != 0)
            totales[base] -= reembolsos;
        for (const TSkim& s : SkimsDelCorte(Pagos.IdCorte(), Turno, Pagos.Ventana())) {
            const QString clave = descripcion(s.ClaveMoneda) + "/" + s.ClaveMoneda;
            // Type 1 takes cash out and type 2 puts it in, the same reading as in
            // ObtenerSkimsparaCorte; other types change nothing.
            if (s.IdTipoSkim == 1)
                totales[clave] -= s.Importe;
            else if (s.IdTipoSkim == 2)
                totales[clave] += s.Importe;
        }
        if (totales.isEmpty())
            return;
        // Nothing is written until the totals are complete, so a read that fails above leaves no
        // half section on the ticket.
        TMemoFormato& memo = MemoFormato();
        memo.Add("");
        memo.Add(Regla());
        memo.Add("");
        memo.Add(Centro("== TOTAL A ENTREGAR ==", 24));
        memo.Add("");
        for (auto it = totales.cbegin(); it != totales.cend(); ++it) {
            const QStringList partes = it.key().split(u'/');
            memo.Add(Izq(Izq(partes.value(0), 20) + " "
                    + Der(TextoDinero(Sesion().MascaraMoneda(), it.value()) + partes.value(1), 18),
                40));
            if (partes.value(1) == Sesion().MonedaBase().Clave)
                memo.Add(Izq(Izq("(Moneda Base)", 19), 40));
            memo.Add("");
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener Total a entregar LNCortesCaja.ObtenerTotalAEntregarPorMoneda: "
            + MensajeDe(e));
    }
}

// Scans the payments once per seller and adds them by payment form. A payment without a sale, or
// whose seller is not in the company's list, appears under nobody. The change is added up apart
// and is not subtracted here.
void ObtenerFormasdePagoPorVendedor(TPagosCorte& Pagos)
{
    try {
        const APagosCorte& pagos = Pagos.Todos();
        TMemoFormato& memo = MemoFormato();
        for (const TVendedor& v :
            LNVendedores::ObtenerVendedoresPorIdEmpresa(Pagos.Ventana().IdEmpresa)) {
            QMap<QString, double> importes;
            QMap<QString, double> cambios;
            for (const TPagoCorte& p : pagos) {
                if (!p.ConVenta || p.IdVendedor != v.IdVendedorWeb)
                    continue;
                importes[p.TipoPago] += p.Base();
                cambios[p.TipoPago] += p.Cambio;
            }
            if (importes.isEmpty())
                continue;
            memo.Add(Izq("Vendedor: " + v.NombreUsuario, 40));
            for (auto it = importes.cbegin(); it != importes.cend(); ++it) {
                memo.Add(Izq(Izq(it.key(), 20) + " "
                        + Der(TextoDinero(Sesion().MascaraMoneda(), it.value()), 18),
                    40));
                memo.Add(Izq("Cambio (solo informativo): "
                        + TextoDinero(Sesion().MascaraMoneda(), cambios.value(it.key())),
                    40));
            }
            memo.Add("");
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener formas pago por vendedor "
                               "LNCortesCaja.ObtenerFormasdePagoPorVendedor: "
            + MensajeDe(e));
    }
}

// Compares the cash to deliver with what the other sections add up to, and writes a line only when
// they differ. With deposits of 100, withdrawals of 50, cash payments of 1000 and refunds of 20
// the sections give 1030; a cash to deliver of 1031.50 prints a difference of 1.50, and one below
// 1030 prints a negative difference.
void EscribirDiferenciaTipoCambio(
    TPagosCorte& Pagos, double EfectivoAEntregar, double Depositos, double Retiros)
{
    try {
        double formas = 0;
        for (const TPagoCorte& p : Pagos.Efectivo())
            formas += p.Base();
        const double secciones = Depositos - Retiros + formas
            - SumarDevolucionesEfectivoCorte(Pagos.IdCorte(), Pagos.Ventana());
        // Both roundings matter: they drop the tiny remainders of adding doubles, so equal amounts
        // give exactly 0 and the test below can compare with ==.
        const double diferencia
            = RedondearDecimalesEmpresa(EfectivoAEntregar - RedondearDecimalesEmpresa(secciones));
        if (diferencia == 0)
            return;
        MemoFormato().Add(Izq(Izq("Diferencia por tipo de cambio", 29) + " "
                + Der(TextoDinero(Sesion().MascaraMoneda(), diferencia), 10),
            40));
        MemoFormato().Add("");
    } catch (const std::exception& e) {
        EscribirLogExcepciones(
            "Error al obtener diferencia por tipo de cambio del corte: " + MensajeDe(e));
    }
}

void ObtenerTotalVentasEfectivo(TPagosCorte& Pagos)
{
    try {
        TDescripciones descripcion(Pagos.Ventana().IdEmpresa);
        // The filter lets in each cash payment, even one without a sale, so this total can exceed
        // the sum of the seller blocks that follow.
        const TEfectivoPorMoneda grupos = AgruparEfectivo(
            Pagos.Efectivo(), descripcion, [](const TPagoCorte&) { return true; });
        if (grupos.Base.isEmpty())
            return;
        MemoFormato().Add("");
        MemoFormato().Add(Centro("== TOTAL VENTAS EN EFECTIVO ==", 40));
        MemoFormato().Add("");
        EscribirEfectivo(grupos);
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener total ventas en efectivo "
                               "LNCortesCaja.ObtenerTotalVentasEfectivo: "
            + MensajeDe(e));
    }
}

// The titles are written before the try and without looking at the payments, so this heading
// appears even when no seller took cash, unlike the overall section above.
void ObtenerTotalVentasEfectivoPorVendedor(TPagosCorte& Pagos)
{
    TMemoFormato& memo = MemoFormato();
    memo.Add("");
    memo.Add(Centro("== TOTAL VENTAS EN EFECTIVO ==", 40));
    memo.Add(Centro("== POR VENDEDOR ==", 40));
    memo.Add("");
    try {
        TDescripciones descripcion(Pagos.Ventana().IdEmpresa);
        const APagosCorte pagos = Pagos.Efectivo();
        for (const TVendedor& v :
            LNVendedores::ObtenerVendedoresPorIdEmpresa(Pagos.Ventana().IdEmpresa)) {
            const TEfectivoPorMoneda grupos = AgruparEfectivo(pagos, descripcion,
                [&](const TPagoCorte& p) { return p.ConVenta && p.IdVendedor == v.IdVendedorWeb; });
            if (grupos.Base.isEmpty())
                continue;
            memo.Add(Izq("Vendedor: " + v.NombreUsuario, 40));
            EscribirEfectivo(grupos);
        }
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener Total ventas efectivo por vendedor "
                               "LNCortesCaja.ObtenerTotalVentasEfectivoPorVendedor: "
            + MensajeDe(e));
    }
}

void ObtenerVentasParaCorteCaja(int IdCorte, const TVentanaCorte& Ventana)
{
    try {
        // Lines marked Baja are left out of the sum and a null Baja counts as live: 50, a removed
        // 30 and 20 give 70. The left join keeps a sale without lines in the list.
        const QString suma = "SELECT p.Serie, p.FolioVenta, p.NumeroOrden, SUM(CASE WHEN "
                             "COALESCE(d.Baja, 0) = 0 THEN d.Total END) AS Total FROM IdsPedidos "
                             "p LEFT JOIN IdsPedidosDetalle d ON d.IDPEd = p.ID WHERE ";
        TConsulta ventas(DatosBrivalaVR(),
            suma
                + (IdCorte == 0
                        ? "p.IdEstatus <> 3 AND p.IdEstatus <> 1 AND " + CondicionVentanaCorte
                        : QStringLiteral("p.ID IN (SELECT IdPedido FROM "
                                         "IdsDetallesCorteCaja WHERE IdEncabezadoCorte = "
                                         ":PIdCorte AND IdEstatusPedido <> 3)"))
                + " GROUP BY p.ID, p.Serie, p.FolioVenta, p.NumeroOrden ORDER BY p.ID");
        // Each form of the query has only its own parameters, so only those are bound. A stored
        // cut takes its sales from its detail rows and tests the status kept there, not the sale's
        // present one.
        if (IdCorte == 0) {
            EnlazarVentanaCorte(ventas, Ventana);
        } else {
            ventas.ParamByName("PIdCorte").SetAsInteger(IdCorte);
        }
        ventas.Open();
        TMemoFormato& memo = MemoFormato();
        memo.Add("");
        memo.Add(Centro("== VENTAS ==", 40));
        memo.Add("");
        for (; !ventas.Eof(); ventas.Next())
            memo.Add(Izq(Izq(FolioVentaCorte(ventas), 20) + " "
                    + Der(TextoDinero(
                              Sesion().MascaraMoneda(), ventas.FieldByName("Total").AsFloat()),
                        18),
                40));
    } catch (const std::exception& e) {
        EscribirLogExcepciones("Error al obtener ventas para corte caja "
                               "LNCortesCaja.ObtenerVentasParaCorteCaja: "
            + MensajeDe(e));
    }
}

}

namespace {

// One section of refunds: by form, each return or sale by its folio, then their total.
void EscribirReembolsos(const std::vector<CDCorteCaja::TDevolucionCorte>& Reembolsos,
    const QString& Titulo, const QString& Total)
{
    QMap<QString, std::vector<CDCorteCaja::TDevolucionCorte>> porForma;
    double total = 0;
    for (const CDCorteCaja::TDevolucionCorte& d : Reembolsos) {
        porForma[d.FormaPago].push_back(d);
        total += d.Importe;
    }
    if (porForma.isEmpty())
        return;
    TMemoFormato& memo = MemoFormato();
    const auto linea = [](const QString& texto, double importe) {
        return Izq(
            Izq(texto, 20) + " " + Der(TextoDinero(Sesion().MascaraMoneda(), importe), 18), 40);
    };
    memo.Add("");
    // 24 is a minimum: "== DEVOLUCIONES CANCELADAS ==" has 29 characters and gets a field of 29
    // instead.
    memo.Add(Centro(Titulo, std::max(24, int(Titulo.size()))));
    memo.Add("");
    for (auto it = porForma.cbegin(); it != porForma.cend(); ++it) {
        memo.Add(Izq(it.key(), 40));
        for (const CDCorteCaja::TDevolucionCorte& d : it.value())
            memo.Add(linea(d.Folio, d.Importe));
    }
    memo.Add("");
    memo.Add(linea(Total, total));
}

}

// There is no try block here, so an error thrown while reading the refunds goes up through
// EscribirTicketCorte and stops the new cut or the reprint, instead of leaving out a section.
void EscribirDevolucionesCorte(int IdCorte, const TVentanaCorte& Ventana)
{
    EscribirReembolsos(CDCorteCaja::ObtenerDevolucionesCorte(IdCorte, Ventana),
        QStringLiteral("== DEVOLUCIONES =="), QStringLiteral("Total Devoluciones"));
}

void EscribirDevolucionesCanceladasCorte(int IdCorte, const TVentanaCorte& Ventana)
{
    EscribirReembolsos(CDCorteCaja::ObtenerDevolucionesCanceladasCorte(IdCorte, Ventana),
        QStringLiteral("== DEVOLUCIONES CANCELADAS =="), QStringLiteral("Total Canceladas"));
}

void ObtenerSkimsparaCorte(int IdCorte, const TTurno& TurnoAbierto, const TVentanaCorte& Ventana)
{
    QMap<QString, double> retiros;
    QMap<QString, double> depositos;
    try {
        for (const TSkim& s : SkimsDelCorte(IdCorte, TurnoAbierto, Ventana)) {
            // Skims with the same concept, currency and rate text merge into one entry:
            // withdrawals of 100 and 50 for one concept print as 150.
            const QString clave = LNSkims::ObtenerConceptoSkimPorIdConcepto(s.IdConceptoSkim) + "/"
                + s.ClaveMoneda + "/" + TextoDecimalesEmpresa(s.ValorTipoCambio);
            if (s.IdTipoSkim == 1)
                retiros[clave] += s.Importe;
            else if (s.IdTipoSkim == 2)
                depositos[clave] += s.Importe;
        }
        EscribirSkims("== DEPOSITOS ==", depositos);
        EscribirSkims("== RETIROS ==", retiros);
    } catch (const std::exception&) {
        // The section stays as far as it got; the ticket goes on.
    }
}
