#include "platform/db/odbc/Odbc.h"

#include "platform/rtl/BibliotecaDiferida.h"

namespace {

TOdbc CargarOdbc()
{
    static const TBibliotecaDiferida biblioteca("libodbc.so.2");
#define TOVANEL_ODBC(nombre) biblioteca.Funcion<decltype(&SQL##nombre)>("SQL" #nombre)
    return { TOVANEL_ODBC(AllocHandle), TOVANEL_ODBC(BindParameter), TOVANEL_ODBC(DescribeColW),
        TOVANEL_ODBC(Disconnect), TOVANEL_ODBC(DriverConnectW), TOVANEL_ODBC(EndTran),
        TOVANEL_ODBC(ExecDirectW), TOVANEL_ODBC(Execute), TOVANEL_ODBC(Fetch),
        TOVANEL_ODBC(FreeHandle), TOVANEL_ODBC(GetData), TOVANEL_ODBC(GetDiagRecW),
        TOVANEL_ODBC(GetInfoW), TOVANEL_ODBC(MoreResults), TOVANEL_ODBC(NumResultCols),
        TOVANEL_ODBC(PrepareW), TOVANEL_ODBC(RowCount), TOVANEL_ODBC(SetConnectAttrW),
        TOVANEL_ODBC(SetEnvAttr) };
#undef TOVANEL_ODBC
}

}

const TOdbc& Odbc()
{
    static const TOdbc funciones = CargarOdbc();
    return funciones;
}
