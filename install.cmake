# cmake --install: the program and the data builder in <prefix>/bin, the data
# files in <prefix>/share/vellamor, and what a desktop needs to list the program.
# No per-user file is installed: the first start makes the saved window list in
# the user's data directory.
install(TARGETS vellamor vellamor-databuilder RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES
    ${VELLAMOR_PROGRAM_DIR}/kjvbible.db ${VELLAMOR_PROGRAM_DIR}/webbible.db ${VELLAMOR_PROGRAM_DIR}/rv1909bible.db
    ${VELLAMOR_PROGRAM_DIR}/Chapters.db ${VELLAMOR_PROGRAM_DIR}/Verses.db ${VELLAMOR_PROGRAM_DIR}/ebd.db
    ${VELLAMOR_PROGRAM_DIR}/KJVBIBLE.htm ${VELLAMOR_PROGRAM_DIR}/webbible.htm ${VELLAMOR_PROGRAM_DIR}/rv1909bible.htm
    ${VELLAMOR_PROGRAM_DIR}/vellamor.css
    DESTINATION ${VELLAMOR_DATA_INSTALL_DIR})
foreach(documents mhc jfb MHCW ebd salvation help)
    install(DIRECTORY ${VELLAMOR_PROGRAM_DIR}/${documents} DESTINATION ${VELLAMOR_DATA_INSTALL_DIR})
endforeach()

set(VELLAMOR_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/app/desktop)
install(FILES ${VELLAMOR_DESKTOP_DIR}/${VELLAMOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VELLAMOR_DESKTOP_DIR}/${VELLAMOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${VELLAMOR_DESKTOP_DIR}/vellamor.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VELLAMOR_APP_ID}.svg)
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${VELLAMOR_DESKTOP_DIR}/vellamor.1 ${PROJECT_SOURCE_DIR}/tools/vellamor-databuilder.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
