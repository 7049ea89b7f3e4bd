# `cmake --install build [--prefix DIR]`: the game as a desktop program. The
# binary finds its assets at bin/../share/brimful/assets (app/Folders.cpp).
install(TARGETS brimful RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/brimful/assets)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/brimful.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/brimful.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
