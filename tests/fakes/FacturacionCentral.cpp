/*
 * Plays the invoicing side of the central service: fixed catalogues and settings, plus invoices
 * that are stamped once per sale and remembered. Instalar registers handlers that share one state
 * object with the caller. Facturar adds to the invoice list that Pedido and Facturas read, writes
 * the file if one was set with GuardarEn and tells the sales fake that the sale is invoiced. One
 * mutex guards the list, the refusals and the file name. GuardarEn belongs before the first stamp,
 * since each folio number comes from the list's length.
 */
#include "FacturacionCentral.h"

#include "services/wsConfiguracionCFDs.h"
#include "services/wsFacturacionTimbrado.h"
#include "services/wsPedidos.h"
#include "services/wsTiposDocumento.h"

#include <QFile>
#include <QSaveFile>

namespace {

using namespace wsFacturacionTimbrado;

const QString Exito = QStringLiteral("Exito");

QString Parametro(const PeticionRecibida& p, const char* nombre)
{
    const ParametroRecibido* parametro = p.Parametro(QString::fromLatin1(nombre));
    return parametro ? parametro->texto : QString();
}

// Puts a row with status 0 ahead of the data, so the real rows start at element 1. Needs a T with
// IdRespuesta and MensajeRespuesta; an empty list becomes the status row alone.
template <class T> std::vector<T> ConEstado(std::vector<T> filas)
{
    T estado;
    estado.IdRespuesta = 0;
    estado.MensajeRespuesta = Exito;
    filas.insert(filas.begin(), estado);
    return filas;
}

EMetodoPagoSAT Metodo(const char* clave, const char* descripcion)
{
    EMetodoPagoSAT m;
    m.c_MetodoPago = QString::fromUtf8(clave);
    m.Descripcion = QString::fromUtf8(descripcion);
    return m;
}

EFormaPagoSAT Forma(const char* clave, const char* descripcion)
{
    EFormaPagoSAT f;
    f.c_FormaPago = QString::fromUtf8(clave);
    f.Descripcion = QString::fromUtf8(descripcion);
    return f;
}

ERegimenFiscalSAT Regimen(const char* clave, const char* descripcion, bool moral, bool fisica)
{
    ERegimenFiscalSAT r;
    r.c_RegimenFiscal = QString::fromUtf8(clave);
    r.Descripcion = QString::fromUtf8(descripcion);
    r.AplicaPersonaMoral = moral;
    r.AplicaPersonaFisica = fisica;
    return r;
}

// Each use built here applies to natural persons; only moral varies. regimenes is a single text of
// comma-separated codes, such as 601, 612.
EWUsoCFDI Uso(const char* clave, const char* descripcion, bool moral, const char* regimenes)
{
    EWUsoCFDI u;
    u.c_usocfdi = QString::fromUtf8(clave);
    u.descripcion = QString::fromUtf8(descripcion);
    u.aplicaPersonaFisica = true;
    u.aplicaPersonaMoral = moral;
    u.regimenFiscalReceptor = QString::fromUtf8(regimenes);
    return u;
}

void Catalogos(FakeCentral& central)
{
    const QString endpoint = QStringLiteral("wsFacturacionTimbrado.asmx");
    central.Responder(endpoint, "ObtenerMetodosPagoSAT",
        ConEstado(std::vector { Metodo("PUE", "Pago en una sola exhibición"),
            Metodo("PPD", "Pago en parcialidades o diferido") }));
    central.Responder(endpoint, "ObtenerFormasPagosSAT",
        ConEstado(std::vector { Forma("01", "Efectivo"), Forma("03", "Transferencia electrónica"),
            Forma("04", "Tarjeta de crédito"), Forma("28", "Tarjeta de débito"),
            Forma("99", "Por definir") }));
    central.Responder(endpoint, "ObtenerRegimenesFiscalesSAT",
        ConEstado(std::vector { Regimen("601", "General de Ley Personas Morales", true, false),
            Regimen("612", "Personas Físicas con Actividades Empresariales", false, true),
            Regimen("616", "Sin obligaciones fiscales", false, true) }));
    central.Responder(endpoint, "ObtenerUsoCfdis",
        ConEstado(std::vector { Uso("G03", "Gastos en general", true, "601, 612"),
            Uso("S01", "Sin efectos fiscales", true, "601, 612, 616"),
            Uso("CP01", "Pagos", false, "616") }));
    central.Responder(endpoint, "ObtenerBloqueoFacturarUsuariosPorUsuarioPorCliente",
        respuesta { 0, Exito, QStringLiteral("False") });
}

}

std::shared_ptr<FacturacionCentral> FacturacionCentral::Instalar(
    FakeCentral& central, std::shared_ptr<VentasCentrales> Ventas)
{
    // The handlers capture this shared pointer, so the state lives as long as they do even if the
    // caller drops its own.
    auto estado = std::make_shared<FacturacionCentral>();
    estado->ventas_ = std::move(Ventas);
    wsTiposDocumento::EWTipoDocumento tipo;
    tipo.IdTipoDocumento = QStringLiteral("5");
    tipo.Descripcion = QStringLiteral("VENTA");
    central.Responder("wsTiposDocumento.asmx", "ObtenerTipoDocumentoPorDescripcion", tipo);
    wsConfiguracionCFDs::EWConfiguracionCFDs configuracion;
    configuracion.IdConfiguracionCFD = 1;
    configuracion.Version = QStringLiteral("4.0");
    central.Responder(
        "wsConfiguracionCFDs.asmx", "ObtenerConfiguracionCFDPorIdEmpresaIdTipoDoc", configuracion);
    Catalogos(central);
    central.Manejar("wsFacturacionTimbrado.asmx", "Facturar",
        [estado](const PeticionRecibida& p) { return estado->Facturar(p); });
    central.Manejar("wsPedidos.asmx", "ObtenerPedido",
        [estado](const PeticionRecibida& p) { return estado->Pedido(p); });
    return estado;
}

void FacturacionCentral::GuardarEn(const QString& archivo)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    archivo_ = archivo;
    QFile guardado(archivo);
    // A file that cannot be opened, as on a first run, leaves the list as it is; the name is
    // already kept, so the next stamp tries to create it.
    if (!guardado.open(QIODevice::ReadOnly))
        return;
    // One invoice a line: the sale's web id, the folio and the fiscal id, separated by tabs.
    while (!guardado.atEnd()) {
        const QList<QByteArray> campos = guardado.readLine().trimmed().split('\t');
        // Lines without exactly three fields or with a sale id not above 0 are skipped. The file's
        // order is id, folio, uuid while the struct's is id, uuid, folio, so fields 2 and 1 swap
        // places.
        if (campos.size() == 3 && campos[0].toInt() > 0)
            facturas_.push_back(
                { campos[0].toInt(), QString::fromUtf8(campos[2]), QString::fromUtf8(campos[1]) });
    }
}

// Expects candado_ to be held already; std::mutex is not recursive, so locking it here again could
// deadlock Facturar.
void FacturacionCentral::Escribir() const
{
    if (archivo_.isEmpty())
        return;
    // Rewrites the whole list. QSaveFile replaces the old file only on commit, so a write cut
    // short leaves the previous contents in place.
    QSaveFile archivo(archivo_);
    if (!archivo.open(QIODevice::WriteOnly))
        return;
    for (const FacturaCentral& f : facturas_)
        archivo.write(QByteArray::number(f.idPedido) + '\t' + f.folio.toUtf8() + '\t'
            + f.uuid.toUtf8() + '\n');
    archivo.commit();
}

std::vector<FacturaCentral> FacturacionCentral::Facturas() const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    return facturas_;
}

void FacturacionCentral::Rechazar(int IdPedido, const QString& Mensaje)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    rechazos_[IdPedido] = Mensaje;
}

RespuestaFake FacturacionCentral::Facturar(const PeticionRecibida& p)
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    const int idPedido = Parametro(p, "IdPedidos").toInt();
    EResultado resultado;
    resultado.Info = InfoEntidad();
    // A planned refusal is checked first and stays in force: it applies on each attempt, even to a
    // sale already stamped.
    if (const auto rechazo = rechazos_.find(idPedido); rechazo != rechazos_.end()) {
        resultado.Info->Estado = EstadoEntidad::Error;
        resultado.Info->Mensaje = rechazo->second;
        return RespuestaFake::Con(QStringLiteral("Facturar"), resultado);
    }
    for (const FacturaCentral& f : facturas_)
        if (f.idPedido == idPedido) {
            resultado.Info->Estado = EstadoEntidad::Error;
            resultado.Info->Mensaje
                = QStringLiteral("La venta ya cuenta con la factura ") + f.folio;
            return RespuestaFake::Con(QStringLiteral("Facturar"), resultado);
        }
    // The fiscal id is fixed by the sale: 42 ends in 000000000042. The folio follows the list, so
    // after two invoices, loaded or stamped, comes F-3.
    FacturaCentral factura { idPedido,
        QStringLiteral("5F1C0D2E-0000-4000-8000-%1").arg(idPedido, 12, 10, QLatin1Char('0')),
        QStringLiteral("F-%1").arg(facturas_.size() + 1) };
    facturas_.push_back(factura);
    Escribir();
    // Runs with candado_ still held, so Facturado must not call back into this object.
    if (ventas_)
        ventas_->Facturado(idPedido);
    resultado.Exito = true;
    resultado.Info->Mensaje = QStringLiteral("Factura generada correctamente.<br />Folio: ")
        + factura.folio + QStringLiteral("<br/>UUID: ") + factura.uuid;
    return RespuestaFake::Con(QStringLiteral("Facturar"), resultado);
}

RespuestaFake FacturacionCentral::Pedido(const PeticionRecibida& p) const
{
    const std::lock_guard<std::mutex> bloqueo(candado_);
    wsPedidos::clPedido pedido;
    // Any id gets a row; until the sale is stamped, the row goes without UUID and folio.
    pedido.IdPedido = Parametro(p, "IdPedido").toInt();
    for (const FacturaCentral& f : facturas_)
        if (f.idPedido == pedido.IdPedido) {
            pedido.UUIDFactura = f.uuid;
            pedido.FolioFactura = f.folio;
        }
    return RespuestaFake::Con(QStringLiteral("ObtenerPedido"), ConEstado(std::vector { pedido }));
}
