# How a folder becomes a target. Files are found, never listed:
#   *.cpp, *.h    compiled, the files of one folder as one unit
#   *.qml         compiled ahead of time into the target's QML module
#   *.svg         resource :/art/<file name>
#   strings.json  resource :/strings/<path below src>
#   other *.json  resource :/data/<path below src>

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

get_target_property(MOC Qt6::moc LOCATION)
find_file(QML_MACROS QtQmlIntegration/qqmlintegration.h PATHS ${Qt6Core_INCLUDE_DIRS} REQUIRED)
configure_file(${CMAKE_CURRENT_LIST_DIR}/moc.in moc @ONLY)

function(kestrova_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch/${name}.cpp CONTENT "")
    add_library(kestrova_pch_${name} OBJECT ${PROJECT_BINARY_DIR}/pch/${name}.cpp)
    target_precompile_headers(kestrova_pch_${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/pch/${name}.h)
    target_include_directories(kestrova_pch_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(kestrova_pch_${name} PRIVATE ${ARGN})
endfunction()

kestrova_precompiled_header(core Qt6::Core)
kestrova_precompiled_header(quick Qt6::Quick)
kestrova_precompiled_header(client Qt6::Quick)

# add_subdirectory for each folder of `parent` that has a CMakeLists.txt.
function(kestrova_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# "squad_details" -> "SquadDetails"
function(kestrova_pascal_case out name)
    string(REPLACE "_" ";" words ${name})
    foreach(word IN LISTS words)
        string(SUBSTRING ${word} 0 1 head)
        string(SUBSTRING ${word} 1 -1 tail)
        string(TOUPPER ${head} head)
        string(APPEND pascal ${head}${tail})
    endforeach()
    set(${out} ${pascal} PARENT_SCOPE)
endfunction()

# AUTOMOC runs again only when a file that it knows has changed, so it would overlook files that are new.
function(kestrova_rescan_on_new_sources target)
    string(SHA1 listing "${ARGN}")
    if(NOT listing STREQUAL "${KESTROVA_SOURCES_OF_${target}}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
        set(KESTROVA_SOURCES_OF_${target} ${listing} CACHE INTERNAL "")
    endif()
endfunction()

# Gives `target` the C++ files below `folder` (but no main.cpp), our warnings and the precompiled header `pch`.
function(kestrova_compile target folder pch)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # A folder below with a CMakeLists.txt of its own is a target of its own.
    file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS ${folder}/*/CMakeLists.txt)
    foreach(list IN LISTS own_lists)
        cmake_path(GET list PARENT_PATH own)
        list(FILTER sources EXCLUDE REGEX "^${own}/")
    endforeach()
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH parent)
        file(RELATIVE_PATH group ${PROJECT_SOURCE_DIR} ${parent})
        string(MAKE_C_IDENTIFIER ${group} group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    target_sources(${target} PRIVATE ${sources})
    kestrova_rescan_on_new_sources(${target} ${sources})
    target_compile_options(${target} PRIVATE ${KESTROVA_WARNINGS})
    target_precompile_headers(${target} REUSE_FROM kestrova_pch_${pch})
    set_target_properties(${target} PROPERTIES
        UNITY_BUILD ON UNITY_BUILD_MODE GROUP AUTOMOC_EXECUTABLE ${PROJECT_BINARY_DIR}/moc)
endfunction()

# A program made of one main.cpp and libraries.
function(kestrova_program target)
    add_executable(${target} main.cpp)
    target_compile_options(${target} PRIVATE ${KESTROVA_WARNINGS})
    target_link_libraries(${target} PRIVATE ${ARGN})
endfunction()

function(kestrova_resources target)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS *.svg *.json)
    foreach(file IN LISTS files)
        cmake_path(GET file FILENAME name)
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${file})
        if(name MATCHES "\\.svg$")
            set(alias art/${name})
        elseif(name STREQUAL "strings.json")
            set(alias strings/${path})
        else()
            set(alias data/${path})
        endif()
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${alias})
    endforeach()
    if(files)
        qt_add_resources(${target} ${target}_files PREFIX / FILES ${files})
    endif()
endfunction()

# Makes `target` the QML module `uri`: its QML_ELEMENT classes and the QML files below the current folder.
function(kestrova_qml_module target uri)
    file(GLOB_RECURSE headers *.h)
    list(TRANSFORM headers REPLACE "/[^/]*$" "" OUTPUT_VARIABLE folders)
    list(REMOVE_DUPLICATES folders)
    # The generated type registration includes each header by its bare name.
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
        PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
    foreach(template IN LISTS templates)
        file(STRINGS ${template} singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
        if(singleton)
            set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    get_property(earlier GLOBAL PROPERTY KESTROVA_LAYER_MODULES)
    set_target_properties(${target} PROPERTIES AUTOMOC ON QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    qt_add_qml_module(${target} URI ${uri} VERSION 1.0 NO_PLUGIN NO_LINT NO_IMPORT_SCAN
        RESOURCE_PREFIX /qt/qml DEPENDENCIES QtQuick ${earlier} ${used_feature_modules} QML_FILES ${templates})

    get_target_property(generated ${target} SOURCES)
    list(FILTER generated INCLUDE REGEX "/qmlcache/.*_qml\\.cpp$")
    set_source_files_properties(${generated} PROPERTIES UNITY_GROUP templates)

    # Nothing calls a static module's type registration by name, so the linker is told to keep it.
    string(REPLACE "." "_" function qml_register_types_${uri})
    string(LENGTH ${function} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${function}v)

    set_property(GLOBAL APPEND PROPERTY KESTROVA_QML_TARGETS ${target})
endfunction()

# kestrova_library(<name> [PCH core|quick|client] [QML <uri>] [USES <targets>] [PRIVATE <targets>])
# The static library kestrova_<name>, from the current folder.
function(kestrova_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PCH;QML" "USES;PRIVATE")
    set(target kestrova_${name})
    if(NOT arg_PCH)
        set(arg_PCH quick)
    endif()
    file(CONFIGURE OUTPUT empty.cpp CONTENT "// Lets a library be headers only.\n")
    add_library(${target} STATIC ${CMAKE_CURRENT_BINARY_DIR}/empty.cpp)
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_PRIVATE})
    kestrova_compile(${target} ${CMAKE_CURRENT_SOURCE_DIR} ${arg_PCH})
    kestrova_resources(${target})
    if(arg_QML)
        kestrova_qml_module(${target} ${arg_QML})
    endif()
endfunction()

# A library whose QML module the later layers build on.
function(kestrova_layer name)
    kestrova_pascal_case(module ${name})
    kestrova_library(${name} QML Kestrova.${module} ${ARGN})
    set_property(GLOBAL APPEND PROPERTY KESTROVA_LAYER_MODULES Kestrova.${module})
endfunction()

# kestrova_feature([USES <other features>])
# The current folder of src/screens as library kestrova_screens_<folder> and module Kestrova.Screens.<Folder>.
# The application calls its Register<Folder>Feature(ServiceStack&) at start.
function(kestrova_feature)
    cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "USES")
    cmake_path(GET CMAKE_CURRENT_SOURCE_DIR FILENAME name)
    kestrova_pascal_case(feature ${name})
    # The module depends on these too, or qmllint would not know a field whose type is another feature's.
    foreach(used IN LISTS arg_USES)
        kestrova_pascal_case(module ${used})
        list(APPEND used_feature_modules Kestrova.Screens.${module})
    endforeach()
    list(TRANSFORM arg_USES PREPEND kestrova_screens_)
    kestrova_library(screens_${name} PCH client QML Kestrova.Screens.${feature} USES kestrova_game ${arg_USES})
    target_link_libraries(kestrova_screens INTERFACE kestrova_screens_${name})
    set_property(GLOBAL APPEND PROPERTY KESTROVA_FEATURES ${feature})
endfunction()
