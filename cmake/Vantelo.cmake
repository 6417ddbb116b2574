# Helpers shared by the subsystem folders.
#
# vantelo_add_library(<name> [DEPS <targets...>])
#   A static library vantelo_<name> from every .cpp directly in the calling folder and its src/
#   subfolder. Headers are included as "<subsystem>/<Header>.h" from the repository root.
# vantelo_add_tests(<name> [LIBRARY <target>] [DEPS <targets...>])
#   One GoogleTest binary test_<name> from every .cpp in the calling folder's tests/ subfolder,
#   testing the library vantelo_<name> (or LIBRARY, for a folder that is part of a larger library).
function(vantelo_add_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/src/*.cpp)
  if(NOT sources)
    # A subsystem whose first code has not landed yet.
    add_library(vantelo_${name} INTERFACE)
    target_include_directories(vantelo_${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(vantelo_${name} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(vantelo_${name} STATIC ${sources})
  target_include_directories(vantelo_${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(vantelo_${name} PUBLIC ${ARG_DEPS})
endfunction()

function(vantelo_add_tests name)
  if(NOT VANTELO_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "LIBRARY" "DEPS" ${ARGN})
  if(NOT ARG_LIBRARY)
    set(ARG_LIBRARY vantelo_${name})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  # Fixtures are found from the source tree, never from __FILE__ (a compiler launcher may make it
  # relative to the build folder).
  target_compile_definitions(test_${name} PRIVATE VANTELO_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBRARY} $<LINK_LIBRARY:WHOLE_ARCHIVE,vantelo_testsupport> ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES LABELS ${name})
endfunction()
