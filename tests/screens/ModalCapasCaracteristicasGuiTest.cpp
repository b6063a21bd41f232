/*
 * Drives the modal where the cashier chooses which lots, series or variants of a product to sell.
 * A test puts articles and stock in the temporary database, opens the modal through one of the
 * Mostrar functions, writes in its grid and accepts or cancels. An accepted choice leaves through
 * the callbacks set in SetUp and lowers the stock; a refused one shows a message, keeps the modal
 * open and leaves the stock as it was. For a package the choice is written into the package object
 * instead, and a different callback is called.
 */
#include "screens/ModalCapasCaracteristicas.h"

#include "masterdata/RedondeoEmpresa.h"
#include "platform/ui/Mensajes.h"
#include "products/CDProductos.h"
#include "products/ExistenciasPrueba.h"
#include "sales/PaqueteEnCaptura.h"
#include "screens/LlenadoCapasCaracteristicas.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString SinExistencia = "Existen Productos que no se pueden surtir por falta de Existencia.";

// A choice modal whose screen records the lines it is given and answers as told.
class ModalCapasPrueba : public ExistenciasPrueba {
protected:
    void SetUp() override
    {
        ExistenciasPrueba::SetUp();
        modal.AgregarLineas = [this](const std::vector<TLineaElegida>& l) {
            // Throws before recording, so a failed call leaves agregadas empty and counts as no
            // call in the tests.
            if (lanzar)
                throw std::runtime_error("disco lleno");
            // One entry per call, each with the lines of that call: agregadas.size() counts calls
            // and agregadas[0].size() counts lines.
            agregadas.push_back(l);
            return respuesta;
        };
        modal.AgregarPaquete = [this] { ++paquetes; };
        modal.AlCerrar
            = [this](bool aceptado) { cierres.append(aceptado ? "Aceptar" : "Cancelar"); };
    }

    // Writes in a cell the modal has already filled: item() gives null for a cell without an item,
    // so the modal must be shown first. The quantity column is 11 in the layer grid and 5 in the
    // variant grid.
    void Cantidad(QTableWidget* rejilla, int fila, int columna, const QString& valor)
    {
        rejilla->item(fila, columna)->setText(valor);
    }

    TModalCapasCaracteristicas modal;
    ContestadorMensajes mensajes;
    std::vector<std::vector<TLineaElegida>> agregadas;
    // What the AgregarLineas stub answers: code 0 lets the choice through, and the -1 used further
    // down refuses it.
    TRespuesta respuesta { 0, "Éxito", {} };
    bool lanzar = false;
    int paquetes = 0;
    QStringList cierres;
};

TEST_F(ModalCapasPrueba, LotePorCodigoMuestraLaUnidadYBajaLaCantidadBase)
{
    Articulo(7, 4);
    Capa(41, 7, "", "L-1");
    Capa(42, 7, "", "L-2");
    StockCapa(41, 12);
    // A lot at 0 gets no row, which is why the grid holds only one of the two.
    StockCapa(42, 0);

    // The factor 0.5 turns base units into the unit shown: 12 in stock appear as 6. On the way
    // back it divides: 4 typed are 4 / 0.5 = 8 base units, and 12 - 8 leaves 4 in the lot.
    ASSERT_TRUE(MostrarCapasProductoPorCodigo(modal, "P-7", { "Kilogramo", 0.5 }));
    ASSERT_FALSE(modal.isHidden());
    ASSERT_EQ(1, modal.strgrdCapas->rowCount());
    EXPECT_EQ("6", modal.strgrdCapas->item(0, 10)->text());
    // Column 0 holds the mark used to pick series; lots are chosen by quantity, so it is hidden.
    EXPECT_TRUE(modal.strgrdCapas->isColumnHidden(0));
    EXPECT_FALSE(modal.recUnidadesMedidaCyC->isHidden());
    EXPECT_EQ("Kilogramo", modal.lblDescripcionUnidadCyC->text());

    Cantidad(modal.strgrdCapas, 0, 11, "4");
    modal.spdbtnAceptarSeleccionClick();

    ASSERT_EQ(1u, agregadas.size());
    ASSERT_EQ(1u, agregadas[0].size());
    const TLineaElegida& l = agregadas[0][0];
    EXPECT_EQ(41, l.IdCapa);
    EXPECT_EQ(4, l.Cantidad);
    EXPECT_EQ(8, l.CantidadBase);
    EXPECT_EQ("Lote: L-1", l.Texto);
    EXPECT_EQ("P-7", l.NumeroProducto);
    EXPECT_EQ(QStringList({ "41|4", "42|0" }), StockCapas());
    EXPECT_TRUE(modal.isHidden());
    EXPECT_EQ(QStringList({ "Aceptar" }), cierres);
    EXPECT_EQ(QStringList(), mensajes.Textos());
}

TEST_F(ModalCapasPrueba, EnterAceptaLaEleccionYElTabuladorDaLaVueltaDentroDelModal)
{
    Articulo(7, 4);
    Capa(41, 7, "", "L-1");
    StockCapa(41, 12);
    ASSERT_TRUE(MostrarCapasProductoPorCodigo(modal, "P-7", { "Pieza", 1 }));
    // Without an active window QApplication::focusWidget() would not follow the modal, and the
    // keys below would have no target.
    modal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    modal.strgrdCapas->setFocus();

    // Tab from the last control (the cancel twin) comes back to the accept twin; Backtab from
    // there reaches the grid.
    for (const QWidget* esperado :
        std::initializer_list<const QWidget*> { modal.btnFocusAceptarModalCapasCaracteristicas,
            modal.btnFocusCancelarModalCapasCaracteristicas,
            modal.btnFocusAceptarModalCapasCaracteristicas }) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), esperado);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), modal.strgrdCapas);
    Cantidad(modal.strgrdCapas, 0, 11, "3");
    // Enter is sent to the grid, not to a button: it accepts from there with the quantity just
    // typed.
    QTest::keyClick(modal.strgrdCapas, Qt::Key_Return);

    ASSERT_EQ(1u, agregadas.size());
    EXPECT_EQ(3, agregadas[0].at(0).Cantidad);
    EXPECT_TRUE(modal.isHidden());
    EXPECT_EQ(QStringList({ "Aceptar" }), cierres);
}

TEST_F(ModalCapasPrueba, EspacioYEnterEnLosGemelosAceptanOCancelan)
{
    struct Caso {
        const char* nombre;
        // A pointer to member, so the table can name a button without an object; it is bound to
        // the fixture's modal inside the loop.
        QPushButton* TModalCapasCaracteristicas::*gemelo;
        Qt::Key tecla;
        const char* cierre;
        size_t agregadas;
    };
    const Caso casos[] = {
        { "EspacioAceptar", &TModalCapasCaracteristicas::btnFocusAceptarModalCapasCaracteristicas,
            Qt::Key_Space, "Aceptar", 1 },
        { "EnterCancelar", &TModalCapasCaracteristicas::btnFocusCancelarModalCapasCaracteristicas,
            Qt::Key_Return, "Cancelar", 0 },
        { "EspacioCancelar", &TModalCapasCaracteristicas::btnFocusCancelarModalCapasCaracteristicas,
            Qt::Key_Space, "Cancelar", 0 },
    };
    Articulo(7, 4);
    Capa(41, 7, "", "L-1");
    StockCapa(41, 12);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        agregadas.clear();
        cierres.clear();
        // The same modal is opened again for each case. Only the first case takes stock, 1 of 12,
        // so the later ones still find the lot available.
        ASSERT_TRUE(MostrarCapasProductoPorCodigo(modal, "P-7", { "Pieza", 1 }));
        Cantidad(modal.strgrdCapas, 0, 11, "1");
        QPushButton* gemelo = modal.*caso.gemelo;
        gemelo->setFocus();
        QTest::keyClick(gemelo, caso.tecla);
        EXPECT_EQ(QStringList({ caso.cierre }), cierres);
        EXPECT_EQ(caso.agregadas, agregadas.size());
    }
}

TEST_F(ModalCapasPrueba, UnaEleccionRechazadaNoDejaLineaNiMovimiento)
{
    struct Caso {
        const char* nombre;
        const char* cantidad;
        TRespuesta respuesta;
        bool lanzar;
        QString mensaje;
        // Calls the stub recorded. The case that throws expects 0 although the stub was reached,
        // because it throws before recording.
        size_t llamadas;
    };
    const Caso casos[] = {
        { "CincoContraSeis", "6", { 0, "Éxito", {} }, false, SinExistencia, 0 },
        { "SinCantidad", "0", { 0, "Éxito", {} }, false,
            "La cantidad a registrar debe ser mayor a 0.", 0 },
        { "AgregadoRechazado", "2", { -1, "Sin folio", {} }, false, "Sin folio", 1 },
        { "FallaAlAgregar", "2", { 0, "Éxito", {} }, true,
            "Error al agregar los productos seleccionados: disco lleno", 0 },
    };
    Articulo(7, 4);
    Capa(41, 7, "", "L-1");
    StockCapa(41, 5);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Made inside the loop so that each case starts with no messages; while it lives it
        // receives them, rather than the fixture's own.
        ContestadorMensajes vistos;
        agregadas.clear();
        respuesta = c.respuesta;
        lanzar = c.lanzar;
        ASSERT_TRUE(MostrarCapasProductoPorCodigo(modal, "P-7", {}));
        Cantidad(modal.strgrdCapas, 0, 11, c.cantidad);
        modal.spdbtnAceptarSeleccionClick();
        EXPECT_EQ(QStringList({ c.mensaje }), vistos.Textos());
        EXPECT_EQ(c.llamadas, agregadas.size());
        // Holds also for the two cases that got as far as AgregarLineas: when the line is refused
        // or the callback throws, no stock may stay deducted.
        EXPECT_EQ(QStringList({ "41|5" }), StockCapas());
        // A refusal neither closes the modal nor calls AlCerrar, so the cashier can correct the
        // choice. The next case therefore opens it while it is still showing.
        EXPECT_FALSE(modal.isHidden());
        EXPECT_EQ(QStringList(), cierres);
    }
}

TEST_F(ModalCapasPrueba, SeriesSeMarcanYSoloLasMarcadasSeAgregan)
{
    Articulo(8, 4);
    Capa(51, 8, "S-1", "");
    Capa(52, 8, "S-2", "");
    StockCapa(51, 1);
    StockCapa(52, 1);
    ASSERT_TRUE(MostrarCapasProducto(modal, CDProductos::ObtenerProductoPorIdProducto(8)));
    ASSERT_TRUE(modal.ModoSerie());

    // Nothing is marked yet, so accepting only warns.
    modal.spdbtnAceptarSeleccionClick();
    EXPECT_EQ(QStringList({ "Seleccione al menos un registro del grid." }), mensajes.Textos());

    QStringList marcas;
    // Each selection of the mark cell flips it: True, False, True. The odd number of turns leaves
    // S-2 marked for the acceptance below.
    for (int i = 0; i < 3; ++i) {
        modal.strgrdCapasSelectCell(1, 0);
        marcas.append(modal.strgrdCapas->item(1, 0)->text());
    }
    // Selecting another column of the first row must not mark S-1.
    modal.strgrdCapasSelectCell(0, 1);
    EXPECT_EQ(QStringList({ "True", "False", "True" }), marcas);
    EXPECT_EQ("False", modal.strgrdCapas->item(0, 0)->text());

    modal.spdbtnAceptarSeleccionClick();
    ASSERT_EQ(1u, agregadas.size());
    ASSERT_EQ(1u, agregadas[0].size());
    EXPECT_EQ("Serie: S-2", agregadas[0][0].Texto);
    EXPECT_EQ(QStringList({ "51|1", "52|0" }), StockCapas());
}

// By keyboard: Space on the mark of S-2 ticks it, Enter takes that series alone.
TEST_F(ModalCapasPrueba, SerieMarcadaConEspacioSeAgrega)
{
    Articulo(8, 4);
    Capa(51, 8, "S-1", "");
    Capa(52, 8, "S-2", "");
    StockCapa(51, 1);
    StockCapa(52, 1);
    ASSERT_TRUE(MostrarCapasProducto(modal, CDProductos::ObtenerProductoPorIdProducto(8)));
    modal.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&modal));
    modal.strgrdCapas->setFocus();
    // Space acts on the current cell, so it has to be the mark of the second row before the key is
    // sent.
    modal.strgrdCapas->setCurrentCell(1, 0);

    QTest::keyClick(modal.strgrdCapas, Qt::Key_Space);
    EXPECT_EQ("True", modal.strgrdCapas->item(1, 0)->text());
    QTest::keyClick(modal.strgrdCapas, Qt::Key_Return);

    EXPECT_EQ(QStringList(), mensajes.Textos());
    ASSERT_EQ(1u, agregadas.size());
    ASSERT_EQ(1u, agregadas[0].size());
    EXPECT_EQ("Serie: S-2", agregadas[0][0].Texto);
    EXPECT_EQ(QStringList({ "51|1", "52|0" }), StockCapas());
    EXPECT_EQ(QStringList({ "Aceptar" }), cierres);
}

TEST_F(ModalCapasPrueba, VarianteSeRevisaSegunLaConfiguracion)
{
    Configurar("True");
    Articulo(9, 2);
    Variante(61, 9, "R", "Rojo");
    StockVariante(61, 5);
    ASSERT_TRUE(MostrarCaracteristicasProductoPorCodigo(modal, "P-9", {}));
    ASSERT_FALSE(modal.strgrdCaracteristicas->isHidden());
    EXPECT_EQ("R/Rojo", modal.strgrdCaracteristicas->item(0, 0)->text());
    EXPECT_EQ("5", modal.strgrdCaracteristicas->item(0, 4)->text());

    // One more than the 5 in stock: refused while the setting is True.
    Cantidad(modal.strgrdCaracteristicas, 0, 5, "6");
    modal.spdbtnAceptarSeleccionClick();
    EXPECT_EQ(QStringList({ SinExistencia }), mensajes.Textos());
    EXPECT_EQ(QStringList({ "61|5" }), StockVariantes());

    // Changed with the modal still open and the 6 still typed. The next acceptance goes through,
    // so the setting is read at each acceptance and not kept from the opening; the stock then goes
    // below zero, 5 - 6 = -1.
    bd.Ejecutar("UPDATE Configuraciones SET Valor = 'False'");
    modal.spdbtnAceptarSeleccionClick();
    ASSERT_EQ(1u, agregadas.size());
    EXPECT_EQ(61, agregadas[0][0].IdCaracteristica);
    EXPECT_EQ("Rojo/M", agregadas[0][0].Texto);
    EXPECT_EQ(QStringList({ "61|-1" }), StockVariantes());
}

TEST_F(ModalCapasPrueba, SinExistenciaAvisaYNoAbre)
{
    Articulo(10, 4);
    Capa(71, 10, "", "L");
    StockCapa(71, 0);
    Articulo(11, 6);
    // A true result does not mean the modal opened: P-10 has a layer, but at 0, and the modal
    // stays hidden. P-11 has no layer and returns false. The two calls together leave a single
    // message.
    EXPECT_TRUE(MostrarCapasProductoPorCodigo(modal, "P-10", {}));
    EXPECT_FALSE(MostrarCapasProductoPorCodigo(modal, "P-11", {}));
    EXPECT_EQ(QStringList({ "El producto no se puede surtir por falta de Existencia." }),
        mensajes.Textos());
    EXPECT_TRUE(modal.isHidden());
}

// Adds a package in memory with one component already settled and one waiting for its lots, the
// state in which a sale page hands it to the modal.
class ModalPaquetePrueba : public ModalCapasPrueba {
protected:
    void SetUp() override
    {
        ModalCapasPrueba::SetUp();
        Articulo(7, 4);
        // The package a sale page found and handed to its modal: two packages of a settled
        // component and of one taken by lot.
        paquete.Paquete.IdPaquete = 5;
        // Packages being sold. The pending component asks for this times its own quantity: 2 x 3 =
        // 6 pieces to spread over its lots.
        paquete.Paquete.CantidadSurtido = 2;
        TPaqueteDetalle simple;
        simple.IdProducto = 3;
        // Already settled, so the modal passes over it and opens on index 1.
        simple.Procesado = true;
        TPaqueteDetalle lotes;
        lotes.IdProducto = 7;
        lotes.Cantidad = 3;
        // The trailing space is deliberate input: the quantity label keeps it, while the unit
        // label shows the key trimmed.
        lotes.ClaveUnidad = "PZA ";
        for (int id : { 41, 42 }) {
            TCapa capa;
            capa.IdCapa = id;
            capa.IdProducto = 7;
            capa.NumeroLote = QString("L-%1").arg(id);
            // Each lot alone could cover the 6 pieces, so a refusal in these tests comes from the
            // sum and not from the stock.
            capa.Existencia = 10;
            lotes.Capas.push_back(capa);
        }
        paquete.Detalles = { simple, lotes };
    }

    // The quantity taken from each lot of the pending component, read from the package itself,
    // where the modal writes it. Index 1 relies on the order given to Detalles in SetUp.
    std::vector<double> Surtidas() const
    {
        std::vector<double> s;
        for (const TCapa& c : paquete.Detalles.at(1).Capas)
            s.push_back(c.CantidadSurtida);
        return s;
    }

    // The modal works on this object and not on a copy: accepting fills it and cancelling empties
    // it, so it has to outlive the choice.
    TPaqueteEnCaptura paquete;
};

TEST_F(ModalPaquetePrueba, DosPaquetesDeTresPidenSeis)
{
    ASSERT_TRUE(MostrarModalCapasCaracteristicasPaquete(modal, paquete));
    EXPECT_EQ(1, modal.IndiceDetallePaquete());
    EXPECT_FALSE(modal.layMensajePaquetes->isHidden());
    // The label gives the quantity for one package, 3, not the 6 to be chosen in all.
    EXPECT_EQ(TextoDecimalesEmpresa(3) + " PZA ", modal.lblCantidadProductoPaquete->text());
    EXPECT_EQ("PZA", modal.lblDescripcionUnidadCyC->text());

    // 4 + 3 = 7 goes over the 6 needed. The refusal must leave the package untouched: no lot
    // supplied and the component still pending.
    Cantidad(modal.strgrdCapas, 0, 11, "4");
    Cantidad(modal.strgrdCapas, 1, 11, "3");
    modal.spdbtnAceptarSeleccionClick();
    EXPECT_EQ(QStringList({ "La suma de las cantidades agregadas es mayor a la cantidad de "
                            "producto que se debe surtir." }),
        mensajes.Textos());
    EXPECT_EQ(std::vector<double>({ 0, 0 }), Surtidas());
    EXPECT_FALSE(paquete.Detalles.at(1).Procesado);
    EXPECT_FALSE(modal.isHidden());

    // 4 + 2 = 6 matches what is needed, so the component is settled. With none left pending, the
    // modal closes and the package is added once.
    Cantidad(modal.strgrdCapas, 1, 11, "2");
    modal.spdbtnAceptarSeleccionClick();
    EXPECT_EQ(std::vector<double>({ 4, 2 }), Surtidas());
    EXPECT_TRUE(paquete.Detalles.at(1).Procesado);
    EXPECT_EQ(1, paquetes);
    EXPECT_TRUE(modal.isHidden());
    EXPECT_EQ(QStringList({ "Aceptar" }), cierres);
    // A package goes out through AgregarPaquete alone; AgregarLineas is not called.
    EXPECT_TRUE(agregadas.empty());
}

TEST_F(ModalPaquetePrueba, CancelarOlvidaElPaquete)
{
    ASSERT_TRUE(MostrarModalCapasCaracteristicasPaquete(modal, paquete));
    modal.spdbtnCancelarSeleccionClick();
    // Cancelling clears the caller's package, id and components, so nothing of it is left for the
    // page to add later.
    EXPECT_EQ(0, paquete.Paquete.IdPaquete);
    EXPECT_TRUE(paquete.Detalles.empty());
    EXPECT_EQ(0, paquetes);
    EXPECT_EQ(QStringList({ "Cancelar" }), cierres);
    EXPECT_TRUE(modal.isHidden());
}

}
