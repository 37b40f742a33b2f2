# `cmake --install BUILD` puts the game where a player runs it: the stripped program, its data,
# a desktop entry, the icon in the hicolor theme, the AppStream metadata and the manual page
# (component "game", the default). `cmake --install BUILD --component sim` adds the stripped
# hollowmere-sim and its manual page. `cpack -G DEB` (in BUILD) makes a .deb of each.
include(GNUInstallDirs)
set(hm_package_dir ${CMAKE_SOURCE_DIR}/tools/package)
set(hm_app_id org.hollowmere.Hollowmere)

# Installed programs carry no debug information, whatever the build type (`--strip` asks for
# the same); the build tree keeps it.
foreach(component game sim)
  install(CODE "set(CMAKE_INSTALL_DO_STRIP TRUE)" COMPONENT ${component})
endforeach()

install(TARGETS hollowmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
# The data, where the installed programs look for it (app/game_data.cpp).
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets ${CMAKE_SOURCE_DIR}/locale
        DESTINATION ${CMAKE_INSTALL_DATADIR}/hollowmere COMPONENT game)
install(FILES ${hm_package_dir}/${hm_app_id}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT game)
install(FILES ${hm_package_dir}/${hm_app_id}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT game)
foreach(size 48 128 256)
  set(icon ${CMAKE_SOURCE_DIR}/assets/icons/hollowmere_${size}.png)
  if(EXISTS ${icon})
    install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME hollowmere.png COMPONENT game)
  endif()
endforeach()
install(FILES ${hm_package_dir}/hollowmere.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT game)

install(TARGETS hollowmere-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT sim
        EXCLUDE_FROM_ALL)
install(FILES ${hm_package_dir}/hollowmere-sim.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
        COMPONENT sim EXCLUDE_FROM_ALL)

# The packages: hollowmere (the game and its data) and hollowmere-sim, which needs the data.
set(CPACK_PACKAGE_NAME hollowmere)
set(CPACK_PACKAGE_VERSION 1.0.0)
set(CPACK_PACKAGE_VENDOR "The Hollowmere developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "A small role-playing game around one boss battle")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_COMPONENTS_ALL game sim)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Hollowmere developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME hollowmere)
set(CPACK_DEBIAN_SIM_PACKAGE_NAME hollowmere-sim)
set(CPACK_DEBIAN_SIM_PACKAGE_DEPENDS "hollowmere (= ${CPACK_PACKAGE_VERSION})")
set(CPACK_COMPONENT_GAME_DESCRIPTION
    "A small role-playing game around one boss battle.\nThe soul, a small heart, faces the skeleton Murrik.")
set(CPACK_COMPONENT_SIM_DESCRIPTION
    "Runs Hollowmere without a window.\nScripted input, screenshots and a dump of the state, for tests.")
# The libraries the programs link (SDL2, OpenAL Soft, libsndfile) become the dependencies.
find_program(HM_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(HM_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
endif()
include(CPack)
