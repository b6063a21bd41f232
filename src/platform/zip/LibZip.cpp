/*
 * Resolves libzip's functions at run time into one table of pointers that the zip code calls
 * through. Both the library and the table are built on the first call and kept until the program
 * ends.
 */
#include "platform/zip/LibZip.h"

#include "platform/rtl/BibliotecaDiferida.h"

const TLibZip& LibZip()
{
    static const TBibliotecaDiferida biblioteca("libzip.so.4");
    // The values fill TLibZip by position, so their order must match its fields. If a lookup
    // throws, the table stays unbuilt and the next call tries again.
    static const TLibZip funciones { TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_close),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_discard),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_error_fini),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_error_init_with_code),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_error_strerror),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_fclose),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_file_add),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_fopen_index),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_fread),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_get_num_entries),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_open),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_set_file_compression),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_source_file),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_source_free),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_stat_index),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, zip_strerror) };
    return funciones;
}
