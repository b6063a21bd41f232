/*
 * Holds the side menu's captions with their letters in one table and builds the key text that goes
 * with a letter.
 */
#include "screens/AtajosMenu.h"

const std::vector<TAtajoMenu>& AtajosMenu()
{
    // Built on the first call and shared afterwards; captions such as "Venta Ágil" hold non-ASCII
    // text, which the help overlay decodes as UTF-8.
    static const std::vector<TAtajoMenu> atajos = {
        { "Inicio", 'i' },
        { "Nueva Venta", 'n' },
        { "Venta Ágil", 'g' },
        { "Historial de Ventas", 'h' },
        { "Corte de Caja", 't' },
        { "Nueva Devolución", 'd' },
        { "Historial de Devoluciones", 'e' },
        { "Nuevo Cliente", 'b' },
        { "Catálogo de Clientes", 'l' },
        { "Configuración", 'o' },
        { "Utilerías", 'u' },
        { "Resumen de sincronización", 'r' },
        { "Cerrar Sesión", 'q' },
    };
    return atajos;
}

QString TextoAtajoMenu(const TAtajoMenu& Atajo)
{
    return QStringLiteral("Ctrl + ") + QChar::fromLatin1(Atajo.Letra).toUpper();
}
