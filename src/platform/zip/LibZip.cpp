#include "platform/zip/LibZip.h"

#include "platform/rtl/BibliotecaDiferida.h"

namespace {

TLibZip CargarLibZip()
{
    static const TBibliotecaDiferida biblioteca("libzip.so.4");
#define TOVANEL_ZIP(nombre) biblioteca.Funcion<decltype(&zip_##nombre)>("zip_" #nombre)
    return { TOVANEL_ZIP(close), TOVANEL_ZIP(discard), TOVANEL_ZIP(error_fini),
        TOVANEL_ZIP(error_init_with_code), TOVANEL_ZIP(error_strerror), TOVANEL_ZIP(fclose),
        TOVANEL_ZIP(file_add), TOVANEL_ZIP(fopen_index), TOVANEL_ZIP(fread),
        TOVANEL_ZIP(get_num_entries), TOVANEL_ZIP(open), TOVANEL_ZIP(set_file_compression),
        TOVANEL_ZIP(source_file), TOVANEL_ZIP(source_free), TOVANEL_ZIP(stat_index),
        TOVANEL_ZIP(strerror) };
#undef TOVANEL_ZIP
}

}

const TLibZip& LibZip()
{
    static const TLibZip funciones = CargarLibZip();
    return funciones;
}
