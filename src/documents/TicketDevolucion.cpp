/*
 * Fetches a return from the web services, composes its ticket in a memo and prints it.
 * GenerarTicketDevolucion fetches on a worker and passes the result to the main thread, where
 * ComponerTicketDevolucion writes the blocks in printed order: company, place of issue, heading,
 * lines, totals and footer. The ticket configuration row decides which optional parts appear, and
 * the sums gathered while writing the lines feed the totals. Both service lists carry their status
 * in the first element and their data from the second on.
 */
#include "documents/TicketDevolucion.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "core/database/BaseDatosSQLServer.h"
#include "documents/LineaTicketVenta.h"
#include "documents/TicketSkim.h"
#include "documents/TicketVentaBloques.h"
#include "masterdata/RedondeoEmpresa.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/DecimalesExactos.h"
#include "platform/rtl/Errores.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Texto.h"
#include "platform/ui/HiloPrincipal.h"
#include "platform/ui/Mensajes.h"
#include "platform/ui/Trabajadores.h"
#include "printing/DetallesLineaTicket.h"
#include "printing/ImpresionTicket.h"
#include "printing/LecturaConfiguracionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/NumeroALetra.h"
#include "printing/TextoTicket.h"
#include "printing/VistaPreviaTicket.h"
#include "sales/CDImpuestosDetalles.h"
#include "services/Credenciales.h"

#include <algorithm>

namespace {

// A flag of the return ticket: set only when its text is exactly "-1".
bool Bandera(const TConsulta& cfg, const char* columna)
{
    return LeerBanderaTicket(cfg.FieldByName(columna), TModoBandera::Exacto);
}

// Name, RFC and regime follow their flags, while postal code and e-mail print whenever the company
// is found. The closing separator prints in either case.
void BloqueEmpresa(TMemoFormato& memo, const TConsulta& cfg)
{
    TConsulta e(DatosBrivalaVR(),
        "SELECT RFC, RazonSocial, CP, CorreoContacto, RegimenFiscal FROM IdsEmpresa where "
        "IdEmpresa = :PIdEmpresa");
    e.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    e.Open();
    if (!e.IsEmpty()) {
        const auto campo = [&](const char* c) { return e.FieldByName(c).AsString(); };
        if (Bandera(cfg, "RazonSocial"))
            memo.Add(Izq(campo("RazonSocial"), 40));
        // The blanks around "&" are removed before the cut, so they don't use up columns. The
        // label's 7 characters plus 33 make the 40 of the ticket.
        if (Bandera(cfg, "RFC"))
            memo.Add("R.F.C: " + Izq(campo("RFC").replace(" & ", "&"), 33));
        if (Bandera(cfg, "RegimenFiscal"))
            memo.Add(Izq(campo("RegimenFiscal"), 40));
        memo.Add("CP: " + Izq(campo("CP"), 36));
        memo.Add("Correo: " + Izq(campo("CorreoContacto"), 32));
    }
    AgregarSeparadorTicket(memo);
}

// The warehouse of the returns register of the signed-in user's seller; 0 when not found.
int AlmacenDevoluciones()
{
    // Goes from user to seller to register: the seller id found here is the parameter of the
    // second query. The user name is trimmed and lower-cased, so the stored one has to match in
    // that form.
    TConsulta usuario(DatosBrivalaVR(),
        "SELECT IdVendedorAsociado FROM IdsConfiguracion WHERE Usuario = :PUsuario");
    usuario.ParamByName("PUsuario")
        .SetAsString(Trim(CredencialesServicioTalCual().EditUsuario).toLower());
    usuario.Open();
    TConsulta caja(DatosBrivalaVR(),
        "SELECT IdAlmacen FROM idsInformacionVendedor WHERE TipoCaja = 2 AND IdInfoVendedor = "
        ":PIdVendedor");
    caja.ParamByName("PIdVendedor")
        .SetAsInteger(usuario.FieldByName("IdVendedorAsociado").AsInteger());
    caja.Open();
    return caja.FieldByName("IdAlmacen").AsInteger();
}

void LugarExpedicion(TMemoFormato& memo, const TConsulta& cfg)
{
    if (Bandera(cfg, "LugarExpedicion")) {
        const QString c = cfg.FieldByName("CamposLugarExpedicion").AsString();
        TConsulta al(DatosBrivalaVR(), "SELECT * FROM IdsAlmacenes WHERE IdAlmacen = :PIdAlmacen");
        al.ParamByName("PIdAlmacen").SetAsInteger(AlmacenDevoluciones());
        al.Open();
        // Without a matching warehouse the loop writes nothing and only the separator below is
        // printed.
        for (; !al.Eof(); al.Next()) {
            const auto campo = [&](const char* n) { return al.FieldByName(n).AsString(); };
            memo.Add(Izq("Sucursal: " + campo("Nombre"), 40));
            // The configured field list goes to LineasDireccion together with a reader of the
            // current warehouse row, and two address lines come back.
            const auto [a, b] = LineasDireccion(c, campo);
            memo.Add(Izq(a, 40));
            memo.Add(Izq(b, 40));
            memo.Add(Izq("Teléfono: " + campo("Telefono"), 40));
        }
    }
    AgregarSeparadorTicket(memo);
}

void Encabezado(TMemoFormato& memo, const TDevolucionCentral& devolucion, int idCliente)
{
    const std::vector<wsDevoluciones::clDevoluciones>& lista = devolucion.Encabezado;
    // Element 0 is the status and element 1 the return itself. With an error or no data the whole
    // heading is left out, customer included, and the ticket goes on with its lines.
    if (lista.size() < 2 || lista.front().IdRespuesta != 0)
        return;
    const wsDevoluciones::clDevoluciones& d = lista[1];
    // 18 + 1 + 20 + 1 = 40 columns.
    memo.Add(
        Izq("Serie: " + d.Serie, 18) + " " + Der("Folio: " + QString::number(d.Folio), 20) + " ");
    // A return may cover several sales, so their list is wrapped over as many lines as needed, not
    // cut at the margin.
    if (!devolucion.Ventas.isEmpty())
        for (const QString& linea : PartirEnPalabras("Venta: " + devolucion.Ventas.join(", ")))
            AgregarLineaTicket(memo, linea);
    memo.Add(QString());
    TConsulta cliente(DatosBrivalaVR(),
        "SELECT NumeroCliente, RazonSocial FROM IdsClientes WHERE ID = :PId and IdEmpresa = "
        ":PIdEmpresa");
    cliente.ParamByName("PId").SetAsInteger(idCliente);
    cliente.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    cliente.Open();
    memo.Add("Cliente: " + Izq(cliente.FieldByName("NumeroCliente").AsString(), 31));
    memo.Add(Izq(cliente.FieldByName("RazonSocial").AsString(), 40));
    memo.Add(QString());
    // A stored return keeps its date without a time: no hour is printed for it.
    const QDateTime alta = d.FechaHoraAlta.toLocalTime();
    // Tested after the change to local time, so it is local midnight that counts as "no time"; a
    // return made at exactly 00:00:00 also prints without its hour.
    const bool conHora = alta.time() != QTime(0, 0);
    memo.Add(Izq("Fecha: " + alta.toString("dd/MM/yyyy"), 18) + " "
        + Der(conHora ? "Hora: " + alta.toString("HH:mm:ss") : QString(), 20) + " ");
}

// Filled by Lineas as it prints and read by Totales afterwards.
struct TSumas {
    double Cantidad = 0;
    int DecimalesCantidad = 0; // the most any line's quantity is printed with
    double SubTotal = 0;
    double Total = 0;
};

// The returned line as the customer reads it: the quantity in its unit's decimals and the price
// it was sold at, so that quantity x price gives the amount; a discount taken prints below it.
TLineaTicketVenta LineaDevuelta(const wsDetalleDevolucion::clDetalleDevolucion& l, int decimales)
{
    const double cantidad = l.Cantidad.ComoDouble();
    const double subTotal = RedondearDecimalesEmpresa(l.SubTotal.ComoDouble());
    TLineaTicketVenta linea;
    linea.Codigo = l.NumeroProducto;
    linea.Descripcion = l.Producto;
    linea.Cantidad = CantidadTicket(cantidad, decimales);
    linea.Unidad = l.Unidad;
    linea.Unidades = cantidad;
    linea.Importe = subTotal;
    linea.Precio = l.PrecioUnitario.ComoDouble();
    // With a price, the amount is quantity x price and the gap to the sub-total becomes the
    // discount: 3 at 10.00 with a sub-total of 27.00 prints 30.00 and a discount of 3.00. A
    // sub-total above that amount gives 0, so no discount line. Without a price, the sub-total
    // stays as the amount and AgregarLineaVenta works the unit price from it.
    if (linea.Precio > 0) {
        linea.Importe = RedondearDecimalesEmpresa(cantidad * linea.Precio);
        linea.Descuento = std::max(RedondearDecimalesEmpresa(linea.Importe - subTotal), 0.0);
    }
    return linea;
}

// The quantity total with the number mask, widened to `decimales` places when it has fewer.
QString CantidadTotal(double cantidad, int decimales)
{
    // For a mask such as "#,##0.00" the two places after the point are counted; asked for 3, the
    // part before the point is kept and ".000" added, giving "#,##0.000". A mask with enough
    // places is used unchanged.
    QString mascara = Sesion().MascaraNumero();
    const qsizetype punto = mascara.indexOf(u'.');
    const qsizetype actuales = punto < 0 ? 0 : mascara.size() - punto - 1;
    if (decimales > actuales)
        mascara = (punto < 0 ? mascara : mascara.left(punto)) + u'.' + QString(decimales, u'0');
    return FormatFloat(mascara, cantidad);
}

TSumas Lineas(TMemoFormato& memo, const TConsulta& cfg,
    const std::vector<wsDetalleDevolucion::clDetalleDevolucion>& lista)
{
    // Written before the list is checked, so the column headings appear even on a ticket without
    // lines.
    AgregarEncabezadosLineasVenta(memo);
    memo.Add(QString());
    TSumas s;
    if (lista.size() < 2 || lista.front().IdRespuesta != 0)
        return s;
    // The return's configuration row decides only the unit price; the unit is always shown, and
    // the other switches keep the defaults of TConfiguracionTicket.
    TConfiguracionTicket columnas;
    columnas.UnidadProducto = true;
    columnas.PrecioUnitario = Bandera(cfg, "PrecioUnitario");
    for (size_t i = 1; i < lista.size(); ++i) {
        const wsDetalleDevolucion::clDetalleDevolucion& l = lista[i];
        const double cantidad = l.Cantidad.ComoDouble();
        // A weight prints to the gram, so that quantity x unit price gives the amount.
        const int decimales = DecimalesExactos(cantidad,
            DetallesLineaTicket::DecimalesUnidad(l.Unidad, Sesion().IdEmpresaActual(), 2));
        AgregarLineaVenta(memo, columnas, LineaDevuelta(l, decimales));
        s.Cantidad += cantidad;
        // The widest line sets the decimals of the total, so that 1.250 added to 2 is not shown
        // with fewer places than its own line.
        s.DecimalesCantidad = std::max(s.DecimalesCantidad, decimales);
        // Each line is rounded before it is added. Where the company rounds to two decimals, three
        // lines of 0.333 add up to 0.99, not 1.00.
        s.SubTotal += RedondearDecimalesEmpresa(l.SubTotal.ComoDouble());
        s.Total += RedondearDecimalesEmpresa(l.Importe.ComoDouble());
    }
    return s;
}

// The taxes returned, named as the sale ticket names them; what no name covers prints as
// "Impuestos".
void Impuestos(TMemoFormato& memo, const std::vector<TImpuestoTicket>& nombrados, double total)
{
    // Holds what no printed tax has covered yet: of a total of 20.00 with a named tax of 16.00,
    // 4.00 is left for the "Impuestos" line. If the named taxes exceed the total, the remainder is
    // negative and prints too.
    double restante = total;
    for (const TImpuestoTicket& impuesto : nombrados) {
        const double importe = RedondearDecimalesEmpresa(impuesto.Importe);
        if (importe == 0)
            continue;
        CDImpuestosDetalles::AgregarImpuestoTicket(memo, impuesto.Titulo, importe);
        restante -= importe;
    }
    // Subtracting doubles can leave a tiny residue; without this rounding it would pass the test
    // below and print a line of zero.
    restante = RedondearDecimalesEmpresa(restante);
    if (restante != 0) {
        memo.Add("     Impuestos: " + Der(FormatFloat(Sesion().MascaraMoneda(), restante), 24));
        memo.Add(QString());
    }
}

// The amounts before taxes add up to the sub-total; the taxes returned bridge it to the total.
void Totales(TMemoFormato& memo, const TConsulta& cfg, const TSumas& s,
    const std::vector<TImpuestoTicket>& impuestos)
{
    AgregarSeparadorTicket(memo);
    memo.Add("     Cantidad de P. " + Der(CantidadTotal(s.Cantidad, s.DecimalesCantidad), 20));
    memo.Add(QString());
    if (Bandera(cfg, "SubTotal")) {
        memo.Add("     Sub-Total " + Der(FormatFloat(Sesion().MascaraMoneda(), s.SubTotal), 25));
        memo.Add(QString());
    }
    // With a sub-total of 100.00 and a total of 116.00, 16.00 is returned as tax. The taxes print
    // only when both figures are shown, since they explain the step from one to the other.
    const double devueltos = RedondearDecimalesEmpresa(s.Total - s.SubTotal);
    if (Bandera(cfg, "SubTotal") && Bandera(cfg, "ImporteTotal") && devueltos != 0)
        Impuestos(memo, impuestos, devueltos);
    if (Bandera(cfg, "ImporteTotal")) {
        memo.Add("     Total:" + Der(FormatFloat(Sesion().MascaraMoneda(), s.Total), 29));
        memo.Add(QString());
    }
    if (Bandera(cfg, "ImporteConLetra")) {
        // Adding doubles can leave stray fractions, so the sum is rounded again before it is put
        // into words.
        const double total = RedondearDecimalesEmpresa(s.Total);
        memo.Add(LineaImporteConLetra(NumeroALetra(
            total, Sesion().MonedaBase().DescripcionPlural, Sesion().MonedaBase().Clave)));
        memo.Add(QString());
    }
}

}

// Makes two service calls, so it belongs off the main thread; GenerarTicketDevolucion runs it on
// its worker and reports what it throws. Only Encabezado and Lineas are filled: a caller that
// wants the sales or the named taxes on the ticket has to set Ventas and Impuestos itself.
TDevolucionCentral ObtenerDevolucionCentral(int IdDevolucion)
{
    TDevolucionCentral d;
    d.Encabezado
        = wsDevoluciones::GetwsDevolucionesSoap().ObtenerDevolucion(IdDevolucion).elementos;
    d.Lineas = wsDetalleDevolucion::GetwsDetalleDevolucionSoap()
                   .ObtenerDetalleDevolucion(IdDevolucion)
                   .elementos;
    return d;
}

// Returns false when the company has no ticket configuration of type 2. By then the memo has been
// cleared and holds the title, so the caller must not print it. Database errors are not caught
// here.
bool ComponerTicketDevolucion(
    TMemoFormato& memo, const TDevolucionCentral& Devolucion, int IdCliente, bool Reimpresion)
{
    memo.Clear();
    if (Reimpresion) {
        memo.Add(Izq(RellenaCadena("*** REIMPRESIÓN ***", 23, PosicionCentro), 40));
        memo.Add(QString());
        memo.Add(QString());
    }
    memo.Add(Izq(RellenaCadena("*** DEVOLUCIÓN ***", 23, PosicionCentro), 40));
    memo.Add(QString());
    memo.Add(QString());
    // The two texts ask for the same single row, one with LIMIT and the other with TOP, as the
    // engine in use requires.
    TConsulta cfg(DatosBrivalaVR(),
        SQLSegunMotor("SELECT * FROM IdsConfiguracionTicket WHERE TipoConfiguracionTicket = 2 and "
                      "IdEmpresa = :PIdEmpresa LIMIT 1",
            "SELECT TOP 1 * FROM IdsConfiguracionTicket WHERE TipoConfiguracionTicket = 2 and "
            "IdEmpresa = :PIdEmpresa"));
    cfg.ParamByName("PIdEmpresa").SetAsInteger(Sesion().IdEmpresaActual());
    cfg.Open();
    if (cfg.IsEmpty())
        return false;
    // These two flags are read in the standard mode, unlike the exact "-1" that Bandera asks for
    // in the blocks below.
    memo.SetAbrirCajon(LeerBanderaTicket(cfg.FieldByName("AbrirCajon"), TModoBandera::Estandar));
    memo.SetCortarPapel(LeerBanderaTicket(cfg.FieldByName("CortarPapel"), TModoBandera::Estandar));
    BloqueEmpresa(memo, cfg);
    LugarExpedicion(memo, cfg);
    Encabezado(memo, Devolucion, IdCliente);
    // Has to run before Totales, which prints the sums returned here.
    const TSumas sumas = Lineas(memo, cfg, Devolucion.Lineas);
    Totales(memo, cfg, sumas, Devolucion.Impuestos);
    AgregarPieTicket(memo, cfg.FieldByName("MensajePie").AsString());
    for (int i = 0; i < 3; ++i)
        memo.Add(".");
    return true;
}

namespace {

// Logged from any thread, shown on the main thread.
void InformarFallo(const std::exception& e)
{
    // The text is built before posting because the exception may be gone by the time the main
    // thread shows it.
    const QString texto
        = NombreClase(e) + " Error al generar reimpresión de ticket devolución : " + MensajeDe(e);
    EscribirLogExcepciones(texto);
    PublicarEnHiloPrincipal([texto] { ShowMessage(texto); });
}

void ImprimirDevolucion(const TDevolucionCentral& devolucion, int idCliente)
{
    try {
        // Composes into the memo that MemoFormato() returns, the same one that is drawn below. A
        // false result ends without a message; an exception is reported, and in both cases nothing
        // is printed.
        if (!ComponerTicketDevolucion(MemoFormato(), devolucion, idCliente))
            return;
    } catch (const std::exception& e) {
        InformarFallo(e);
        return;
    }
    try {
        // The memo is turned into its bitmap before the ticket is sent to print.
        MemoToBitmap(MemoFormato());
        ImprimirTicket();
    } catch (const std::exception&) {
        // Drawing and printing report their own failures.
    }
}

}

void GenerarTicketDevolucion(int IdDevolucion, int IdCliente)
{
    // The ids are captured by value because the worker may outlive this call.
    IniciarTrabajador([IdDevolucion, IdCliente] {
        try {
            const TDevolucionCentral devolucion = ObtenerDevolucionCentral(IdDevolucion);
            // Composing and printing go back to the main thread with their own copy of the data.
            // The catch below covers the fetch, not the posted work, which is why
            // ImprimirDevolucion handles its own exceptions.
            PublicarEnHiloPrincipal(
                [devolucion, IdCliente] { ImprimirDevolucion(devolucion, IdCliente); });
        } catch (const std::exception& e) {
            InformarFallo(e);
        }
    });
}
