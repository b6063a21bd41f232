/*
 * Merges style declarations into a set of rules kept per widget and writes them into its style
 * sheet. The rules and the text last generated from them are stored as dynamic properties of the
 * widget itself, so successive calls build on each other. Each call merges, regenerates the text,
 * and puts it where the previous text stood in the sheet, or at the end if that is not found.
 */
#include "platform/ui/ReglaEstilo.h"

#include <QColor>
#include <QVariantMap>
#include <QWidget>

namespace {

// Declarations per descendant selector, and the text last written from them.
const char* const PropiedadReglas = "tovanelReglasEstilo";
const char* const PropiedadTexto = "tovanelTextoEstilo";

// An attribute selector: "#name" does not match names with letters outside ASCII.
QString Selector(const QWidget* control)
{
    return "*[objectName=\"" + control->objectName() + "\"]";
}

QString TextoReglas(const QWidget* control, const QVariantMap& reglas)
{
    QString texto;
    // QVariantMap iterates in key order, so equal declarations give identical text whatever order
    // they were set in; the comparison before setStyleSheet depends on that.
    for (auto regla = reglas.cbegin(); regla != reglas.cend(); ++regla) {
        texto += Selector(control) + regla.key() + " {";
        const QVariantMap declaraciones = regla.value().toMap();
        for (auto d = declaraciones.cbegin(); d != declaraciones.cend(); ++d)
            texto += ' ' + d.key() + ": " + d.value().toString() + ';';
        texto += " }\n";
    }
    return texto;
}

// Bare declarations ("font-size: 18px;") cannot share a sheet with rules: they become a rule of
// the control itself.
QString ComoReglas(const QWidget* control, const QString& hoja)
{
    if (hoja.trimmed().isEmpty() || hoja.contains(u'{'))
        return hoja;
    return Selector(control) + " { " + hoja.trimmed() + " }\n";
}

}

void FijarReglaEstilo(QWidget* control, std::initializer_list<DeclaracionEstilo> declaraciones,
    const QString& descendiente)
{
    FijarReglasEstilo(control, { { descendiente, declaraciones } });
}

void FijarReglasEstilo(QWidget* control, std::initializer_list<TReglaEstilo> nuevas)
{
    // The name must exist before the text is built, because every selector embeds it.
    if (control->objectName().isEmpty())
        control->setObjectName(
            QStringLiteral("estilo%1").arg(reinterpret_cast<quintptr>(control), 0, 16));
    QVariantMap reglas = control->property(PropiedadReglas).toMap();
    for (const TReglaEstilo& nueva : nuevas) {
        QVariantMap regla = reglas.value(nueva.Descendiente).toMap();
        for (const auto& [propiedad, valor] : nueva.Declaraciones)
            regla.insert(QString::fromLatin1(propiedad), valor);
        reglas.insert(nueva.Descendiente, regla);
    }
    control->setProperty(PropiedadReglas, reglas);

    const QString anterior = control->property(PropiedadTexto).toString();
    const QString nuevo = TextoReglas(control, reglas);
    control->setProperty(PropiedadTexto, nuevo);
    QString hoja = ComoReglas(control, control->styleSheet());
    // Searching for an empty text would match at 0 and insert the rules at the front; -1 makes the
    // first call append them instead.
    const int posicion = anterior.isEmpty() ? -1 : hoja.indexOf(anterior);
    if (posicion >= 0)
        hoja.replace(posicion, anterior.size(), nuevo);
    else
        hoja += nuevo;
    // Setting a style sheet restyles the widget and its children, so an unchanged one is not set.
    if (hoja != control->styleSheet())
        control->setStyleSheet(hoja);
}

QString ColorEstilo(quint32 argb)
{
    return QColor::fromRgba(argb).name(QColor::HexArgb);
}
