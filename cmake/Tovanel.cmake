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
    gtest_discover_tests(${name} TEST_PREFIX "${name}."
        PROPERTIES LABELS ${label} ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
        DISCOVERY_TIMEOUT 60)
endfunction()
