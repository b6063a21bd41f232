// The demo central service answers every operation the program can call: each operation with a
// signature in the service declarations (src/services/*.soap) is scripted by the demo account.

#include "fakes/CuentaDemo.h"
#include "fakes/FakeCentral.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// "endpoint operation" of every callable operation declared in the folder; listed-only
// operations (no parameter list) are never called and are left out.
QStringList OperacionesDeclaradas(const QString& carpeta)
{
    static const QRegularExpression operacion(QStringLiteral("^\\s+\\d+\\s+(\\w+)\\("));
    QStringList todas;
    for (const QString& nombre : QDir(carpeta).entryList({ "*.soap" }, QDir::Files)) {
        QFile archivo(carpeta + u'/' + nombre);
        if (!archivo.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream texto(&archivo);
        QString endpoint;
        while (!texto.atEnd()) {
            const QString linea = texto.readLine();
            if (linea.startsWith(QLatin1String("endpoint ")))
                endpoint = linea.mid(9).trimmed();
            const QRegularExpressionMatch m = operacion.match(linea);
            if (m.hasMatch() && !endpoint.isEmpty())
                todas << endpoint + u' ' + m.captured(1);
        }
    }
    return todas;
}

QStringList SinRespuesta(const FakeCentral& central, const QStringList& operaciones)
{
    QStringList faltan;
    for (const QString& o : operaciones) {
        const QStringList partes = o.split(u' ');
        if (!central.Responde(partes[0], partes[1]))
            faltan << o;
    }
    return faltan;
}

TEST(CuentaDemoOperacionesTest, LaDemoRespondeCadaOperacionQueElProgramaPuedeLlamar)
{
    const QStringList operaciones = OperacionesDeclaradas(QStringLiteral(TOVANEL_SERVICIOS));
    // The declarations were read: the synchronisation summary's count is among them.
    ASSERT_TRUE(operaciones.contains("wsComercial.asmx ObtenerCantidadRegistrosTablas"));
    ASSERT_TRUE(operaciones.contains("wsSeguridad.asmx ConsultarActualizacionDesconectado"));
    ASSERT_FALSE(operaciones.contains("wsProductos.asmx ObtenerPrecioProductoPorCliente"));

    FakeCentral vacia;
    EXPECT_EQ(SinRespuesta(vacia, operaciones), operaciones);
    FakeCentral central;
    CuentaDemo::Cargar(central);
    EXPECT_EQ(SinRespuesta(central, operaciones), QStringList());
}

}
