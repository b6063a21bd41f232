#pragma once

#include <zip.h>

// libzip's functions as the program calls them, for the templates' archives. The library is
// opened on the first archive read or written, not at the program's start.
struct TLibZip {
    decltype(&zip_close) close;
    decltype(&zip_discard) discard;
    decltype(&zip_error_fini) error_fini;
    decltype(&zip_error_init_with_code) error_init_with_code;
    decltype(&zip_error_strerror) error_strerror;
    decltype(&zip_fclose) fclose;
    decltype(&zip_file_add) file_add;
    decltype(&zip_fopen_index) fopen_index;
    decltype(&zip_fread) fread;
    decltype(&zip_get_num_entries) get_num_entries;
    decltype(&zip_open) open;
    decltype(&zip_set_file_compression) set_file_compression;
    decltype(&zip_source_file) source_file;
    decltype(&zip_source_free) source_free;
    decltype(&zip_stat_index) stat_index;
    decltype(&zip_strerror) strerror;
};

// The functions, loading the library on the first call (thread-safe); throws std::runtime_error
// when it cannot be loaded or lacks one of them.
const TLibZip& LibZip();
