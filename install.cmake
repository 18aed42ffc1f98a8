# cmake --install: the program directory in <prefix>/lib/vellamor (the program
# with its data files, as in the build tree), a link to the program in
# <prefix>/bin, the data builder, and what a desktop needs to list the program.
include(GNUInstallDirs)
set(VELLAMOR_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/vellamor)

install(TARGETS vellamor RUNTIME DESTINATION ${VELLAMOR_INSTALL_DIR})
install(TARGETS vellamor-databuilder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
    ${VELLAMOR_PROGRAM_DIR}/kjvbible.db ${VELLAMOR_PROGRAM_DIR}/webbible.db ${VELLAMOR_PROGRAM_DIR}/rv1909bible.db
    ${VELLAMOR_PROGRAM_DIR}/Chapters.db ${VELLAMOR_PROGRAM_DIR}/Verses.db ${VELLAMOR_PROGRAM_DIR}/BookNames.db ${VELLAMOR_PROGRAM_DIR}/ebd.db
    ${VELLAMOR_PROGRAM_DIR}/settings.db
    ${VELLAMOR_PROGRAM_DIR}/KJVBIBLE.htm ${VELLAMOR_PROGRAM_DIR}/webbible.htm ${VELLAMOR_PROGRAM_DIR}/rv1909bible.htm
    ${VELLAMOR_PROGRAM_DIR}/vellamor.css
    DESTINATION ${VELLAMOR_INSTALL_DIR})
foreach(documents mhc jfb MHCW ebd salvation help)
    install(DIRECTORY ${VELLAMOR_PROGRAM_DIR}/${documents} DESTINATION ${VELLAMOR_INSTALL_DIR})
endforeach()
# The link is relative, so that the installed tree can move as a whole.
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${VELLAMOR_INSTALL_DIR}/vellamor
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/vellamor\" SYMBOLIC)")

set(VELLAMOR_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/app/desktop)
install(FILES ${VELLAMOR_DESKTOP_DIR}/${VELLAMOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELLAMOR_DESKTOP_DIR}/${VELLAMOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELLAMOR_DESKTOP_DIR}/vellamor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VELLAMOR_APP_ID}.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${VELLAMOR_DESKTOP_DIR}/vellamor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
