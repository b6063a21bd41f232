#include "JornadaDia.h"
#include "TiendaDia.h"
#include "fakes/FacturacionCentral.h"
#include "fakes/VentasCentrales.h"

#include <QProcessEnvironment>

#include <algorithm>
#include <iostream>

namespace {

// The day to run: the fixed CI day, or the seed and length that TOVANEL_DIA_SEMILLA and
// TOVANEL_DIA_OPERACIONES (scripts/dias-generados) ask for.
OpcionesDia OpcionesDelEntorno()
{
    const QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    OpcionesDia opciones;
    opciones.PromocionesPorVolumen = true;
    bool ok = false;
    if (const uint semilla = entorno.value("TOVANEL_DIA_SEMILLA").toUInt(&ok); ok)
        opciones.Semilla = semilla;
    opciones.TasaDolar = TasaDolarDeSemilla(opciones.Semilla);
    if (const int operaciones = entorno.value("TOVANEL_DIA_OPERACIONES").toInt(&ok);
        ok && operaciones > 0)
        opciones.Operaciones = operaciones;
    return opciones;
}

class DiasGeneradosGuiTest : public TiendaDia { };

// A day of sales, returns, invoices, deposits, withdrawals and cuts through the pages, each
// operation held to the day's rules as soon as it is done.
TEST_F(DiasGeneradosGuiTest, UnDiaCuadraAlCentavo)
{
    const OpcionesDia opciones = OpcionesDelEntorno();
    // The day's dollar, the rate the shop took this morning.
    bd.Ejecutar(QStringLiteral("UPDATE IdsTiposCambio SET Valor = %1")
                    .arg(double(opciones.TasaDolar) / 100, 0, 'f', 2));
    // The office takes a sale's upload and stamps its invoice, on the link the cashier opens
    // only for them.
    const std::shared_ptr<VentasCentrales> ventas = VentasCentrales::Instalar(central);
    const std::shared_ptr<FacturacionCentral> facturas = FacturacionCentral::Instalar(central);
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    JornadaDia jornada(opciones, cajero, [&facturas](int IdPedidoWeb) {
        return int(std::ranges::count_if(facturas->Facturas(),
            [IdPedidoWeb](const FacturaCentral& f) { return f.idPedido == IdPedidoWeb; }));
    });

    const QString falla = jornada.Correr();

    std::cout << "semilla " << opciones.Semilla << ", " << opciones.Operaciones
              << " operaciones, dólar a " << CuentasDia::Pesos(opciones.TasaDolar).toStdString()
              << ": " << jornada.Resumen().toStdString() << std::endl;
    EXPECT_EQ(falla.toStdString(), "") << "semilla " << opciones.Semilla;
}

}
