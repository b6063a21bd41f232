#include "CuentaDemo.h"

#include "ListaDemo.h"
#include "services/wsPromociones.h"

#include <QTimeZone>

namespace {

// Open all year, for every customer and product of the demo company.
wsPromociones::clPromociones Promocion(int id, const char* nombre, int tipo, const char* descuento,
    const char* porcentaje, const char* cantidad1, const char* cantidad2)
{
    wsPromociones::clPromociones p;
    p.IdPromocion = id;
    p.Nombre = QString::fromUtf8(nombre);
    p.Descripcion = p.Nombre;
    p.IdTipoPromocion = tipo;
    p.MontoPorcentaje = soap::Decimal::DesdeTexto(std::string_view(porcentaje));
    p.Cantidad1 = soap::Decimal::DesdeTexto(std::string_view(cantidad1));
    p.Cantidad2 = soap::Decimal::DesdeTexto(std::string_view(cantidad2));
    p.PeriodoPromocion = QStringLiteral("ABIERTO");
    p.FechaInicial = QDateTime(QDate(2024, 1, 1), QTime(0, 0), QTimeZone::utc());
    p.FechaFinal = QDateTime(QDate(2030, 12, 31), QTime(23, 59), QTimeZone::utc());
    p.IdEstatusPromocion = 1;
    p.EstatusPromocion = QStringLiteral("ACTIVA");
    p.AplicaTodosProductos = true;
    p.AplicaTodosClientes = true;
    p.TipoDescuento = QString::fromLatin1(descuento);
    for (QString* hora : { &p.Horario1HoraInicio, &p.Horario2HoraInicio, &p.Horario3HoraInicio,
             &p.Horario1HoraFin, &p.Horario2HoraFin, &p.Horario3HoraFin })
        *hora = QStringLiteral("00:00:00");
    p.IdEmpresa = 1;
    return p;
}

}

void CuentaDemo::CargarPromociones(FakeCentral& central)
{
    Lista(central, "wsPromociones.asmx", "ObtenerPromocionesPorEmpresa",
        std::vector { Promocion(1, "Descuento de temporada", 1, "A", "5", "0", "0"),
            Promocion(2, "Lleva 3 paga 2", 2, "A", "0", "3", "2"),
            Promocion(3, "Mayoreo desde 12 piezas", 5, "S", "0", "12", "2") });
}
