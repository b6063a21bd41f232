#pragma once

#include <sqlite3.h>

// SQLCipher's functions as the driver calls them. The library (and OpenSSL's libcrypto, which it
// loads) is opened on the first call, when the first database opens after the window shows, not
// at the program's start.
struct TSqlCipher {
    decltype(&sqlite3_bind_blob) bind_blob;
    decltype(&sqlite3_bind_double) bind_double;
    decltype(&sqlite3_bind_int64) bind_int64;
    decltype(&sqlite3_bind_null) bind_null;
    decltype(&sqlite3_bind_parameter_count) bind_parameter_count;
    decltype(&sqlite3_bind_text) bind_text;
    decltype(&sqlite3_bind_text16) bind_text16;
    decltype(&sqlite3_busy_timeout) busy_timeout;
    decltype(&sqlite3_changes) changes;
    decltype(&sqlite3_clear_bindings) clear_bindings;
    decltype(&sqlite3_close_v2) close_v2;
    decltype(&sqlite3_column_blob) column_blob;
    decltype(&sqlite3_column_bytes) column_bytes;
    decltype(&sqlite3_column_count) column_count;
    decltype(&sqlite3_column_double) column_double;
    decltype(&sqlite3_column_int64) column_int64;
    decltype(&sqlite3_column_name) column_name;
    decltype(&sqlite3_column_text) column_text;
    decltype(&sqlite3_column_type) column_type;
    decltype(&sqlite3_errcode) errcode;
    decltype(&sqlite3_errmsg) errmsg;
    decltype(&sqlite3_errstr) errstr;
    decltype(&sqlite3_exec) exec;
    decltype(&sqlite3_finalize) finalize;
    decltype(&sqlite3_free) free;
    decltype(&sqlite3_get_autocommit) get_autocommit;
    decltype(&sqlite3_key) key;
    decltype(&sqlite3_open_v2) open_v2;
    decltype(&sqlite3_prepare_v2) prepare_v2;
    decltype(&sqlite3_reset) reset;
    decltype(&sqlite3_set_authorizer) set_authorizer;
    decltype(&sqlite3_step) step;
};

// The functions, loading the library on the first call (thread-safe); throws std::runtime_error
// when it cannot be loaded or lacks one of them.
const TSqlCipher& SqlCipher();
