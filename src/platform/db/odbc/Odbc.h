#pragma once

#include <sql.h>
#include <sqlext.h>

// The ODBC driver manager's functions as the SQL Server driver calls them. The library (and the
// drivers it loads) is opened on the first connection, not at the program's start.
struct TOdbc {
    decltype(&SQLAllocHandle) AllocHandle;
    decltype(&SQLBindParameter) BindParameter;
    decltype(&SQLDescribeColW) DescribeColW;
    decltype(&SQLDisconnect) Disconnect;
    decltype(&SQLDriverConnectW) DriverConnectW;
    decltype(&SQLEndTran) EndTran;
    decltype(&SQLExecDirectW) ExecDirectW;
    decltype(&SQLExecute) Execute;
    decltype(&SQLFetch) Fetch;
    decltype(&SQLFreeHandle) FreeHandle;
    decltype(&SQLGetData) GetData;
    decltype(&SQLGetDiagRecW) GetDiagRecW;
    decltype(&SQLGetInfoW) GetInfoW;
    decltype(&SQLMoreResults) MoreResults;
    decltype(&SQLNumResultCols) NumResultCols;
    decltype(&SQLPrepareW) PrepareW;
    decltype(&SQLRowCount) RowCount;
    decltype(&SQLSetConnectAttrW) SetConnectAttrW;
    decltype(&SQLSetEnvAttr) SetEnvAttr;
};

// The functions, loading the library on the first call (thread-safe); throws std::runtime_error
// when it cannot be loaded or lacks one of them.
const TOdbc& Odbc();
