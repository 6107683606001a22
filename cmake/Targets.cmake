# How the folders declare their targets. Sources are found by pattern, so a new file needs no edit here.

# Compiles the headers that nearly every file needs, once, for the targets that reuse `name`.
function(porv_add_precompiled_header name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE
        <winsock2.h> <windows.h> <ole2.h> <ocidl.h> <olectl.h> <commctrl.h>
        <algorithm> <array> <atomic> <functional> <map> <memory> <optional> <span> <string> <string_view>
        <unordered_map> <unordered_set> <variant> <vector> ${ARGN})
endfunction()

porv_add_precompiled_header(precompiled)

# The .cpp files below the current folder, less those in the given sub-folders.
function(porv_find_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    foreach(folder ${ARGN})
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# porv_add_library(name [USES targets...] [EXCEPT folders...]): a static library of the current folder.
function(porv_add_library name)
    cmake_parse_arguments(ARG "" "" "USES;EXCEPT" ${ARGN})
    porv_find_sources(sources ${ARG_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# porv_add_dll(name FILE file [USES targets...] [EXCEPT folders...]): a DLL of the current folder, with the exports of
# the folder's .def file if it has one. Its code sees the definition <name>_EXPORTS.
function(porv_add_dll name)
    cmake_parse_arguments(ARG "" "FILE" "USES;EXCEPT" ${ARGN})
    porv_find_sources(sources ${ARG_EXCEPT})
    file(GLOB exports CONFIGURE_DEPENDS *.def)
    add_library(${name} SHARED ${sources} ${exports})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
    porv_name_dll(${name} ${ARG_FILE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(porv_name_dll name file)
    cmake_path(GET file STEM stem)
    cmake_path(GET file EXTENSION extension)
    set_target_properties(${name} PROPERTIES PREFIX "" OUTPUT_NAME ${stem} SUFFIX ${extension})
endfunction()

# porv_add_type_library(name file.idl): an interface target that offers the generated <file.h>, and file.tlb beside
# it in the current build folder. The .idl files of the same folder may be included.
function(porv_add_type_library name idl)
    cmake_path(ABSOLUTE_PATH idl)
    cmake_path(GET idl STEM stem)
    cmake_path(GET idl PARENT_PATH folder)
    file(GLOB parts CONFIGURE_DEPENDS ${folder}/*.idl ${folder}/*.h)
    set(widl ${WIDL} -I/usr/include/wine/wine/windows -I${folder} -L${PORV_WINE_LIBRARIES})
    # Relative paths keep the header the same in every checkout; an unchanged header rebuilds nothing.
    add_custom_command(OUTPUT ${stem}.tlb BYPRODUCTS ${stem}.h
        COMMAND ${widl} -h -o ${CMAKE_CURRENT_BINARY_DIR}/${stem}.new.h ${stem}.idl
        COMMAND ${CMAKE_COMMAND} -E copy_if_different
            ${CMAKE_CURRENT_BINARY_DIR}/${stem}.new.h ${CMAKE_CURRENT_BINARY_DIR}/${stem}.h
        COMMAND ${widl} -t -o ${CMAKE_CURRENT_BINARY_DIR}/${stem}.tlb ${stem}.idl
        WORKING_DIRECTORY ${folder} DEPENDS ${parts} COMMENT "Compiling ${stem}.idl")
    add_library(${name} INTERFACE ${CMAKE_CURRENT_BINARY_DIR}/${stem}.tlb)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
