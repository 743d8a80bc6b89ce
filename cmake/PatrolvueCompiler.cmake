# Compiler settings shared by every target of the tree.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_library(patrolvue_warnings INTERFACE)
target_compile_options(patrolvue_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wshadow=local -Wnon-virtual-dtor -Wcast-qual
    -Wformat=2 -Wimplicit-fallthrough -Wold-style-cast -Wuseless-cast)
target_compile_definitions(patrolvue_warnings INTERFACE
    QT_NO_CAST_FROM_ASCII_IN_DEBUG QT_DEPRECATED_WARNINGS QT_DISABLE_DEPRECATED_BEFORE=0x050F00)

if(PATROLVUE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Applies the project's warnings to a target of ours (never to a consumer's).
function(patrolvue_target target)
    target_link_libraries(${target} PRIVATE patrolvue_warnings)
    # The meta-object compiler's output casts where no cast is needed; that code is generated, not ours.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                                PROPERTIES COMPILE_OPTIONS -Wno-useless-cast)
endfunction()
