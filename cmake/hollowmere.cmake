# Build helpers. Sources are found by folder so adding a file needs no edit here.

set(HM_ROOT ${CMAKE_SOURCE_DIR})

# hm_library(NAME "DIR[;DIR...]" DEPS...): a static library of every .cpp under the folders.
function(hm_library name dirs)
  set(sources "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${HM_ROOT}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    # Keep the target real so dependants link before the folder has code.
    set(stub ${CMAKE_BINARY_DIR}/stubs/${name}_empty.cpp)
    file(WRITE ${stub} "// ${name} has no sources yet\n")
    set(sources ${stub})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${HM_ROOT})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# The game folders stack on each other in this order; each links everything before it.
function(hm_game_layers)
  set(below runtime)
  set(all "")
  foreach(layer IN LISTS ARGN)
    hm_library(game_${layer} ${layer} ${below})
    set(below game_${layer})
    list(APPEND all game_${layer})
  endforeach()
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE ${all})
endfunction()

# hm_test(NAME "DIR[;DIR...]" LIBS...): one GoogleTest program for every *_test.cpp under
# tests/DIR. Tests run from the source root so they find locale/ and assets/.
function(hm_test name dirs)
  set(sources "")
  foreach(dir IN LISTS dirs)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${HM_ROOT}/tests/${dir}/*_test.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${HM_ROOT})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${HM_ROOT} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy\\;SDL_AUDIODRIVER=dummy\\;ALSOFT_DRIVERS=null")
endfunction()
