/*
 * Appends blocks of ticket text to the TMemoFormato buffer that the caller passes in, then has it
 * drawn and printed. Functions that take a TConfiguracionTicket read its flags to decide which
 * lines appear, while the current company, register warehouse, cashier and number masks come from
 * Sesion(). Blocks land on paper in the order they are called, since each one only adds at the
 * end. Nothing here clears the buffer, so the caller empties it first and calls
 * CerrarEImprimirTicket last. Most fixed lines are composed as columns that add up to 40, so
 * changing one width means adjusting its neighbours.
 */
#include "documents/TicketVentaBloques.h"

#include "core/Logs.h"
#include "core/Sesion.h"
#include "core/database/BaseDatosLocal.h"
#include "documents/TicketSkim.h"
#include "entities/EAlmacen.h"
#include "masterdata/CDClientes.h"
#include "masterdata/CDEmpresas.h"
#include "masterdata/CDVendedores.h"
#include "platform/db/Consulta.h"
#include "platform/rtl/Mascaras.h"
#include "platform/rtl/Numeros.h"
#include "platform/rtl/Reloj.h"
#include "platform/rtl/Texto.h"
#include "printing/ImpresionTicket.h"
#include "printing/MemoFormato.h"
#include "printing/NumeroALetra.h"
#include "printing/TextoTicket.h"
#include "printing/VistaPreviaTicket.h"

namespace {

// Columns are looked up by name on a SELECT *, so renaming one in IdsAlmacenes affects this
// function. IdAlmacen is copied from the row rather than from the parameter, and
// AgregarSucursalTicket relies on that: it treats a value of 0 or less as no warehouse.
TAlmacen LeerAlmacen(int IdAlmacen)
{
    TConsulta c(DatosBrivalaVR(), "SELECT * FROM IdsAlmacenes WHERE IdAlmacen = :PIdAlmacen");
    c.ParamByName("PIdAlmacen").SetAsInteger(IdAlmacen);
    c.Open();
    const auto campo = [&](const char* n) { return c.FieldByName(n).AsString(); };
    TAlmacen a;
    a.IdAlmacen = c.FieldByName("IdAlmacen").AsInteger();
    a.Nombre = campo("Nombre");
    a.Calle = campo("Calle");
    a.NoExt = campo("NoExt");
    a.NoInt = campo("NoInt");
    a.Colonia = campo("Colonia");
    a.Ciudad = campo("Ciudad");
    a.Municipio = campo("Municipio");
    a.Estado = campo("Estado");
    a.Pais = campo("Pais");
    a.Telefono = campo("Telefono");
    a.CP = campo("CP");
    return a;
}

// The configured fields are one string searched with contains, so a field prints when its name
// appears anywhere in it, with matching case.
void LugarAlmacen(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TAlmacen& al,
    const QString& etiquetaTelefono)
{
    const QString& c = cfg.CamposLugarExpedicion;
    if (c.contains("Almacen"))
        AgregarLineaTicket(memo, "Sucursal: " + al.Nombre);
    if (c.contains("Calle"))
        AgregarLineaTicket(memo, al.Calle);
    // Numbers and neighbourhood share one line: NoExt 12, NoInt 3 and Colonia Centro give "No. 12
    // Int. 3 Centro ". Empty numbers are left out so that no bare "No." or "Int." label prints.
    QString a;
    if (c.contains("NoExt") && !al.NoExt.isEmpty())
        a += "No. " + al.NoExt + " ";
    if (c.contains("NoInt") && !al.NoInt.isEmpty())
        a += "Int. " + al.NoInt + " ";
    if (c.contains("Colonia"))
        a += al.Colonia + " ";
    if (!a.isEmpty())
        AgregarLineaTicket(memo, a);
    QString b;
    if (c.contains("Ciudad"))
        b += al.Ciudad + " ";
    if (c.contains("Municipio"))
        b += al.Municipio + " ";
    if (c.contains("Estado"))
        b += al.Estado + " ";
    if (c.contains("Pais"))
        b += al.Pais;
    if (!b.isEmpty())
        GeneraCadenaMultiple(memo, b, PosicionIzquierda, false);
    if (cfg.TelefonoAlmacen && !al.Telefono.isEmpty())
        AgregarLineaTicket(memo, etiquetaTelefono + al.Telefono);
}

// The company's own address, from its master record; only the country is taken from the warehouse,
// which is why `al` is passed in.
void LugarEmpresa(TMemoFormato& memo, const TConfiguracionTicket& cfg, const TAlmacen& al)
{
    const QString& c = cfg.CamposLugarExpedicion;
    const TEmpresa e = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual());
    QString a;
    if (c.contains("Calle"))
        a += "Dirección: " + e.Calle + ", ";
    if (c.contains("NoExt"))
        a += "No. " + e.NoExt + ", ";
    if (c.contains("Colonia"))
        a += e.Colonia + ", ";
    AgregarLineaTicket(memo, a);
    QString b;
    if (c.contains("CP"))
        b += e.CP + ", ";
    if (c.contains("Ciudad"))
        b += e.Ciudad + ", ";
    if (c.contains("Municipio"))
        b += e.Municipio + ", ";
    if (c.contains("Estado"))
        b += e.Estado + ", ";
    if (c.contains("Pais"))
        b += al.Pais;
    GeneraCadenaMultiple(memo, b, PosicionIzquierda, false);
}

}

void AgregarLineaTicket(TMemoFormato& memo, const QString& linea)
{
    memo.Add(Izq(linea, ColumnasTicket));
}

// Built directly at full width, so it needs no padding through AgregarLineaTicket.
void AgregarSeparadorTicket(TMemoFormato& memo)
{
    memo.Add(QString(ColumnasTicket, u'-'));
}

void AgregarPersonasTicket(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, int IdVendedor, int IdCliente)
{
    GeneraCadenaMultiple(memo,
        "Vendedor: " + CDVendedores::ObtenerNombreVendedorePorIdVendedor(IdVendedor),
        PosicionIzquierda, false);
    // The cashier is whoever is logged in while the ticket is built, so a reprint can name someone
    // other than the person who charged the sale.
    GeneraCadenaMultiple(memo,
        "Cajero: " + CDVendedores::ObtenerNombreVendedorePorIdVendedor(Sesion().IdVendedorActual()),
        PosicionIzquierda, false);
    if (cfg.DatosCliente && !cfg.CamposDatosCliente.isEmpty()) {
        const QString descuento
            = FloatToStr(CDClientes::ObtenerPorcDescuentoCategoriaPrecio(IdCliente));
        GeneraCadenaMultiple(memo,
            "Cliente: "
                + CDClientes::ObtenerDatosClienteParaTicket(
                    IdCliente, cfg.CamposDatosCliente, descuento),
            PosicionIzquierda, false);
    }
}

void AgregarObservacionesTicket(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const QString& Observaciones)
{
    // Trimming first makes remarks of blanks alone count as none, so they don't leave two stray
    // empty lines.
    const QString texto = Trim(Observaciones);
    if (!cfg.ObservacionesPedido || texto.isEmpty())
        return;
    memo.Add(QString());
    GeneraCadenaMultiple(memo, texto, PosicionIzquierda, false);
    memo.Add(QString());
}

void AgregarEncabezadoReimpresion(TMemoFormato& memo)
{
    AgregarLineaTicket(memo, RellenaCadena("*** REIMPRESIÓN ***", 23, PosicionCentro));
    memo.Add(QString());
    memo.Add(QString());
    // The label takes 19 columns and the date 21, filling the 40 exactly; the date and time
    // themselves need 19.
    AgregarLineaTicket(
        memo, "Fecha Reimpresión: " + Izq(Ahora().toString("dd/MM/yyyy HH:mm:ss"), 21));
}

void AgregarEmpresaTicket(TMemoFormato& memo, const TConfiguracionTicket& cfg)
{
    const TEmpresa e = CDEmpresas::ObtenerEmpresaPorIdEmpresa(Sesion().IdEmpresaActual());
    if (e.IdEmpresa <= 0)
        return;
    if (cfg.RazonSocial)
        AgregarLineaTicket(memo, e.RazonSocial);
    if (cfg.NombreEmpresa)
        AgregarLineaTicket(memo, "EMPRESA: " + e.Nombre);
    // Added without AgregarLineaTicket because the widths already make 40: 7 for the label and 33
    // for the value. The replacement works on a copy, as `e` is const, and turns "A & B" into
    // "A&B".
    if (cfg.RFC)
        memo.Add("R.F.C: " + Izq(QString(e.RFC).replace(" & ", "&"), 33));
    if (cfg.RegimenFiscal)
        GeneraCadenaMultiple(memo, e.RegimenFiscal, PosicionIzquierda, false);
    if (cfg.Telefono && !e.Telefono.isEmpty())
        AgregarLineaTicket(memo, "Tel: " + e.Telefono);
    if (cfg.CorreoContacto)
        GeneraCadenaMultiple(memo, "Correo Empresa: " + e.CorreoContacto, PosicionIzquierda, false);
    AgregarSeparadorTicket(memo);
}

void AgregarLugarExpedicionTicket(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const QString& EtiquetaTelefonoAlmacen)
{
    if (!cfg.LugarExpedicion)
        return;
    // The warehouse is read for both sources because LugarEmpresa needs its country. Any source
    // other than "A" prints the company's address.
    const TAlmacen almacen = LeerAlmacen(Sesion().IdAlmacenActual());
    if (cfg.FuenteLugarExpedicion == "A")
        LugarAlmacen(memo, cfg, almacen, EtiquetaTelefonoAlmacen);
    else
        LugarEmpresa(memo, cfg, almacen);
    AgregarSeparadorTicket(memo);
}

// Uses the warehouse passed by the caller, that of the sale, where AgregarLugarExpedicionTicket
// uses the session's.
void AgregarSucursalTicket(TMemoFormato& memo, const TConfiguracionTicket& cfg, int IdAlmacen)
{
    if (cfg.LugarExpedicion && cfg.FuenteLugarExpedicion == "A")
        return;
    const TAlmacen al = LeerAlmacen(IdAlmacen);
    if (al.IdAlmacen <= 0)
        return;
    AgregarLineaTicket(memo, "Sucursal: " + al.Nombre);
    // Collecting the non-empty parts before joining avoids doubled commas: with no interior number
    // the result reads "Calle, No. 12, Colonia".
    QStringList calle;
    for (const QString& parte : { al.Calle, al.NoExt.isEmpty() ? QString() : "No. " + al.NoExt,
             al.NoInt.isEmpty() ? QString() : "Int. " + al.NoInt, al.Colonia })
        if (!parte.trimmed().isEmpty())
            calle.append(parte.trimmed());
    GeneraCadenaMultiple(memo, calle.join(", "), PosicionIzquierda, false);
    // A place already listed is skipped, so a municipality and a city both called "Puebla" print
    // once. The comparison is exact, so a difference in case or accents keeps both.
    QStringList lugar;
    for (const QString& parte : { al.Municipio, al.Ciudad, al.Estado, al.CP })
        if (!parte.trimmed().isEmpty() && !lugar.contains(parte.trimmed()))
            lugar.append(parte.trimmed());
    GeneraCadenaMultiple(memo, lugar.join(", "), PosicionIzquierda, false);
    if (!al.Telefono.isEmpty())
        AgregarLineaTicket(memo, "Tel: " + al.Telefono);
    AgregarSeparadorTicket(memo);
}

void AgregarSerieFolioFechaTicket(
    TMemoFormato& memo, const QString& Serie, const QString& Folio, const QDateTime& Fecha)
{
    // 18 + 1 + 20 + 1 columns make 40; the date line below uses the same split so that both pairs
    // line up.
    AgregarLineaTicket(memo, Izq("Serie: " + Serie, 18) + " " + Der("Folio: " + Folio, 20) + " ");
    // Label-only defaults, replaced when the date is valid, so the line keeps its layout either
    // way.
    QString fecha = Izq("Fecha: ", 18);
    QString hora = Der("Hora: ", 20);
    if (Fecha.isValid()) {
        fecha = Izq("Fecha: " + Fecha.toString("dd/MM/yyyy"), 18);
        hora = Der("Hora: " + Fecha.toString("HH:mm:ss"), 20);
    } else {
        EscribirLogExcepciones("Error al agregar el dato de fecha al ticket: fecha no válida");
        EscribirLogExcepciones("Error al agregar el dato de hora al ticket: fecha no válida");
    }
    AgregarLineaTicket(memo, fecha + " " + hora + " ");
}

void AgregarEncabezadosArticulos(TMemoFormato& memo, const QString& SegundaLinea)
{
    AgregarSeparadorTicket(memo);
    // 18 + 1 + 8 + 1 + 12 = 40 columns. AgregarArticuloTicket uses the same first two widths,
    // which keeps codes and quantities under their headings.
    AgregarLineaTicket(
        memo, Izq("ARTÍCULO", 18) + " " + Der("CANTIDAD", 8) + " " + Der("PRECIO", 12));
    AgregarLineaTicket(memo, SegundaLinea);
    AgregarSeparadorTicket(memo);
    AgregarSeparadorTicket(memo);
}

void AgregarArticuloTicket(
    TMemoFormato& memo, const TConfiguracionTicket& cfg, const TArticuloTicket& articulo)
{
    // The quantity arrives as text because its decimals are the caller's choice. With the price
    // the line takes 18 + 1 + 8 + 1 + 11 = 39 columns; without it the rest is padded blank.
    QString primera = Izq(articulo.Codigo, 18) + " " + Der(articulo.Cantidad, 8) + " ";
    if (cfg.PrecioUnitario)
        primera += Der(FormatFloat(MascaraMonedaCompacta(), articulo.Importe), 11);
    AgregarLineaTicket(memo, primera);
    QString segunda;
    if (cfg.ObservacionesDetalle) {
        segunda = Trim(Izq(articulo.Descripcion, 18)) + "/ ";
        if (cfg.UnidadProducto)
            segunda += Der(articulo.Unidad, 20) + " ";
    } else {
        // Description, unit and discount take 18 + 1 + 11 + 1 + 8 = 39 columns, so all three fit
        // in the line.
        segunda = Izq(articulo.Descripcion, 18) + " ";
        if (cfg.UnidadProducto)
            segunda += Der(articulo.Unidad, 11) + " ";
    }
    if (cfg.PorcDescuentoDetalle)
        segunda += Der(FormatFloat(MascaraNumeroCompacta(), articulo.PorcDescuento), 8);
    AgregarLineaTicket(memo, segunda);
    const QString observaciones = Trim(articulo.Observaciones);
    if (cfg.ObservacionesDetalle && !observaciones.isEmpty()) {
        memo.Add(QString());
        GeneraCadenaMultiple(memo, observaciones, PosicionIzquierda, false);
        memo.Add(QString());
    }
}

void AgregarImporteConLetraTicket(
    TMemoFormato& memo, double Total, const QString& DescripcionPlural, const QString& Clave)
{
    memo.Add(QString());
    memo.Add(QString());
    // Goes straight to the buffer because LineaImporteConLetra lays the words out in 45 to 80
    // columns, and AgregarLineaTicket would cut them at 40.
    memo.Add(LineaImporteConLetra(NumeroALetra(Total, DescripcionPlural, Clave)));
    memo.Add(QString());
}

void AgregarCambioTicket(TMemoFormato& memo, double Cambio)
{
    // A payment below the total gives a negative difference, which prints as 0: 80 paid against
    // 100 shows no change rather than -20.
    AgregarLineaTicket(memo,
        Izq("Total Cambio", 18) + " "
            + Der(FormatFloat(Sesion().MascaraMoneda(), Cambio > 0 ? Cambio : 0), 20) + " ");
    memo.Add(QString());
}

void AgregarPieTicket(TMemoFormato& memo, const QString& MensajePie)
{
    // "|" serves as the internal paragraph mark, so one typed in the message also starts a new
    // paragraph. The tag pair is matched in any case, but a single "<br/>" is not split here.
    const QString pie = QString(MensajePie).replace("<br/><br/>", "|", Qt::CaseInsensitive);
    for (const QString& pieza : pie.split(u'|')) {
        GeneraCadenaMultiple(memo, Trim(pieza), PosicionCentro, true);
        memo.Add(QString());
    }
}

// Drawing comes before printing, and a failure while drawing skips the print. Since std::exception
// stops here, the caller carries on as after a normal print and cannot tell the difference.
void CerrarEImprimirTicket(TMemoFormato& memo)
{
    memo.SetFontColor(Qt::white);
    for (int i = 0; i < 3; ++i)
        memo.Add(".");
    try {
        MemoToBitmap(memo);
        ImprimirTicket();
    } catch (const std::exception&) {
        // Drawing and printing report their own failures.
    }
}

QString MascaraMonedaCompacta()
{
    // remove edits in place, so it runs on a copy and the session's mask stays intact. A mask such
    // as "$ #,##0.00" becomes "$#,##0.00", saving a column in the narrow price field.
    return QString(Sesion().MascaraMoneda()).remove(u' ');
}

QString MascaraNumeroCompacta()
{
    // Without the comma there is no thousands grouping: with a mask such as "#,##0.00", 1234.5
    // prints as 1234.50.
    return QString(Sesion().MascaraNumero()).remove(u',');
}
