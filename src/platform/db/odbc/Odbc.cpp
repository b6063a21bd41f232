/*
 * Resolves the ODBC functions from the shared library on first use and hands the same table to
 * later callers.
 */
#include "platform/db/odbc/Odbc.h"

#include "platform/rtl/BibliotecaDiferida.h"

const TOdbc& Odbc()
{
    // Declared before the table because the entries are looked up in it. If either initialization
    // throws, the static stays uninitialized and the next call tries again.
    static const TBibliotecaDiferida biblioteca("libodbc.so.2");
    // Entries are matched to TOdbc's fields by position, so both lists must keep the same order.
    // Execute and Fetch share a signature, and swapping them would still compile.
    static const TOdbc funciones { TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLAllocHandle),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLBindParameter),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLDescribeColW),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLDisconnect),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLDriverConnectW),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLEndTran),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLExecDirectW),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLExecute),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLFetch),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLFreeHandle),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLGetData),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLGetDiagRecW),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLGetInfoW),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLMoreResults),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLNumResultCols),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLPrepareW),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLRowCount),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLSetConnectAttrW),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, SQLSetEnvAttr) };
    return funciones;
}
