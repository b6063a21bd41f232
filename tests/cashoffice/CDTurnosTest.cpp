/*
 * Follows a register's shift through its life: opened for a seller, loaded into the drawer state,
 * closed against a cut, found again by that cut and sent to the central server. The LNTurnos calls
 * work on a temporary database with a fixed clock, and the tests compare the rows, the recorded
 * request and the exception log. Across these calls an IdTurno or a result of 0 stands for "none"
 * or "not sent", so failures show up in the log and not as exceptions.
 */
#include "cashoffice/CDTurnos.h"
#include "cashoffice/Cajon.h"
#include "cashoffice/LNTurnos.h"

#include "core/BaseDatosTemporal.h"
#include "fakes/FakeCentral.h"
#include "platform/rtl/Reloj.h"
#include "services/Credenciales.h"
#include "services/Respuesta.h"
#include "support/SesionPrueba.h"

#include <gtest/gtest.h>

namespace {

// Day, month, hour, minute and second are single digits and the day differs from the month, so a
// swapped or unpadded date would show in the stored text.
const QDateTime Momento(QDate(2024, 3, 9), QTime(8, 5, 7));

class CDTurnosTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        central.Apuntar();
        // The blanks around the values are deliberate: the request checked further down must carry
        // the user trimmed.
        EstablecerCredencialesServicio({ " Cuenta1 ", " Juan ", " secreta " });
        bd.Ejecutar("INSERT INTO idsInformacionVendedor (IdCaja, Caja, TipoCaja, IdEmpresa) VALUES "
                    "(3, 'Caja 3', 1, 1)");
        IniciarSesionPrueba(1, "Caja 3");
    }

    QStringList Turnos() const
    {
        return bd.Filas("SELECT IdTurno, IdTurnoServidor, IdVendedor, FechaHoraAperturaCaja, "
                        "IdCorteCaja, IdCaja, IdCorteCajaServidor, COALESCE(FechaCierre, 'NULL') "
                        "FROM IdsTurnos ORDER BY IdTurno");
    }

    // Members are built in this order and destroyed in reverse, so the database is there before
    // the fake server and the clock and outlives both.
    BaseDatosTemporal bd;
    FakeCentral central;
    TRelojFijo reloj { Momento };
};

TEST_F(CDTurnosTest, SinFilaNoHayTurnoAbierto)
{
    // The closed shift of register 3 gets id 1 and the open one of register 4 gets id 2, which
    // shows that the search looks at both the register and the missing closing date.
    bd.Ejecutar("INSERT INTO IdsTurnos (IdCaja, FechaHoraAperturaCaja, FechaCierre) VALUES "
                "(3, '01/03/2024 08:00:00', '01/03/2024 20:00:00'), "
                "(4, '01/03/2024 08:00:00', NULL)");

    EXPECT_EQ(LNTurnos::ObtenerTurnoAbiertoPorIdCaja(3).IdTurno, 0);
    EXPECT_EQ(LNTurnos::ObtenerTurnoAbiertoPorIdCaja(4).IdTurno, 2);
}

TEST_F(CDTurnosTest, AbrirCargaElTurnoEnElEstadoYCerrarloLoEnlazaAlCorte)
{
    LNTurnos::InsertarTurno(20);

    EXPECT_EQ(Turnos(), QStringList { "1|0|20|09/03/2024 08:05:07|0|3|0|NULL" });
    EXPECT_EQ(Cajon().TurnoActual().IdTurno, 1);
    EXPECT_EQ(Cajon().TurnoActual().IdVendedor, 20);
    EXPECT_EQ(Cajon().TurnoActual().IdCaja, 3);
    EXPECT_EQ(Cajon().TurnoActual().FechaHoraAperturaCaja, Momento);
    // An open shift has a NULL closing date in its row, and the loaded state shows it as the start
    // of 1900.
    EXPECT_EQ(Cajon().TurnoActual().FechaCierre, QDateTime(QDate(1900, 1, 1), QTime(0, 0)));

    TTurno turno = Cajon().TurnoActual();
    turno.IdCorteCaja = 44;
    // The shift still carries the 1900 closing date, so the stored one can come only from the
    // clock: 08:05:07 plus 3600 seconds is 09:05:07.
    FijarReloj(Momento.addSecs(3600));
    EXPECT_TRUE(LNTurnos::CerrarTurno(turno));

    EXPECT_EQ(Turnos(), QStringList { "1|0|20|09/03/2024 08:05:07|44|3|0|09/03/2024 09:05:07" });
    EXPECT_EQ(LNTurnos::ObtenerTurnoAbiertoPorIdCaja(3).IdTurno, 0);
    const TTurno delCorte = LNTurnos::ObtenerTurnoPorIdCorteCaja(44);
    EXPECT_EQ(delCorte.IdTurno, 1);
    EXPECT_EQ(delCorte.IdCorteCaja, 44);
    EXPECT_EQ(delCorte.FechaCierre, Momento.addSecs(3600));
    EXPECT_EQ(delCorte.FechaHoraAperturaCaja, Momento);
}

TEST_F(CDTurnosTest, CorteSinTurnoOSinFechaDeCierreNoTieneTurno)
{
    // Cut 7 has an empty closing date, cut 8 a NULL one and cut 9 no row at all; the three give
    // the same empty shift.
    bd.Ejecutar("INSERT INTO IdsTurnos (IdCaja, FechaHoraAperturaCaja, IdCorteCaja, FechaCierre) "
                "VALUES (3, '01/03/2024 08:00:00', 7, ''), (3, '01/03/2024 08:00:00', 8, NULL)");

    for (const int corte : { 7, 8, 9 }) {
        SCOPED_TRACE(corte);
        EXPECT_EQ(LNTurnos::ObtenerTurnoPorIdCorteCaja(corte).IdTurno, 0);
    }
}

TEST_F(CDTurnosTest, FechaIlegibleDaTurnoVacioYLoRegistra)
{
    // The row is found but its opening date cannot be read, so the caller gets the same 0 as for
    // no open shift; the log entry is what tells them apart.
    bd.Ejecutar("INSERT INTO IdsTurnos (IdCaja, FechaHoraAperturaCaja) VALUES (3, 'ayer')");

    EXPECT_EQ(LNTurnos::ObtenerTurnoAbiertoPorIdCaja(3).IdTurno, 0);
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al obtener Turno CDTurnos.ObtenerTurnoAbiertoPorIdCaja: "));
}

respuesta Respuesta(int id, const char* mensaje, const char* valor)
{
    return { id, mensaje, valor };
}

TEST_F(CDTurnosTest, TurnoAceptadoGuardaLosIdsDelServidor)
{
    bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdCaja, FechaHoraAperturaCaja, "
                "IdCorteCaja, FechaCierre, IdCorteCajaServidor) VALUES "
                "(0, 3, '09/03/2024 08:00:00', 5, '09/03/2024 20:30:00', 0)");
    central.Responder("wsTurnos.asmx", "AgregarTurno", Respuesta(0, "Exito", "77"));
    TTurno turno = LNTurnos::ObtenerTurnoPorIdCorteCaja(5);
    // The server's cut id is set on the struct alone. The row still has 0, so the 900 found there
    // afterwards was written by the send.
    turno.IdCorteCajaServidor = 900;

    EXPECT_EQ(LNTurnos::SincronizarTurno(turno), 77);

    EXPECT_EQ(bd.Filas("SELECT IdTurnoServidor, IdCorteCajaServidor FROM IdsTurnos"),
        QStringList { "77|900" });
    const PeticionRecibida p = central.Peticiones().back();
    EXPECT_EQ(p.Nombres(),
        QStringList({ "licencia", "usuario", "clave", "idDispositivo", "FechaHoraAperturaCaja",
            "FechaHoraCierreCaja", "IdCorteCaja", "IdCaja" }));
    EXPECT_EQ(p.Parametro("usuario")->texto, "Juan");
    // The request carries the server's id of the cut, 900, not the local 5.
    EXPECT_EQ(p.Parametro("IdCorteCaja")->texto, "900");
    EXPECT_EQ(p.Parametro("IdCaja")->texto, "3");
    EXPECT_TRUE(p.Parametro("FechaHoraAperturaCaja")->texto.startsWith("2024-03-09T08:00:00"));
    EXPECT_TRUE(p.Parametro("FechaHoraCierreCaja")->texto.startsWith("2024-03-09T20:30:00"));
}

TEST_F(CDTurnosTest, TurnoRechazadoDejaLaFilaYDevuelveCero)
{
    bd.Ejecutar("INSERT INTO IdsTurnos (IdTurnoServidor, IdCaja, FechaHoraAperturaCaja, "
                "IdCorteCaja, FechaCierre, IdCorteCajaServidor) VALUES "
                "(0, 3, '09/03/2024 08:00:00', 5, '09/03/2024 20:30:00', 0)");
    central.Responder("wsTurnos.asmx", "AgregarTurno", Respuesta(2, "Caja cerrada", ""));
    TTurno turno = LNTurnos::ObtenerTurnoPorIdCorteCaja(5);
    turno.IdCorteCajaServidor = 900;

    EXPECT_EQ(LNTurnos::SincronizarTurno(turno), 0);

    // A rejected shift leaves both columns at 0, even the cut id the struct already carried.
    EXPECT_EQ(bd.Filas("SELECT IdTurnoServidor, IdCorteCajaServidor FROM IdsTurnos"),
        QStringList { "0|0" });
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al sincronizar turno CDTurnos.SincronizarTurno: IdTurno:1 2 Caja cerrada"));
}

TEST_F(CDTurnosTest, FallaDelServicioDevuelveCeroYLoRegistra)
{
    central.Fallar("wsTurnos.asmx", "AgregarTurno", Fallo::Http500);
    // No row is stored for this shift: its id serves to recognise the log entry.
    TTurno turno;
    turno.IdTurno = 6;

    EXPECT_EQ(LNTurnos::SincronizarTurno(turno), 0);
    EXPECT_TRUE(bd.LogExcepciones().contains(
        "Error al sincronizar turno CDTurnos.SincronizarTurno: IdTurno:6 "));
}

}
