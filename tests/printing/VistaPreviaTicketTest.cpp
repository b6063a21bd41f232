/*
 * Checks the picture of a ticket that the preview pages show. MemoToBitmap turns the lines of the
 * memo into an image, saves it as Formato.png beside the database and puts it on two pages of the
 * main window; RenderizarVistaPrevia gives the image alone. The tests cover size, path, file
 * permissions, drawing and the empty ticket.
 */
#include "printing/VistaPreviaTicket.h"
#include "core/ConfiguracionEstacion.h"

#include "VentanaImpresion.h"
#include "screens/PaginaImagenImpresionTicket.h"
#include "screens/PaginaImprimirFormato.h"

#include "support/ImpresionQt.h"
#include "support/PermisosArchivo.h"

#include <QFile>
#include <QFileInfo>

namespace {

class VistaPreviaTicketTest : public VentanaImpresionTest {
protected:
    QLabel* Imagen() const { return ventana.tbitemImprimirFormato->imgFormatoTicket; }
};

TEST_F(VistaPreviaTicketTest, TresLineasDanUnaImagenDe180Por45EnLaCarpetaDeLaBase)
{
    // Three lines at 15 pixels give the height of 45; the empty one takes its full share.
    for (const char* linea : { "TIENDA", "", "TOTAL" })
        MemoFormato().Add(linea);
    MemoToBitmap(MemoFormato());
    EXPECT_EQ(RutaVistaPrevia(), QFileInfo(RutaArchivoBD()).dir().filePath("Formato.png"));
    const QImage guardada(RutaVistaPrevia());
    ASSERT_FALSE(guardada.isNull());
    EXPECT_EQ(guardada.size(), QSize(180, 45));
    EXPECT_EQ(Imagen()->geometry(), QRect(3, 3, 180, 45));
    // Both sides are brought to one pixel format, since a loaded PNG and a pixmap may store the
    // same colours differently.
    EXPECT_EQ(Imagen()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
        guardada.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(ventana.tbitemImagenImpresionTicket->Image3->size(), QSize(180, 45));
    EXPECT_EQ(mensajes.Textos(), QStringList());
}

TEST_F(VistaPreviaTicketTest, LaImagenSoloLaLeeElUsuario)
{
    // Stays in force until the test ends, so the 0600 has to come from the code that writes the
    // file.
    const MascaraPermisiva mascara;
    MemoFormato().Add("TIENDA");
    MemoToBitmap(MemoFormato());
    EXPECT_EQ(PermisosDe(RutaVistaPrevia()), 0600);
}

TEST_F(VistaPreviaTicketTest, LaCarpetaDeLaBaseSeUneConSeparador)
{
    const QString carpeta = bd.Carpeta() + "/datos";
    // The folder is given with a trailing slash, and the expected path has exactly one separator.
    CambiarEstacion().BaseDatosElegida(carpeta + "/", false);
    EXPECT_EQ(RutaVistaPrevia(), carpeta + "/Formato.png");
}

TEST_F(VistaPreviaTicketTest, ElTextoQuedaNegroSobreBlancoYCentrado)
{
    MemoFormato().Add("X");
    const QImage imagen = RenderizarVistaPrevia(MemoFormato());
    // Starts inverted, so the first dark pixel sets both edges.
    int izquierda = imagen.width(), derecha = -1;
    for (int x = 0; x < imagen.width(); ++x)
        for (int y = 0; y < imagen.height(); ++y)
            if (qGray(imagen.pixel(x, y)) < 128) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
            }
    // Without ink the edges would stay at 180 and -1, whose middle, 89.5, would pass the centring
    // check below.
    ASSERT_GE(derecha, 0) << "no ink";
    EXPECT_NEAR((izquierda + derecha) / 2.0, 90, 3);
    EXPECT_EQ(imagen.pixel(0, 0), qRgb(255, 255, 255));
}

TEST_F(VistaPreviaTicketTest, SinLineasDaUnaVistaDeAltoCeroSinAvisoNiLaImagenAnterior)
{
    // A real preview comes first, so that the missing file and pixmaps afterwards prove they were
    // removed.
    MemoFormato().Add("anterior");
    MemoToBitmap(MemoFormato());
    ASSERT_TRUE(QFile::exists(RutaVistaPrevia()));
    MemoFormato().Clear();
    MemoToBitmap(MemoFormato());
    EXPECT_EQ(mensajes.Textos(), QStringList());
    EXPECT_FALSE(QFile::exists(RutaVistaPrevia()));
    EXPECT_TRUE(Imagen()->pixmap().isNull());
    EXPECT_EQ(Imagen()->geometry(), QRect(3, 3, 180, 0));
    EXPECT_TRUE(ventana.tbitemImagenImpresionTicket->Image3->pixmap().isNull());
    EXPECT_EQ(ventana.tbitemImagenImpresionTicket->Image3->height(), 0);
}

}
