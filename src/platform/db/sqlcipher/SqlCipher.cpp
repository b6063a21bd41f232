/*
 * Fills the table of engine functions through which the driver makes its SQLite calls, taking each
 * one from the SQLCipher library by name. Library and table are function-local statics: the first
 * call builds them, and later calls return the same reference.
 */
#include "platform/db/sqlcipher/SqlCipher.h"

#include "platform/rtl/BibliotecaDiferida.h"

const TSqlCipher& SqlCipher()
{
    // Initialised before the table, whose entries all take it. If either initialisation throws,
    // that static stays unbuilt and the next call to SqlCipher tries again.
    static const TBibliotecaDiferida biblioteca("libsqlcipher.so.0");
    // Entries are matched to the fields of TSqlCipher by position, so both lists must keep the
    // same order. Two functions with the same signature, such as column_bytes and column_type,
    // could be swapped without a type mismatch to reveal it. An entry missing at the end would
    // leave the last pointer null.
    static const TSqlCipher funciones { TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_bind_blob),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_bind_double),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_bind_int64),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_bind_null),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_bind_parameter_count),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_bind_text),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_bind_text16),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_busy_timeout),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_changes),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_clear_bindings),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_close_v2),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_column_blob),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_column_bytes),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_column_count),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_column_double),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_column_int64),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_column_name),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_column_text),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_column_type),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_errcode),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_errmsg),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_errstr),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_exec),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_finalize),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_free),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_get_autocommit),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_key),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_open_v2),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_prepare_v2),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_reset),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_set_authorizer),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, sqlite3_step) };
    return funciones;
}
