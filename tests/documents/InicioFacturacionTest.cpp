/*
 * Drives the ways into the invoicing page, from the sales history, a quick sale and a general
 * sale, and then checks the customer's fields once the page is open. A sale that passes the first
 * checks is opened by background work, so a test has to wait with EsperarTrabajadores before it
 * looks at the current tab. The refusals of quick and general sales are expected at once, with no
 * worker running.
 */
#include "printing/FacturacionPrueba.h"

#include "documents/InicioFacturacion.h"
#include "support/Casos.h"

namespace {

// A history row and what pressing "&Facturar" on it gives.
struct CasoHistorial : CasoTabla {
    TFilaHistorialFacturar fila;
    const char* mensaje; // "" when the page opens
};

// The refused rows each differ in one field from EnWebSinPendientes, the row that opens: no row
// selected, a status other than PAGADO, or an empty web id. A new case should keep to one
// difference, so that its message can be tied to one check.
const CasoHistorial CasosHistorial[] = {
    { { "SinFila" }, { false, "9001", "PAGADO", "1", "True", "False" },
        "Seleccione una venta del grid." },
    { { "Facturada" }, { true, "9001", "FACTURADO", "1", "True", "False" },
        "La venta no se encuentra pagada." },
    { { "EnWebSinPendientes" }, { true, "9001", "PAGADO", "1", "True", "False" }, "" },
    { { "IdWebVacio" }, { true, "", "PAGADO", "1", "True", "False" },
        "Ocurrio un error al validar venta para facturar." },
};

class InicioHistorialTest : public FacturacionPrueba,
                            public testing::WithParamInterface<CasoHistorial> { };

TEST_P(InicioHistorialTest, AbreSoloUnaVentaPagadaEnWeb)
{
    const CasoHistorial& c = GetParam();
    FacturarHistorialVentas(c.fila);
    ASSERT_TRUE(EsperarTrabajadores(30000));
    const bool abierta = ventana.TabControl1->currentWidget() == Pagina();
    EXPECT_EQ(QString(c.mensaje).isEmpty(), abierta);
    EXPECT_EQ(QString(c.mensaje).isEmpty() ? QStringList() : QStringList { c.mensaje },
        mensajes.Textos());
    // Nothing is uploaded for these rows, and a refused row asks the fake nothing.
    EXPECT_EQ(0, Solicitudes("AgregarPedidoIntegrado2"));
    // The stored status has to read "2" for opened and refused rows alike.
    EXPECT_EQ("2", Estatus());
}

INSTANTIATE_TEST_SUITE_P(Casos, InicioHistorialTest, testing::ValuesIn(CasosHistorial), NombreCaso);

TEST_F(FacturacionPrueba, VentaAgilSinPagarNoHaceNada)
{
    TPedido agil;
    agil.IdPedido = 1;
    // With status 1 the call ends silently: no worker, no message, no request and no change of
    // tab.
    agil.IdEstatus = 1;
    FacturarVentaAgil(agil);
    EXPECT_EQ(0, TrabajadoresEnCurso());
    EXPECT_NE(Pagina(), ventana.TabControl1->currentWidget());
    EXPECT_TRUE(mensajes.Textos().isEmpty());
    EXPECT_EQ(QStringList(), Operaciones());
}

TEST_F(FacturacionPrueba, VentaGeneralRevisaSaldoYEstatus)
{
    // The first field tells whether a row is selected, the second whether a balance is still owed,
    // and the third is the sale. Sale "2" gets past the first two checks and fails when it is
    // loaded.
    const std::pair<TVentaGeneralFacturar, const char*> casos[] = {
        { { false, false, "1" }, "Seleccione una venta del grid." },
        { { true, true, "1" }, "La venta debe estar saldada." },
        { { true, false, "2" }, "Ocurrió un error al cargar la venta" },
    };
    for (const auto& [venta, mensaje] : casos) {
        SCOPED_TRACE(mensaje);
        // A new answerer for each case keeps the texts of earlier cases out of the comparison.
        ContestadorMensajes respuesta;
        FacturarVentaGeneral(venta);
        EXPECT_EQ(0, TrabajadoresEnCurso());
        EXPECT_EQ(QStringList { mensaje }, respuesta.Textos());
    }
    // Sale 1 is selected and settled here, so the status is the one thing left to refuse it.
    bd.Ejecutar("UPDATE IdsPedidos SET IdEstatus = '1'");
    ContestadorMensajes respuesta;
    FacturarVentaGeneral({ true, false, "1" });
    EXPECT_EQ(0, TrabajadoresEnCurso());
    EXPECT_EQ(QStringList { "La venta debe estar en estatus PAGADO" }, respuesta.Textos());
    EXPECT_NE(Pagina(), ventana.TabControl1->currentWidget());
}

TEST_F(FacturacionPrueba, VentaGeneralEnWebAbreYCierraElModal)
{
    bool cerrado = false;
    // The callback writes to a local variable by reference, so the test must wait for the worker
    // before it returns.
    FacturarVentaGeneral({ true, false, "1", [&] { cerrado = true; } });
    EXPECT_FALSE(cerrado); // the modal stays until the page opens
    ASSERT_TRUE(EsperarTrabajadores(30000));
    EXPECT_TRUE(cerrado);
    EXPECT_EQ(Pagina(), ventana.TabControl1->currentWidget());
    // Cancelling has to lead back to the main sale tab.
    Pagina()->spdbtnCancelarFactura->click();
    EXPECT_EQ(static_cast<QWidget*>(ventana.tbitemMainPos), Pestana());
}

TEST_F(FacturacionPrueba, RFCGenericoEscritoSeVuelveMayusculasYFija616)
{
    ASSERT_EQ(0, Abrir().IdRespuesta);
    CambiarRFC("xaxx010101000");
    EXPECT_EQ("XAXX010101000", Pagina()->edtRFCReceptor->text());
    EXPECT_EQ("616 - Sin obligaciones fiscales", Pagina()->cbRegimenFiscalFactura->currentText());
    EXPECT_FALSE(Pagina()->cbRegimenFiscalFactura->isEnabled());
    // The fixed regime also narrows the uses, so the whole list is compared, placeholder included.
    QStringList usos;
    for (int i = 0; i < Pagina()->cbUsoCFDIFactura->count(); ++i)
        usos.append(Pagina()->cbUsoCFDIFactura->itemText(i));
    EXPECT_EQ(QStringList({ "Seleccione...", "S01 - Sin efectos fiscales", "CP01 - Pagos" }), usos);
}

TEST_F(FacturacionPrueba, UsoQueNoAplicaAvisaYDejaElComboVacio)
{
    // Regime 605 ends on the placeholder at index 0, and the use combo gets no entries, not even
    // its placeholder. Opening still answers 0: the user is warned but the page is there.
    bd.Ejecutar("UPDATE IdsClientes SET ClaveRegimenFiscal = '605'");
    ASSERT_EQ(0, Abrir().IdRespuesta);
    EXPECT_EQ(0, Pagina()->cbRegimenFiscalFactura->currentIndex());
    EXPECT_EQ(0, Pagina()->cbUsoCFDIFactura->count());
    EXPECT_EQ(QStringList { "El régimen fiscal del cliente o el RFC, no es correcto. Cambie el RFC "
                            "o actualice el régimen fiscal del cliente." },
        mensajes.Textos());
}

}

namespace {

TEST_F(FacturacionPrueba, RegimenDelClienteQueNoAplicaQuedaSinSeleccion)
{
    bd.Ejecutar("UPDATE IdsClientes SET ClaveRegimenFiscal = '616', ClaveUsoCFDI = 'S01'");
    ASSERT_EQ(0, Abrir().IdRespuesta);
    // Here the index is -1, nothing selected, and not 0, the placeholder. Generar must treat that
    // as a missing regime too.
    EXPECT_EQ(-1, Pagina()->cbRegimenFiscalFactura->currentIndex());
    Generar();
    EXPECT_EQ("Seleccione el regimen fiscal.", Mensaje());
}

}
