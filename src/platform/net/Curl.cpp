/*
 * Builds the table of libcurl function pointers on first use and hands out the same table from
 * then on. Cargar opens the library, looks up each function and runs the global set-up; Curl keeps
 * the result in a static.
 */
#include "platform/net/Curl.h"

#include "platform/rtl/BibliotecaDiferida.h"

namespace {

TCurl Cargar()
{
    // Static because the pointers in the table stay valid only while the library remains loaded.
    static const TBibliotecaDiferida biblioteca("libcurl.so.4");
    // The order must match TCurl's members: mime_filedata, mime_filename, mime_type and
    // mime_encoder share one signature, so swapping them would still compile.
    const TCurl curl { TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_easy_init),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_easy_setopt),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_easy_perform),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_easy_getinfo),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_easy_strerror),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_easy_cleanup),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_slist_append),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_slist_free_all),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_mime_init),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_mime_addpart),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_mime_data),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_mime_filedata),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_mime_filename),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_mime_type),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_mime_encoder),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_mime_free),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_multi_init),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_multi_add_handle),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_multi_perform),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_multi_poll),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_multi_info_read),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_multi_remove_handle),
        TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_multi_cleanup) };
    TOVANEL_FUNCION_DIFERIDA(biblioteca, curl_global_init)(CURL_GLOBAL_DEFAULT);
    return curl;
}

}

const TCurl& Curl()
{
    // Concurrent first callers wait for one Cargar to finish; if it throws, the static stays
    // uninitialised.
    static const TCurl curl = Cargar();
    return curl;
}
