# Installed layout and the Debian package.
#   bin/zubby
#   share/zubby/{assets,resources,content}   what the game reads at run time
#   share/applications, share/metainfo, share/icons/hicolor   desktop integration
# The game finds share/zubby relative to its own executable. In the build tree the same layout
# is made of symbolic links next to the executable, so a built game runs from there too.
include(GNUInstallDirs)
# Installing (and packaging) needs only the game and its docs, not the tests and benchmarks.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(ZUBBY_APP_ID "zubby.pebbleton.kids.learning.games")

# dev-resources (the development settings laid over resources/) is linked here and never installed.
foreach(dir assets resources content dev-resources)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/share/zubby)
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/share/zubby/${dir})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${dir} ${CMAKE_BINARY_DIR}/share/zubby/${dir} SYMBOLIC)
  endif()
endforeach()

install(TARGETS zubby RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zubby/assets)
install(DIRECTORY resources/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zubby/resources)
# Only the authored data of content/ is read at run time; its C++ is compiled in.
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zubby/content
        FILES_MATCHING PATTERN "*.json")

install(FILES packaging/${ZUBBY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${ZUBBY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
  install(FILES packaging/icons/zubby_${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${ZUBBY_APP_ID}.png)
endforeach()
install(FILES packaging/icons/zubby.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${ZUBBY_APP_ID}.svg)

# Debian wants the changelog and man page compressed with gzip -n (no time stamp), which
# keeps the package byte for byte repeatable.
find_program(GZIP_TOOL gzip)
if(GZIP_TOOL)
  set(changelog ${CMAKE_BINARY_DIR}/packaging/changelog)
  file(WRITE ${changelog}
       "zubby (${PROJECT_VERSION}) stable; urgency=medium\n\n"
       "  * First release for Linux desktops.\n\n"
       " -- Pebbleton <studio@pebbleton.example>  Thu, 24 Dec 2026 09:00:00 +0000\n")
  add_custom_command(OUTPUT ${changelog}.gz ${CMAKE_BINARY_DIR}/packaging/zubby.6.gz
    COMMAND ${GZIP_TOOL} -n -9 -c ${changelog} > ${changelog}.gz
    COMMAND ${GZIP_TOOL} -n -9 -c ${CMAKE_SOURCE_DIR}/packaging/zubby.6 > ${CMAKE_BINARY_DIR}/packaging/zubby.6.gz
    DEPENDS ${changelog} ${CMAKE_SOURCE_DIR}/packaging/zubby.6)
  add_custom_target(zubby_package_docs ALL DEPENDS ${changelog}.gz ${CMAKE_BINARY_DIR}/packaging/zubby.6.gz)
  install(FILES ${changelog}.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
  install(FILES ${CMAKE_BINARY_DIR}/packaging/zubby.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
endif()
install(FILES packaging/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zubby)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Pebbleton)
set(CPACK_PACKAGE_CONTACT "Pebbleton <studio@pebbleton.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning games for preschool children")
# CPack puts the summary on the first line and indents these.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A child presses Play and is led through a chain of short mini-games with\n"
    "Zubby and his friends: matching pairs of clothes, seating friends on the bus\n"
    "of their colour, and more. Played with a mouse or a touch screen; a parents'\n"
    "area behind a parental gate holds the sound settings and a play-time limit.\n"
    "\n"
    "This package shows no advertising: its settings name no ad network and no\n"
    "house-ad server. A maker who ships adverts names them in the settings under\n"
    "/usr/share/zubby/resources/settings/ (\"network\" in \"Admob config android\",\n"
    "\"serverUrl\" in \"VeyAds config\").")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# "games" would require the binary in /usr/games; the game installs to bin/ like any program.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zubby.pebbleton.example/")
# Library dependencies come from the binary itself (dpkg-shlibdeps); the font is read by path.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The video libraries are opened at run time, out of dpkg-shlibdeps' sight: named here by the
# major versions built against (Debian's package names carry them).
set(ZUBBY_FFMPEG_PACKAGES)
foreach(lib libavformat libavcodec libswscale libavutil)
  string(REGEX MATCH "^[0-9]+" major "${FFMPEG_${lib}_VERSION}")
  list(APPEND ZUBBY_FFMPEG_PACKAGES "${lib}${major}")
endforeach()
list(JOIN ZUBBY_FFMPEG_PACKAGES ", " ZUBBY_FFMPEG_PACKAGES)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, ${ZUBBY_FFMPEG_PACKAGES}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
