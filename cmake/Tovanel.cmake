# Build cost. Every library shares one precompiled header of the Qt and standard headers most
# units include, and every test program another (a library is built position-independent, a
# program is not, so they cannot share one). The sources of a library are compiled in unity
# batches of TOVANEL_UNITY_BATCH files; a file whose file-local names clash with another's in its
# batch is left out with
#   set_source_files_properties(File.cpp PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
# in the CMakeLists of the folder that creates the target. -DTOVANEL_UNITY_BATCH=1000 puts each
# library in one batch, which shows every clash at once; 0 turns the batches off. Test programs
# are not batched: nearly every test file keeps helpers of common names file-local.
set(TOVANEL_UNITY_BATCH 8 CACHE STRING "Sources per unity batch; 0 builds every file alone")
set(TOVANEL_PCH_CORE
    <QString> <QStringList> <QByteArray> <QList> <QMap> <QVariant> <QDate> <QDateTime> <QFile>
    <QDir> <QObject> <QCoreApplication> <QThread> <QMutex> <QRegularExpression>
    <algorithm> <array> <atomic> <cmath> <functional> <map> <memory> <mutex> <optional> <span>
    <stdexcept> <string> <thread> <utility> <vector>)
set(TOVANEL_PCH_WIDGETS
    <QWidget> <QApplication> <QLabel> <QPushButton> <QLineEdit> <QComboBox> <QCheckBox>
    <QStackedWidget> <QHBoxLayout> <QVBoxLayout> <QGridLayout> <QTableWidget> <QHeaderView>
    <QPlainTextEdit> <QDateEdit> <QPainter> <QProgressBar> <QListWidget>)

# A header compiled with Qt Gui's definitions is refused by a unit without them, so the libraries
# of the platform that use Qt Core alone share a header of their own.
add_library(tovanel_pch_core STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/Vacio.cpp)
target_link_libraries(tovanel_pch_core PRIVATE Qt6::Core)
target_precompile_headers(tovanel_pch_core PRIVATE ${TOVANEL_PCH_CORE})

add_library(tovanel_pch_biblioteca STATIC ${PROJECT_SOURCE_DIR}/cmake/pch/Vacio.cpp)
target_link_libraries(tovanel_pch_biblioteca PRIVATE Qt6::Widgets)
target_precompile_headers(tovanel_pch_biblioteca PRIVATE ${TOVANEL_PCH_CORE}
    ${TOVANEL_PCH_WIDGETS})

# Test programs keep line tables only: a failing test's backtrace still names its files and lines,
# while the full debug information took about two fifths of their compile time. They are optimised
# with -Og, which keeps the checks' code as written and compiles a test file in about three fifths
# of the time -O2 takes (the program's code they drive stays in the libraries, built as the
# program is). Their links use lld when the machine has it.
set(TOVANEL_DEPURACION_PRUEBAS -g1 CACHE STRING "Debug information of the test programs")
set(TOVANEL_OPTIMIZACION_PRUEBAS -Og CACHE STRING "Optimisation of the test programs")
find_program(TOVANEL_LLD ld.lld)
function(tovanel_compilacion_prueba name)
    target_compile_options(${name} PRIVATE
        $<$<CONFIG:RelWithDebInfo,Debug>:${TOVANEL_DEPURACION_PRUEBAS}>
        $<$<CONFIG:RelWithDebInfo>:${TOVANEL_OPTIMIZACION_PRUEBAS}>)
    get_target_property(_tipo ${name} TYPE)
    if(TOVANEL_LLD AND _tipo STREQUAL "EXECUTABLE")
        target_link_options(${name} PRIVATE -fuse-ld=lld)
    endif()
endfunction()

add_executable(tovanel_pch_pruebas ${PROJECT_SOURCE_DIR}/cmake/pch/Programa.cpp)
target_link_libraries(tovanel_pch_pruebas PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
target_precompile_headers(tovanel_pch_pruebas PRIVATE ${TOVANEL_PCH_CORE}
    ${TOVANEL_PCH_WIDGETS} <gtest/gtest.h> <gmock/gmock.h>)
tovanel_compilacion_prueba(tovanel_pch_pruebas)

# Sets `resultado` to TRUE when any of the targets links Qt Gui, directly or through a library
# of the project.
function(tovanel_usa_gui resultado)
    set(_pendientes ${ARGN})
    set(_vistos)
    set(${resultado} FALSE PARENT_SCOPE)
    while(_pendientes)
        list(POP_FRONT _pendientes _link)
        if(_link MATCHES "^Qt6::(Gui|Widgets|PrintSupport)$")
            set(${resultado} TRUE PARENT_SCOPE)
            return()
        endif()
        if(_link MATCHES "^tovanel_" AND TARGET ${_link} AND NOT _link IN_LIST _vistos)
            list(APPEND _vistos ${_link})
            get_target_property(_siguientes ${_link} INTERFACE_LINK_LIBRARIES)
            if(_siguientes)
                list(APPEND _pendientes ${_siguientes})
            endif()
        endif()
    endwhile()
endfunction()

# The shared header for one target (`donor` holds it), and with UNITY its sources in batches.
function(tovanel_build_speed name donor)
    cmake_parse_arguments(ARG "UNITY" "" "" ${ARGN})
    target_precompile_headers(${name} REUSE_FROM ${donor})
    if(ARG_UNITY AND TOVANEL_UNITY_BATCH GREATER 0)
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${TOVANEL_UNITY_BATCH})
    endif()
endfunction()

# One static library per source folder; the folder's sources are picked up by glob so that a
# new unit needs no CMake edit. Links are declared by the folder. RECURSE takes the sources of
# its subfolders too (a folder split by concern that stays one library).
function(tovanel_library name)
    cmake_parse_arguments(ARG "RECURSE" "" "LINKS" ${ARGN})
    set(_glob GLOB)
    if(ARG_RECURSE)
        set(_glob GLOB_RECURSE)
    endif()
    file(${_glob} _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(${_glob} _headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(_sources)
        add_library(${name} STATIC ${_sources} ${_headers})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARG_LINKS})
        tovanel_usa_gui(_gui ${ARG_LINKS})
        if(_gui)
            tovanel_build_speed(${name} tovanel_pch_biblioteca UNITY)
        else()
            tovanel_build_speed(${name} tovanel_pch_core UNITY)
        endif()
    else()
        add_library(${name} INTERFACE ${_headers})
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
    endif()
endfunction()

# One test executable per test folder: every *Test.cpp of the folder, with GoogleTest's main
# replaced by ours (QApplication on the offscreen platform, fixed C locale). RECURSE takes the
# tests of its subfolders too.
function(tovanel_test_folder name label)
    cmake_parse_arguments(ARG "RECURSE" "" "LINKS" ${ARGN})
    set(_glob GLOB)
    if(ARG_RECURSE)
        set(_glob GLOB_RECURSE)
    endif()
    file(${_glob} _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp)
    if(NOT _sources)
        return()
    endif()
    add_executable(${name} ${_sources})
    target_link_libraries(${name} PRIVATE tovanel_testsupport ${ARG_LINKS} GTest::gmock)
    tovanel_build_speed(${name} tovanel_pch_pruebas)
    tovanel_compilacion_prueba(${name})
    gtest_discover_tests(${name} TEST_PREFIX "${name}."
        PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        DISCOVERY_TIMEOUT 60)
endfunction()

# The business folders (app, masterdata, products, sales, cashoffice, printing, sync, screens) are
# built by layer, not by folder: their data code, their screens and the program's window with its
# menu make one library each, and each links the layers below it only, so the libraries link one
# way. scripts/check-layers sorts the units; a new unit is picked up by glob.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE TOVANEL_FUENTES_NEGOCIO CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/scripts/check-layers)

function(tovanel_layer_library name layer)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    execute_process(
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/check-layers --sources ${layer}
        OUTPUT_VARIABLE _salida OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" _fuentes "${_salida}")
    list(TRANSFORM _fuentes PREPEND ${PROJECT_SOURCE_DIR}/src/)
    add_library(${name} STATIC ${_fuentes})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    tovanel_build_speed(${name} tovanel_pch_biblioteca UNITY)
endfunction()

# Leaves the named files of the calling folder out of the unity batches of the layer libraries.
function(tovanel_sin_unity)
    list(TRANSFORM ARGN PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/ OUTPUT_VARIABLE _archivos)
    set_source_files_properties(${_archivos} TARGET_DIRECTORY tovanel_data
        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
endfunction()
