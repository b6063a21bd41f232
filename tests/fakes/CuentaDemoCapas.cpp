/*
 * Fills the fake central service with products whose stock is kept by series, lot, customs paper
 * or variant, and with two packages. Builders make single rows from a few arguments, and the
 * loaders Capas, Variantes and Paquetes collect them and register them as answers. Stock travels
 * apart from the layers and variants and joins them by id, as components join their package, so an
 * id changed in one list must be changed in the other. CargarCapas registers those answers, while
 * ProductosCapas returns the matching catalogue rows to its caller.
 */
#include "CuentaDemoCapas.h"
#include "CuentaDemo.h"

#include "FakeCentral.h"
#include "ListaDemo.h"
#include "platform/rtl/Reloj.h"
#include "services/wsDetallePaquete.h"
#include "services/wsPaquetes.h"
#include "services/wsProductosCapas.h"
#include "services/wsProductosCaracteristicas.h"

#include <QDateTime>
#include <QTimeZone>

#include <vector>

using namespace CuentaDemo;

namespace {

constexpr int IdEmpresa = 1;
constexpr int IdAlmacen = 1;
constexpr int IdAgua = 2; // P0002, sold by lot
constexpr int IdSerie = 401;
constexpr int IdLote = 402;
constexpr int IdPedimento = 403;
constexpr int IdVariantes = 404;
constexpr int IdPaqueteUnaLinea = 1;
constexpr int IdPaqueteComponentes = 2;

soap::Decimal Dec(double valor)
{
    return soap::Decimal(valor);
}

// Midnight is given in UTC, so the date does not depend on the time zone of the machine that runs
// the demo.
QDateTime Fecha(int anio, int mes, int dia)
{
    return QDateTime(QDate(anio, mes, dia), QTime(0, 0), QTimeZone::utc());
}

// Builds the catalogue row of a product sold by the piece. The code pads the id to six digits, so
// 401 gives 7502000000401; Capa derives the same code, and Variantes and Componente repeat it as a
// literal for 404 and 402. The control value follows the kind of stock: ProductosCapas passes 4
// for series, 8 for lots, 16 for customs paper and 2 for variants.
wsComercial::clProductoComercial Producto(
    int id, const QString& numero, const char* descripcion, double precio, int control)
{
    wsComercial::clProductoComercial p;
    p.CIDProducto = id;
    p.Codigo = numero;
    p.Descripcion = QString::fromUtf8(descripcion);
    p.CodigoProducto = QStringLiteral("7502000%1").arg(id, 6, 10, QLatin1Char('0'));
    p.UnidadMedida = QStringLiteral("PZA");
    p.Precio1 = p.Precio2 = Dec(precio);
    // List 10 is in dollars because the company row in CuentaDemoEmpresa.cpp assigns that list to
    // the dollar; lists 1 and 2 are in pesos.
    p.Precio10 = PrecioDolares(precio);
    p.EstatusProducto = QStringLiteral("ACTIVO");
    p.IdEmpresa = IdEmpresa;
    p.CantidadFiscal = Dec(1);
    p.DesglosarImpuestos = true;
    p.ClaveUnidadVenta = p.ClaveUnidadCompra = QStringLiteral("PZA");
    p.ClaveProdServSAT = QStringLiteral("01010101");
    p.ClaveUnidadSAT = QStringLiteral("H87");
    p.ControlExistencia = control;
    return p;
}

// Common part of a layer row: Serie, Lote and Pedimento start from it and then fill the fields of
// their own kind. The id is what the stock rows in Capas refer to.
wsProductosCapas::clProductoCapa Capa(int id, int producto, const QString& numero)
{
    wsProductosCapas::clProductoCapa c;
    c.IdProductoCapa = id;
    c.IdProducto = producto;
    c.NumeroProducto = numero;
    c.CodigoProducto = QStringLiteral("7502000%1").arg(producto, 6, 10, QLatin1Char('0'));
    c.IdEmpresa = IdEmpresa;
    return c;
}

wsProductosCapas::clProductoCapa Serie(int id, const char* serie)
{
    wsProductosCapas::clProductoCapa c = Capa(id, IdSerie, NumeroProductoSerie);
    c.DescripcionProducto = QStringLiteral("Teléfono celular básico");
    c.NumeroSerie = QString::fromLatin1(serie);
    return c;
}

// A lot made on the 10th of `mes` of 2024 that expires on `caducidad`.
wsProductosCapas::clProductoCapa Lote(int id, int producto, const QString& numero,
    const char* lote, int mes, const QDate& caducidad)
{
    wsProductosCapas::clProductoCapa c = Capa(id, producto, numero);
    c.NumeroLote = QString::fromLatin1(lote);
    c.FechaHoraFabricacion = Fecha(2024, mes, 10);
    c.FechaHoraCaducidad = QDateTime(caducidad, QTime(0, 0), QTimeZone::utc());
    return c;
}

// The 10th of `mes` two years from now: a lot still good whenever the demo runs.
QDate Vigente(int mes)
{
    // The 10th exists in every month, so the date is valid for any `mes` from 1 to 12.
    return QDate(Hoy().year() + 2, mes, 10);
}

wsProductosCapas::clProductoCapa Pedimento()
{
    wsProductosCapas::clProductoCapa c = Capa(4031, IdPedimento, NumeroProductoPedimento);
    // Customs office 47 appears as the second group of this number, in NumeroAduana and in
    // ClaveSAT, so the three have to change together.
    c.NumeroPedimento = QStringLiteral("24 47 3807 4001234");
    c.FechaHoraPedimento = Fecha(2024, 3, 4);
    c.NumeroAduana = 47;
    c.Aduana = QStringLiteral("Aeropuerto Internacional de la Ciudad de México");
    c.ClaveSAT = QStringLiteral("47");
    return c;
}

// Series SN-0003 is sold out: only the other two are offered. Lot LT-2401 of the medicine has
// expired; LT-2402 is good.
void Capas(FakeCentral& central)
{
    Lista(central, "wsProductosCapas.asmx", "ObtenerCapasProductosPorEmpresa",
        std::vector { Lote(1, IdAgua, QStringLiteral("P0002"), "L-2024-01", 1, Vigente(1)),
            Serie(4011, "SN-0001"), Serie(4012, "SN-0002"), Serie(4013, "SN-0003"),
            Lote(4021, IdLote, NumeroProductoLote, "LT-2401", 1, LoteCaducado),
            Lote(4022, IdLote, NumeroProductoLote, "LT-2402", 2, Vigente(2)), Pedimento() });
    wsProductosCapas::ValueTupleOfInt32StringListOfEExistenciasProductoCapa existencias;
    // Pairs of layer id and stock, whose ids must match the layers registered above. The 0 for
    // 4013 is what makes SN-0003 sold out, while the expired lot 4021 still has 10, so its date
    // alone rules it out.
    const std::pair<int, double> stock[] = { { 1, 25 }, { 4011, 1 }, { 4012, 1 }, { 4013, 0 },
        { 4021, 10 }, { 4022, 5 }, { 4031, 8 } };
    for (const auto& [capa, existencia] : stock) {
        wsProductosCapas::EExistenciasProductoCapa e;
        e.IdProductoCapa = capa;
        e.IdAlmacen = IdAlmacen;
        e.Existencia = Dec(existencia);
        existencias.Item3.push_back(e);
    }
    central.Responder("wsProductosCapas.asmx", "ObtenerExistenciasPorEmpresa", existencias);
}

// Registers two variants of product 404 that share size M and differ in color, numbered PLA-01-R-M
// and PLA-01-A-M. Their price repeats the 149.90 of the catalogue row in ProductosCapas, and their
// stock goes out in a second answer under variant ids 1 and 2.
void Variantes(FakeCentral& central)
{
    using wsProductosCaracteristicas::clCaracteristicas;
    const auto caracteristica = [](int id, const char* clave, const char* descripcion) {
        clCaracteristicas c;
        c.IdCaracteristica = id;
        c.ClaveCaracteristica = QString::fromLatin1(clave);
        c.DescripcionCaracteristica = QString::fromUtf8(descripcion);
        return c;
    };
    const auto variante = [&](int id, const char* color, int idColor, const char* nombre) {
        wsProductosCaracteristicas::clProductoCaracteristica v;
        v.IdProductoCaracteristica = id;
        v.IdProducto = IdVariantes;
        v.CodigoProducto = QStringLiteral("7502000000404");
        v.NumeroProducto = NumeroProductoVariantes;
        v.DescripcionProducto = QStringLiteral("Playera algodón");
        v.NumeroProductoCaracteristica = QStringLiteral("PLA-01-%1-M").arg(color);
        v.PrecioUnitarioCaracteristica = Dec(149.90);
        v.Cararteristica1 = caracteristica(idColor, color, nombre);
        v.Cararteristica2 = caracteristica(10, "M", "Mediana");
        return v;
    };
    Lista(central, "wsProductosCaracteristicas.asmx", "ObtenerCaracteristicasProductosPorEmpresa",
        std::vector { variante(1, "R", 1, "Rojo"), variante(2, "A", 2, "Azul") });
    wsProductosCaracteristicas::ValueTupleOfInt32StringListOfEExistenciasProductoCaracteristica
        existencias;
    for (const auto& [id, existencia] : { std::pair { 1, 12.0 }, std::pair { 2, 3.5 } }) {
        wsProductosCaracteristicas::EExistenciasProductoCaracteristica e;
        e.IdProductoCaracteristica = id;
        e.IdAlmacen = IdAlmacen;
        e.Existencia = Dec(existencia);
        existencias.Item3.push_back(e);
    }
    central.Responder(
        "wsProductosCaracteristicas.asmx", "ObtenerExistenciasPorEmpresa", existencias);
}

wsPaquetes::clPaquetes Paquete(
    int id, const QString& codigo, const char* descripcion, double precio, bool unaLinea)
{
    wsPaquetes::clPaquetes p;
    p.IdPaquete = id;
    p.Codigo = codigo;
    p.IdEmpresa = IdEmpresa;
    p.Descripcion = QString::fromUtf8(descripcion);
    p.AplicaTodosClientes = true;
    p.PrecioUnitario = p.ImporteTotal = Dec(precio);
    // The price includes 16 % tax, so the subtotal is the price divided by 1.16: 89 gives about
    // 76.72. The divisor has to agree with the 0.160000 rate registered in Paquetes.
    p.SubTotal = Dec(precio / 1.16);
    // Counts component rows, not units: KIT-BOTIQUIN has two rows but three pieces, two of MED-01
    // and one of P0011.
    p.CantidadProductos = Dec(2);
    p.Unidad = QStringLiteral("PZA");
    p.ClaveProdServSAT = QStringLiteral("01010101");
    p.ClaveUnidadSAT = QStringLiteral("H87");
    p.DesglosarImpuestos = true;
    p.DefinirCamposExtra = unaLinea;
    return p;
}

wsDetallePaquete::clDetallePaquete Componente(
    int id, int paquete, int producto, const QString& numero, double cantidad, double precio)
{
    wsDetallePaquete::clDetallePaquete d;
    d.IdDetallePaquete = id;
    d.IdPaquete = paquete;
    d.IdProducto = producto;
    d.NumeroProducto = numero;
    // MED-01 belongs to ProductosCapas, whose codes start with 7502000. The other components take
    // the prefix 7501000, so product 5 gives 7501000000005.
    d.CodigoProducto = producto == IdLote
        ? QStringLiteral("7502000000402")
        : QStringLiteral("7501000%1").arg(producto, 6, 10, QLatin1Char('0'));
    d.Cantidad = d.CantidadBase = Dec(cantidad);
    d.ClaveUnidad = d.ClaveUnidadBase = QStringLiteral("PZA");
    d.PrecioUnitario = Dec(precio);
    return d;
}

// The components are answered for the package asked for.
void Componentes(FakeCentral& central)
{
    // The component amounts add up to the package price: 39 + 50 = 89 for package 1, and 2 x 35 +
    // 29 = 99 for package 2.
    const std::vector<wsDetallePaquete::clDetallePaquete> componentes {
        Componente(1, IdPaqueteUnaLinea, 5, QStringLiteral("P0005"), 1, 39),
        Componente(2, IdPaqueteUnaLinea, 3, QStringLiteral("P0003"), 1, 50),
        Componente(3, IdPaqueteComponentes, IdLote, NumeroProductoLote, 2, 35),
        Componente(4, IdPaqueteComponentes, 11, QStringLiteral("P0011"), 1, 29),
    };
    const QString operacion = QStringLiteral("ObtenerDetallesPaquete");
    // The handler copies the operation name and the components because it runs after this function
    // has returned. With valid credentials, idPaquete 2 gets the status followed by rows 3 and 4;
    // an absent, non-numeric or unknown id gets the status alone, still marked as success.
    central.Manejar(
        "wsDetallePaquete.asmx", operacion, [operacion, componentes](const PeticionRecibida& p) {
            const bool valida = CredencialesValidas(p);
            const ParametroRecibido* paquete = p.Parametro(QStringLiteral("idPaquete"));
            wsDetallePaquete::clDetallePaquete estado;
            estado.IdRespuesta = valida ? 0 : 1;
            estado.MensajeRespuesta = valida ? Exito : Rechazo;
            std::vector lista { estado };
            for (const auto& d : componentes)
                if (valida && paquete && paquete->texto.toInt() == d.IdPaquete)
                    lista.push_back(d);
            return RespuestaFake::Con(operacion, lista);
        });
}

void Paquetes(FakeCentral& central)
{
    Lista(central, "wsPaquetes.asmx", "ObtenerPaquetesPorEmpresa",
        std::vector {
            Paquete(IdPaqueteUnaLinea, CodigoPaqueteUnaLinea, "Paquete desayuno", 89, true),
            Paquete(
                IdPaqueteComponentes, CodigoPaqueteComponentes, "Botiquín básico", 99, false) });
    Componentes(central);
    std::vector<wsPaquetes::clPaqueteImpuesto> impuestos;
    for (const int paquete : { IdPaqueteUnaLinea, IdPaqueteComponentes }) {
        wsPaquetes::clPaqueteImpuesto i;
        i.IdPaqueteImpuesto = paquete;
        i.IdPaquete = paquete;
        i.Tipo = QStringLiteral("Trasladado");
        i.Impuesto = QStringLiteral("IVA");
        i.TipoFactor = QStringLiteral("Tasa");
        // Parsed from text so that the rate does not pass through a double, which cannot hold 0.16
        // exactly.
        i.TasaOCuota = soap::Decimal::DesdeTexto(QStringLiteral("0.160000"));
        i.Desglosar = QStringLiteral("Desglosar");
        i.AplicarEn = QStringLiteral("No Afecta SubTotal");
        i.Orden = 1;
        impuestos.push_back(i);
    }
    Lista(central, "wsPaquetes.asmx", "ObtenerPaquetesImpuestosPorEmpresa", impuestos);
}

}

std::vector<wsComercial::clProductoComercial> CuentaDemo::ProductosCapas()
{
    return { Producto(IdSerie, NumeroProductoSerie, "Teléfono celular básico", 899, 4),
        Producto(IdLote, NumeroProductoLote, "Paracetamol 500 mg caja", 35, 8),
        Producto(IdPedimento, NumeroProductoPedimento, "Llanta importada 185/65 R15", 1450, 16),
        Producto(IdVariantes, NumeroProductoVariantes, "Playera algodón", 149.90, 2) };
}

void CuentaDemo::CargarCapas(FakeCentral& central)
{
    // The three loaders register different operations and read nothing from one another, so their
    // order is free.
    Capas(central);
    Variantes(central);
    Paquetes(central);
}
