/*
 * Turns a small table of promotions into the two lists a client needs: the promotions themselves
 * and the products they apply to. Both are built from the same table row, so ids, type, period and
 * name agree between them. Dates are computed from the current day when the demo is loaded.
 */
#include "CuentaDemo.h"

#include "ListaDemo.h"
#include "services/wsPromociones.h"
#include "services/wsPromocionesAplica.h"

#include <QTimeZone>

namespace {

constexpr int IdEmpresa = 1;

// One promotion of each kind, each for one product of the catalogue (P0010 to P0014), for every
// customer, accumulative, valid today whatever day the demo runs.
struct TPromocionDemo {
    int Id;
    const char* Nombre;
    int Tipo;
    const char* Periodo;
    int DiasAntes; // the period starts this many days before today
    int DiasDespues; // and ends this many days after it
    // Amounts are kept as text and converted by Numero(), so no binary rounding enters the
    // decimals; "0" marks a value the promotion does not use.
    const char* Porcentaje;
    const char* Precio;
    const char* Cantidad1;
    const char* Cantidad2;
    int IdProducto;
};

// Which amounts count depends on the kind: number 2 holds its 3 and 2 in the two quantities,
// number 3 its 50 % and the 5 pieces, and number 5 its price of 50 for 3 pieces.
const TPromocionDemo Promociones[] = {
    { 1, "Descuento de temporada", 1, "RANGO FECHAS", 30, 30, "10", "0", "0", "0", 10 },
    { 2, "Lleva 3 paga 2", 2, "FECHA ESPECIAL", 0, 0, "0", "0", "3", "2", 11 },
    { 3, "Cada 5 piezas, una a mitad de precio", 4, "ABIERTO", 365, 365, "50", "0", "0", "5", 12 },
    { 4, "Mayoreo desde 12 piezas", 5, "ABIERTO", 365, 365, "0", "0", "12", "2", 13 },
    { 5, "3 por $50", 6, "ABIERTO", 365, 365, "0", "50", "3", "0", 14 },
};

soap::Decimal Numero(const char* texto)
{
    return soap::Decimal::DesdeTexto(std::string_view(texto));
}

// Midnight of the local calendar day, labelled as UTC without shifting it. With 30 days either
// side, a demo loaded on 15 June runs from 16 May to 15 July.
QDateTime Dia(int dias)
{
    return QDateTime(QDate::currentDate().addDays(dias), QTime(0, 0), QTimeZone::utc());
}

wsPromociones::clPromociones Promocion(const TPromocionDemo& d)
{
    wsPromociones::clPromociones p;
    p.IdPromocion = d.Id;
    p.Nombre = QString::fromUtf8(d.Nombre);
    p.Descripcion = p.Nombre;
    p.IdTipoPromocion = d.Tipo;
    p.MontoPorcentaje = Numero(d.Porcentaje);
    p.MontoPrecio = Numero(d.Precio);
    p.Cantidad1 = Numero(d.Cantidad1);
    p.Cantidad2 = Numero(d.Cantidad2);
    p.PeriodoPromocion = QString::fromLatin1(d.Periodo);
    p.FechaInicial = Dia(-d.DiasAntes);
    p.FechaFinal = Dia(d.DiasDespues);
    p.IdEstatusPromocion = 1;
    p.EstatusPromocion = QStringLiteral("ACTIVA");
    // Not for all products, so the promotion depends on its row from Aplica() to name the product;
    // customers need no such row.
    p.AplicaTodosProductos = false;
    p.AplicaTodosClientes = true;
    p.TipoDescuento = QStringLiteral("A");
    // All six hours are set to midnight, so none of the three schedules is left as an empty text.
    for (QString* hora : { &p.Horario1HoraInicio, &p.Horario2HoraInicio, &p.Horario3HoraInicio,
             &p.Horario1HoraFin, &p.Horario2HoraFin, &p.Horario3HoraFin })
        *hora = QStringLiteral("00:00:00");
    p.IdEmpresa = IdEmpresa;
    return p;
}

// One row per promotion, which is why the promotion's id can also serve as the row's own id.
wsPromocionesAplica::clPromocionesAplica Aplica(const TPromocionDemo& d)
{
    wsPromocionesAplica::clPromocionesAplica a;
    a.IdPromocionAplica = d.Id;
    a.IdPromocion = d.Id;
    a.IdProducto = d.IdProducto;
    a.IdTipoPromocion = d.Tipo;
    a.NombrePromocion = QString::fromUtf8(d.Nombre);
    a.EstatusPromocion = QStringLiteral("ACTIVA");
    a.PeriodoPromocion = QString::fromLatin1(d.Periodo);
    a.TipoDescuento = QStringLiteral("A");
    a.Cantidad1 = Numero(d.Cantidad1);
    // Must be formatted like the catalogue's product code: product 10 gives P0010.
    a.NumeroProducto = QStringLiteral("P%1").arg(d.IdProducto, 4, 10, QLatin1Char('0'));
    return a;
}

}

void CuentaDemo::CargarPromociones(FakeCentral& central)
{
    std::vector<wsPromociones::clPromociones> promociones;
    std::vector<wsPromocionesAplica::clPromocionesAplica> aplica;
    // Both lists grow in the same pass, so no promotion is served without its product.
    for (const TPromocionDemo& d : Promociones) {
        promociones.push_back(Promocion(d));
        aplica.push_back(Aplica(d));
    }
    Lista(central, "wsPromociones.asmx", "ObtenerPromocionesPorEmpresa", promociones);
    Lista(central, "wsPromocionesAplica.asmx", "ObtenerPromocionesAplicaPorEmpresa", aplica);
}
