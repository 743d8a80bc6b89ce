# Headers are included from two roots, src/ and src/Platform/. The plug-in sees the client's libraries
# and never the simulated site behind them, so the roots that the libraries publish are folders of links
# that leave out what the plug-in must not reach: the host program beside the libraries, and Site/ among
# the client's libraries. A source of the plug-in, or a header it includes, that names the site then
# fails to compile. The platform's own sources, the host program and the tests that make sites add the
# whole of src/Platform/ by linking `platform_site`.
set(PATROLVUE_SOURCE_ROOT ${PROJECT_BINARY_DIR}/include/src)
set(PATROLVUE_CLIENT_ROOT ${PROJECT_BINARY_DIR}/include/client)

function(patrolvue_link_folders source_folder link_root)
    file(MAKE_DIRECTORY ${link_root})
    file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${source_folder}/*)
    foreach(folder ${folders})
        get_filename_component(name ${folder} NAME)
        if(IS_DIRECTORY ${folder} AND NOT name IN_LIST ARGN)
            file(CREATE_LINK ${folder} ${link_root}/${name} SYMBOLIC)
        endif()
    endforeach()
endfunction()

patrolvue_link_folders(${PROJECT_SOURCE_DIR}/src ${PATROLVUE_SOURCE_ROOT} Platform Dashboard)
patrolvue_link_folders(${PROJECT_SOURCE_DIR}/src/Platform ${PATROLVUE_CLIENT_ROOT} Site)

# Log lines name a header by its place in the tree, whichever root it was reached through.
add_compile_options(-fmacro-prefix-map=${PATROLVUE_SOURCE_ROOT}/=src/
                    -fmacro-prefix-map=${PATROLVUE_CLIENT_ROOT}/=src/Platform/)
