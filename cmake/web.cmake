# The browser build's libraries (tools/web/build.sh built them with emscripten into
# HM_WEB_PREFIX), under the names the native build's find calls give them, so the runtime's
# libraries link them unchanged. OpenAL is emscripten's own (its system library, on Web Audio).

set(HM_WEB_PREFIX "" CACHE PATH "Where tools/web/build.sh installed the browser's libraries")
if(NOT EXISTS "${HM_WEB_PREFIX}/lib/libSDL2.a")
  message(FATAL_ERROR "No browser libraries in HM_WEB_PREFIX (${HM_WEB_PREFIX}): run make web")
endif()

# Exceptions are caught (the loaders catch the JSON library's), which emscripten leaves off
# unless asked.
add_compile_options(-fexceptions)
# What emscripten's C++ library lacks of C++20 (web/compat/std_compat.h).
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/web/compat/std_compat.h")
add_link_options(-fexceptions)

function(hm_web_library name)
  add_library(${name} INTERFACE IMPORTED)
  set_target_properties(${name} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${ARGV1}"
                                           INTERFACE_LINK_LIBRARIES "${ARGV2}")
endfunction()

set(p ${HM_WEB_PREFIX})
hm_web_library(PkgConfig::SDL2 "${p}/include;${p}/include/SDL2"
  "${p}/lib/libSDL2_ttf.a;${p}/lib/libSDL2_image.a;${p}/lib/libfreetype.a;${p}/lib/libSDL2.a")
hm_web_library(PkgConfig::SNDFILE "${p}/include" "${p}/lib/libsndfile.a")
hm_web_library(PkgConfig::OPENAL "" "-lopenal")
# Header-only libraries, copied from their Debian packages into the prefix (the system's
# include folder holds the native C library's headers, which must not reach emscripten).
hm_web_library(nlohmann_json::nlohmann_json "${p}/include/hm-headers" "")
set(SIMPLEINI_INCLUDE_DIR "${p}/include/hm-headers")
