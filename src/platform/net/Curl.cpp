#include "platform/net/Curl.h"

#include "platform/rtl/BibliotecaDiferida.h"

namespace {

TCurl Cargar()
{
    static const TBibliotecaDiferida biblioteca("libcurl.so.4");
#define TOVANEL_CURL(nombre) biblioteca.Funcion<decltype(&curl_##nombre)>("curl_" #nombre)
    const TCurl curl { TOVANEL_CURL(easy_init), TOVANEL_CURL(easy_setopt),
        TOVANEL_CURL(easy_perform), TOVANEL_CURL(easy_getinfo), TOVANEL_CURL(easy_strerror),
        TOVANEL_CURL(easy_cleanup), TOVANEL_CURL(slist_append), TOVANEL_CURL(slist_free_all),
        TOVANEL_CURL(mime_init), TOVANEL_CURL(mime_addpart), TOVANEL_CURL(mime_data),
        TOVANEL_CURL(mime_filedata), TOVANEL_CURL(mime_filename), TOVANEL_CURL(mime_type),
        TOVANEL_CURL(mime_encoder), TOVANEL_CURL(mime_free), TOVANEL_CURL(multi_init),
        TOVANEL_CURL(multi_add_handle), TOVANEL_CURL(multi_perform), TOVANEL_CURL(multi_poll),
        TOVANEL_CURL(multi_info_read), TOVANEL_CURL(multi_remove_handle),
        TOVANEL_CURL(multi_cleanup) };
    TOVANEL_CURL(global_init)(CURL_GLOBAL_DEFAULT);
#undef TOVANEL_CURL
    return curl;
}

}

const TCurl& Curl()
{
    static const TCurl curl = Cargar();
    return curl;
}
