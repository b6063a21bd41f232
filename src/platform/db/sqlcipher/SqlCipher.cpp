#include "platform/db/sqlcipher/SqlCipher.h"

#include "platform/rtl/BibliotecaDiferida.h"

namespace {

TSqlCipher CargarSqlCipher()
{
    static const TBibliotecaDiferida biblioteca("libsqlcipher.so.0");
#define TOVANEL_SQLITE(nombre) biblioteca.Funcion<decltype(&sqlite3_##nombre)>("sqlite3_" #nombre)
    return { TOVANEL_SQLITE(bind_blob), TOVANEL_SQLITE(bind_double), TOVANEL_SQLITE(bind_int64),
        TOVANEL_SQLITE(bind_null), TOVANEL_SQLITE(bind_parameter_count), TOVANEL_SQLITE(bind_text),
        TOVANEL_SQLITE(bind_text16), TOVANEL_SQLITE(busy_timeout), TOVANEL_SQLITE(changes),
        TOVANEL_SQLITE(clear_bindings), TOVANEL_SQLITE(close_v2), TOVANEL_SQLITE(column_blob),
        TOVANEL_SQLITE(column_bytes), TOVANEL_SQLITE(column_count), TOVANEL_SQLITE(column_double),
        TOVANEL_SQLITE(column_int64), TOVANEL_SQLITE(column_name), TOVANEL_SQLITE(column_text),
        TOVANEL_SQLITE(column_type), TOVANEL_SQLITE(errcode), TOVANEL_SQLITE(errmsg),
        TOVANEL_SQLITE(errstr), TOVANEL_SQLITE(exec), TOVANEL_SQLITE(finalize),
        TOVANEL_SQLITE(free), TOVANEL_SQLITE(key), TOVANEL_SQLITE(open_v2),
        TOVANEL_SQLITE(prepare_v2), TOVANEL_SQLITE(reset), TOVANEL_SQLITE(set_authorizer),
        TOVANEL_SQLITE(step) };
#undef TOVANEL_SQLITE
}

}

const TSqlCipher& SqlCipher()
{
    static const TSqlCipher funciones = CargarSqlCipher();
    return funciones;
}
