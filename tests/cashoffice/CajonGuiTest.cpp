#include "cashoffice/Cajon.h"

#include "EstacionCaja.h"
#include "cashoffice/PuertaSkims.h"
#include "printing/DestinoImpresion.h"
#include "screens/ModalSkims.h"
#include "screens/PaginaCorteCaja.h"
#include "shell/settings/PaginaConfiguracion.h"
#include "support/Casos.h"
#include "support/TempDir.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <string>
#include <vector>

namespace {

class CajonGuiTest;
using Paso = void (*)(CajonGuiTest&);

// Roads of a cashier of register 3 (limit 1,000.00 in the drawer, every movement in pesos, the
// clock at 05/03/2024 12:00) and the drawer they leave: "shift cash limit over deposit-running
// cut-running | withdrawals deposits to-deliver skims" of the last cut computation.
struct CasoCajon : CasoTabla {
    std::vector<Paso> pasos;
    const char* cajon;
};

class CajonGuiTest : public EstacionCaja, public ::testing::WithParamInterface<CasoCajon> {
public:
    // The gate before selling finds no shift and opens "Abrir Caja": the opening float.
    void Abrir(const char* importe)
    {
        RevisarCajaAntesDeVender();
        ASSERT_EQ(Modal()->lblTituloDeposito->text(), "Abrir Caja");
        Aceptar("Fondo inicial", importe);
    }

    // The deposit and withdrawal button, or the withdrawal form the limit left open.
    void Retirar(const char* importe)
    {
        if (Modal()->isHidden())
            ventana.spdbtnDepositoRetiroClick();
        ASSERT_TRUE(Modal()->chbxRetiro->isChecked());
        Aceptar("Pago a proveedor", importe);
    }

    void Depositar(const char* importe)
    {
        ventana.spdbtnDepositoRetiroClick();
        Modal()->chbxDeposito->setChecked(true);
        Aceptar("Ajuste", importe);
    }

    // The cut page: Confirmar, the cash handed in, Aceptar.
    void Cortar(const char* entregado)
    {
        TPaginaCorteCaja* corte = ventana.tbItemCorteCaja;
        corte->PrepararPagina();
        corte->spdbtnConfirmaCorteDeCaja->click();
        corte->edtEfectivoEntregado->setText(entregado);
        corte->spdbtnAceptarCorteCaja->click();
        ASSERT_EQ(bd.Filas("SELECT COUNT(*) FROM IdsCortesEncabezado"), QStringList { "1" });
    }

    // "Cerrar Sesión" chosen in the side menu.
    void CerrarSesion()
    {
        auto* entrada
            = new QTreeWidgetItem(ventana.treViewMenu, { QStringLiteral("Cerrar Sesión") });
        ventana.treViewMenu->setCurrentItem(entrada);
    }

    static std::string Estado()
    {
        const TCajon& c = ::Cajon();
        const auto n = [](double v) { return QString::number(v); };
        return QStringList { n(c.TurnoActual().IdTurno), n(c.EfectivoEnCaja()),
            n(c.ImporteMaximoEnCaja()), n(c.CajaExcedida()), n(c.ProcesandoDeposito()),
            n(c.CorteCajaEnProceso()), "|", n(c.TotalRetirosCorte()), n(c.TotalDepositosCorte()),
            n(c.EfectivoAEntregarCorte()), n(c.CantidadSkimsCorte()) }
            .join(' ')
            .toStdString();
    }

protected:
    void SetUp() override
    {
        EstacionCaja::SetUp();
        EstablecerCarpetaSpool(spool.path());
        QComboBox* impresoras = ventana.tbitemConfPrincipal->cbTicketImpresora;
        impresoras->addItem(NombreImpresoraSpool);
        impresoras->setCurrentIndex(impresoras->count() - 1);
        bd.Ejecutar("INSERT INTO IdsConfiguracionTicket (TipoConfiguracionTicket, IdEmpresa) "
                    "VALUES (1, 1)");
        bd.Ejecutar("INSERT INTO Configuraciones (Configuracion, Valor, IdEmpresa) VALUES "
                    "('ImporteMaximoATenerEnCaja', '1000', 1), ('MensajeRetirosMaximoEnCaja', "
                    "'Retire el excedente', 1)");
        ventana.resize(1190, 680);
    }

    void TearDown() override { EstablecerCarpetaSpool(QString()); }

private:
    TModalSkims* Modal() const { return ventana.recDepositos; }

    void Aceptar(const QString& concepto, const char* importe)
    {
        Modal()->cbConcepto->setCurrentIndex(Modal()->cbConcepto->findText(concepto));
        Modal()->edtImporteDeposito->setText(importe);
        Modal()->spdbtnAceptarDeposito->click();
        ASSERT_TRUE(Modal()->lblErrorDeposito->isHidden())
            << Modal()->lblErrorDeposito->text().toStdString();
    }

    TempDir spool;
};

void Abrir500(CajonGuiTest& t)
{
    t.Abrir("500");
}
void Retirar200(CajonGuiTest& t)
{
    t.Retirar("200");
}
void Retirar150(CajonGuiTest& t)
{
    t.Retirar("150");
}
void Depositar600(CajonGuiTest& t)
{
    t.Depositar("600");
}
void Cortar300(CajonGuiTest& t)
{
    t.Cortar("300");
}
void CerrarSesion(CajonGuiTest& t)
{
    t.CerrarSesion();
}
// Signed in again at the same register: the gate finds the shift the sign-out left open.
void VolverAVender(CajonGuiTest&)
{
    IniciarSesionPrueba(1, "Caja Centro Norte");
    RevisarCajaAntesDeVender();
}

// Figures as the cashier counts them: the float 500; less 200 is 300; plus 600 is 1,100, over
// the 1,000 limit, and the gate leaves the withdrawal open; less 150 is 950. The cut of
// 500 - 200 hands over 300 from two movements and empties the drawer of its shift.
const CasoCajon casos[] = {
    { { "AbrirLaCaja" }, { Abrir500 }, "1 500 1000 0 0 0 | 0 0 0 0" },
    { { "UnRetiro" }, { Abrir500, Retirar200 }, "1 300 1000 0 0 0 | 0 0 0 0" },
    { { "UnDepositoRebasaElLimite" }, { Abrir500, Depositar600 }, "1 1100 1000 1 0 0 | 0 0 0 0" },
    { { "ElRetiroPedidoVuelveBajoElLimite" }, { Abrir500, Depositar600, Retirar150 },
        "1 950 1000 0 0 0 | 0 0 0 0" },
    { { "ElCorte" }, { Abrir500, Retirar200, Cortar300 }, "0 0 0 0 0 0 | 200 500 300 2" },
    { { "CerrarSesionTrasElCorte" }, { Abrir500, Retirar200, Cortar300, CerrarSesion },
        "0 0 0 0 0 0 | 0 0 0 0" },
    { { "CerrarSesionConLaCajaAbierta" }, { Abrir500, Depositar600, CerrarSesion },
        "0 0 0 0 0 0 | 0 0 0 0" },
    { { "VolverAVenderRecuperaElTurnoGuardado" },
        { Abrir500, Depositar600, CerrarSesion, VolverAVender }, "1 1100 1000 1 0 0 | 0 0 0 0" },
};

TEST_P(CajonGuiTest, CadaCaminoDejaElCajonQueSeCuenta)
{
    // The drawer starts as a sign-out leaves it, whatever an earlier test of the program did.
    ::Cajon().Reiniciar();
    for (Paso paso : GetParam().pasos) {
        paso(*this);
        if (HasFatalFailure())
            return;
    }
    EXPECT_EQ(Estado(), GetParam().cajon);
}

INSTANTIATE_TEST_SUITE_P(Caminos, CajonGuiTest, ::testing::ValuesIn(casos), NombreCaso);

}
