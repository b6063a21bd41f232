#include "JornadaDia.h"
#include "TiendaDia.h"

#include <QProcessEnvironment>

#include <iostream>

namespace {

// The day to run: the fixed CI day, or the seed and length that TOVANEL_DIA_SEMILLA and
// TOVANEL_DIA_OPERACIONES (scripts/dias-generados) ask for.
OpcionesDia OpcionesDelEntorno()
{
    const QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    OpcionesDia opciones;
    bool ok = false;
    if (const uint semilla = entorno.value("TOVANEL_DIA_SEMILLA").toUInt(&ok); ok)
        opciones.Semilla = semilla;
    if (const int operaciones = entorno.value("TOVANEL_DIA_OPERACIONES").toInt(&ok);
        ok && operaciones > 0)
        opciones.Operaciones = operaciones;
    return opciones;
}

class DiasGeneradosGuiTest : public TiendaDia { };

// A day of sales, returns, deposits, withdrawals and cuts through the pages, each operation
// held to the day's rules as soon as it is done.
TEST_F(DiasGeneradosGuiTest, UnDiaCuadraAlCentavo)
{
    const OpcionesDia opciones = OpcionesDelEntorno();
    CajeroDia cajero(ventana, mensajes, quint16(central.Puerto()));
    JornadaDia jornada(opciones, cajero);

    const QString falla = jornada.Correr();

    std::cout << "semilla " << opciones.Semilla << ", " << opciones.Operaciones
              << " operaciones: " << jornada.Resumen().toStdString() << std::endl;
    EXPECT_EQ(falla.toStdString(), "") << "semilla " << opciones.Semilla;
}

}
