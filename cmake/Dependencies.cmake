# tools/setup builds Xerces-C and GoogleTest into the user's cache folder.
if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME}/porvctl/${PORV_TARGET})
else()
    set(cache $ENV{HOME}/.cache/porvctl/${PORV_TARGET})
endif()

function(porv_import name file)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "${file} is missing: run tools/setup.")
    endif()
    add_library(${name} STATIC IMPORTED)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${file})
endfunction()

# The folder's name is the one that tools/setup gives it.
porv_import(xerces ${cache}/xerces-c-p1/lib/libxerces-c.a)
target_include_directories(xerces INTERFACE ${cache}/xerces-c-p1/include)
target_compile_definitions(xerces INTERFACE XERCES_STATIC_LIBRARY)

porv_import(gtest ${cache}/lib/libgtest.a)
target_include_directories(gtest INTERFACE ${cache}/include)

porv_import(zlib /usr/${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32/lib/libz.a)

add_library(win32 INTERFACE)
target_link_libraries(win32 INTERFACE comctl32 comdlg32 crypt32 msimg32 ole32 oleaut32 shlwapi uuid version ws2_32)

find_program(WIDL ${CMAKE_SYSTEM_PROCESSOR}-w64-mingw32-widl REQUIRED)
