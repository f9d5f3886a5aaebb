# What `cmake --install` (and `make install PREFIX=…`) puts where:
#   bin/kestrava                                   the program
#   share/kestrava/                                the game's data (the animation graphs)
#   share/applications/kestrava.desktop            the desktop's menu entry
#   share/icons/hicolor/256x256/apps/kestrava.png  its icon, painted by the game at build time
#   share/doc/kestrava/README.md
# The program finds its data from where it is (bin/../share/kestrava), so the installed tree can
# be moved as a whole.

# The icon is painted by the program itself (`kestrava icon FILE`, a hidden command), so the
# picture lives in the game's code with its other pictures.
set(KESTRAVA_ICON "${PROJECT_BINARY_DIR}/kestrava.png")
add_custom_command(OUTPUT "${KESTRAVA_ICON}"
    COMMAND kestrava icon "${KESTRAVA_ICON}"
    DEPENDS kestrava
    COMMENT "Painting the game's icon"
    VERBATIM)
add_custom_target(kestrava_icon ALL DEPENDS "${KESTRAVA_ICON}")

install(TARGETS kestrava RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${PROJECT_SOURCE_DIR}/assets/" DESTINATION "${KESTRAVA_ASSET_SUBDIR}")
install(FILES "${PROJECT_SOURCE_DIR}/cmake/kestrava.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${KESTRAVA_ICON}" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps")
install(FILES "${PROJECT_SOURCE_DIR}/README.md" DESTINATION "${CMAKE_INSTALL_DATADIR}/doc/kestrava")
