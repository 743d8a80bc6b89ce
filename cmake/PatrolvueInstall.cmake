# The installed tree mirrors the build tree: bin/ for the programs, lib/ for the shared libraries and
# the module, share/patrolvue/ for the built-in site's recordings. The programs find everything from
# their own location, so the tree runs wherever it is put or moved to: no absolute path is written
# into any binary, and the run path is relative to each binary's own folder.
set(PATROLVUE_INSTALL_BINDIR bin)
set(PATROLVUE_INSTALL_LIBDIR lib)
set(PATROLVUE_INSTALL_RECORDINGSDIR share/patrolvue/site/recordings)

# Programs in bin/ and libraries in lib/ both reach lib/ through $ORIGIN/../lib.
set(CMAKE_INSTALL_RPATH "$ORIGIN/../${PATROLVUE_INSTALL_LIBDIR}")
set(CMAKE_INSTALL_RPATH_USE_LINK_PATH OFF)

# Log lines name their source file relative to the tree, so that no binary carries a path of the
# machine that built it.
add_compile_options(-fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
