# Compiler settings shared by every target of the tree.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_library(patrolvue_warnings INTERFACE)
target_compile_options(patrolvue_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Wcast-qual -Wformat=2 -Wimplicit-fallthrough
    -Wold-style-cast
    # clang, which builds the fuzz targets, names the same warning otherwise.
    $<IF:$<CXX_COMPILER_ID:Clang>,-Wshadow-uncaptured-local,-Wshadow=local>)
target_compile_definitions(patrolvue_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII_IN_DEBUG QT_DEPRECATED_WARNINGS QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

if(PATROLVUE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

if(PATROLVUE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "PATROLVUE_FUZZ needs clang; use the fuzz preset")
    endif()
    # The libraries get the fuzzer's coverage hooks; only the fuzz targets link its main.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined
                        -fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/fuzz/sanitizer-ignore.txt)
    add_link_options(-fsanitize=address,undefined)
endif()

# The module exports only what its headers mark (Q_DECL_EXPORT); the libraries compiled into it keep
# their symbols to themselves as well.
function(patrolvue_hidden target)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# Applies the project's warnings to a target of ours (never to a consumer's).
function(patrolvue_target target)
    target_link_libraries(${target} PRIVATE patrolvue_warnings)
endfunction()
