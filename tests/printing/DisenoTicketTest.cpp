/*
 * Checks the ticket layout as plain geometry, then paints one ticket and looks at its pixels. Line
 * rectangles start at the top of the page and overlap; their growing height places each text,
 * which is centred in them. A logo pushes the lines down, and its side margins depend on whether
 * it is square.
 */
#include "printing/DisenoTicket.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

const QStringList TresLineas { "uno", "dos", "tres" };

TEST(DisenoTicketTest, SinLogoLaLineaKSeCentraEn50Mas50KEntreDos)
{
    const TDisenoTicket diseno = DisenarTicket(TresLineas, 600, QSize());
    EXPECT_FALSE(diseno.Logo.has_value());
    ASSERT_EQ(diseno.Lineas.size(), 3);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(diseno.Lineas[k].Texto, TresLineas[k].toStdString().c_str());
        // Heights of 50, 100 and 150 put the centres at 25, 50 and 75; the total of 100 leaves 25
        // below the last.
        EXPECT_EQ(diseno.Lineas[k].Rectangulo, QRect(0, 0, 600, 50 + 50 * k));
        EXPECT_DOUBLE_EQ(QRectF(diseno.Lineas[k].Rectangulo).center().y(), (50 + 50 * k) / 2.0);
    }
    EXPECT_EQ(diseno.Alto, 100);
}

TEST(DisenoTicketTest, LogoCuadradoSeMeteCientoDiezYLasLineasEmpiezanEn400)
{
    const TDisenoTicket diseno = DisenarTicket(TresLineas, 600, QSize(64, 64));
    ASSERT_TRUE(diseno.Logo.has_value());
    EXPECT_EQ(diseno.Logo->left(), 110);
    EXPECT_EQ(diseno.Logo->right(), 600 - 110);
    EXPECT_EQ(diseno.Logo->top(), 0);
    EXPECT_EQ(diseno.Logo->bottom(), 350);
    EXPECT_DOUBLE_EQ(QRectF(diseno.Lineas[0].Rectangulo).center().y(), 400.0);
    // The third line is centred at 450, two steps of 25 below the first at 400, so its rectangle
    // is 900 high.
    EXPECT_EQ(diseno.Lineas[2].Rectangulo, QRect(0, 0, 600, 900));
}

TEST(DisenoTicketTest, LogoNoCuadradoSeMeteCincuenta)
{
    const TDisenoTicket diseno = DisenarTicket(TresLineas, 500, QSize(64, 32));
    ASSERT_TRUE(diseno.Logo.has_value());
    EXPECT_EQ(diseno.Logo->left(), 50);
    EXPECT_EQ(diseno.Logo->right(), 450);
}

TEST(DisenoTicketTest, SinLineasConLogoDejaLaBandaDelLogo)
{
    const TDisenoTicket diseno = DisenarTicket({}, 500, QSize(10, 10));
    EXPECT_TRUE(diseno.Lineas.isEmpty());
    EXPECT_EQ(diseno.Alto, 400);
}

// Dark pixels of a row band of the image.
int Tinta(const QImage& imagen, int desde, int hasta)
{
    int tinta = 0;
    for (int y = desde; y < hasta; ++y)
        for (int x = 0; x < imagen.width(); ++x)
            tinta += qGray(imagen.pixel(x, y)) < 128;
    return tinta;
}

TEST(DisenoTicketTest, DibujaCadaLineaEnSuBandaYElLogoEnLaSuya)
{
    QImage pagina(400, 460, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    QFont fuente("Courier New");
    fuente.setPixelSize(20);
    {
        QPainter pintor(&pagina);
        DibujarTicket(pintor, DisenarTicket({ "TOTAL", "" }, 400, logo.size()), logo, fuente);
    }
    EXPECT_EQ(qGray(pagina.pixel(200, 175)), 0) << "logo in its band";
    // The square logo spans 110 to 290 on this 400 wide page, so x = 100 is still margin.
    EXPECT_EQ(qGray(pagina.pixel(100, 175)), 255) << "square logo inset by 110";
    EXPECT_GT(Tinta(pagina, 388, 412), 0) << "first line centred at 400";
    EXPECT_EQ(Tinta(pagina, 360, 388), 0);
    // The second line would be centred at 425, inside this band.
    EXPECT_EQ(Tinta(pagina, 412, 460), 0) << "the empty line draws nothing";
}

}
