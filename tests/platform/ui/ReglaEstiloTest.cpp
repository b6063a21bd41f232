/*
 * Checks that FijarReglaEstilo keeps the bare declarations already in a control's style sheet, and
 * that repeating a rule leaves the sheet unchanged. Avisos collects Qt's messages in a shared
 * list, so a sheet that does not parse shows up as a test failure.
 */
#include "platform/ui/ReglaEstilo.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

QStringList AvisosQt;

void GuardarAviso(QtMsgType, const QMessageLogContext&, const QString& texto)
{
    AvisosQt.append(texto);
}

// Qt's warnings while `accion` runs.
template <typename Accion> QStringList Avisos(Accion accion)
{
    AvisosQt.clear();
    // A Qt message handler is a plain function pointer and cannot capture, hence the list outside
    // it. The earlier handler is put back afterwards.
    const QtMessageHandler anterior = qInstallMessageHandler(GuardarAviso);
    accion();
    qInstallMessageHandler(anterior);
    return AvisosQt;
}

TEST(ReglaEstiloTest, LasDeclaracionesSueltasDelControlSiguenValiendoJuntoALaRegla)
{
    QLineEdit edit;
    edit.setObjectName("edtTipoCambio");
    edit.setStyleSheet("font-size: 18px;");
    FijarReglaEstilo(&edit, { { "background", ColorEstilo(0xFFF5F5DC) } });

    const QStringList avisos = Avisos([&] {
        edit.show();
        QApplication::processEvents();
    });

    EXPECT_EQ(avisos.filter("Could not parse").size(), 0) << avisos.join('\n').toStdString();
    EXPECT_EQ(edit.font().pixelSize(), 18);
    // 0xFFF5F5DC is opaque alpha FF followed by red F5, green F5 and blue DC.
    EXPECT_EQ(edit.palette().color(QPalette::Base), QColor(0xF5, 0xF5, 0xDC));
}

TEST(ReglaEstiloTest, FijarLaMismaReglaDosVecesNoCambiaLaHoja)
{
    QLineEdit edit;
    edit.setObjectName("edtCodigo");
    edit.setStyleSheet("font-size: 18px;");
    FijarReglaEstilo(&edit, { { "color", ColorEstilo(0xFF000000) } });
    const QString hoja = edit.styleSheet();

    FijarReglaEstilo(&edit, { { "color", ColorEstilo(0xFF000000) } });

    EXPECT_EQ(edit.styleSheet(), hoja);
    EXPECT_EQ(edit.styleSheet().count("font-size: 18px;"), 1);
}

}
