# Installation of the deliverable: libVanteloSDK.so with its version links, the public headers
# under <includedir>/vantelo/ (the same relative paths as in the tree, so "model/objects/Modele.h" is found
# through one include folder), the CMake package VanteloSDK (imported target VanteloSDK::VanteloSDK)
# and the pkg-config file VanteloSDK.pc.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(VANTELO_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/vantelo)
set(VANTELO_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/VanteloSDK)

# What a program using the headers needs: C++20 and pugixml (the document classes take and give
# pugixml nodes). A sanitized build needs the sanitizer runtimes first in the program as well.
find_package(pugixml REQUIRED)
target_compile_features(VanteloSDK PUBLIC cxx_std_20)
target_link_libraries(VanteloSDK PUBLIC pugixml::pugixml)
set(vantelo_pc_extra_libs "")
if(VANTELO_SANITIZE)
  target_link_options(VanteloSDK INTERFACE $<INSTALL_INTERFACE:-fsanitize=address,undefined>)
  set(vantelo_pc_extra_libs " -fsanitize=address,undefined")
endif()

install(TARGETS VanteloSDK EXPORT VanteloSDKTargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        INCLUDES DESTINATION ${VANTELO_INSTALL_INCLUDEDIR})

# Public headers, with the message tables they include: every header of the subsystem folders but
# the tests', the Qt windows' (their module implements the engine's interfaces) and those
# internal to a subsystem (the "...Interne.h" helpers shared inside one concept: the formula
# parser's, the workbook readers'; the back-ends' shared loader; the driver layer's driver classes,
# reached only through the connection's factory).
set(vantelo_header_patterns)
foreach(subsystem core connectivity model project report)
  list(APPEND vantelo_header_patterns ${PROJECT_SOURCE_DIR}/${subsystem}/*.h ${PROJECT_SOURCE_DIR}/${subsystem}/*.def)
endforeach()
file(GLOB_RECURSE vantelo_headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS ${vantelo_header_patterns})
foreach(header ${vantelo_headers})
  if(header MATCHES "(^|/)tests/|(^|/)windows/|^connectivity/drivers/|Interne\\.h$|/BackendSupport\\.h$")
    continue()
  endif()
  get_filename_component(folder ${header} DIRECTORY)
  install(FILES ${header} DESTINATION ${VANTELO_INSTALL_INCLUDEDIR}/${folder})
endforeach()

install(EXPORT VanteloSDKTargets NAMESPACE VanteloSDK:: DESTINATION ${VANTELO_INSTALL_CMAKEDIR})
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/VanteloSDKConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/VanteloSDKConfig.cmake INSTALL_DESTINATION ${VANTELO_INSTALL_CMAKEDIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/VanteloSDKConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/VanteloSDKConfig.cmake ${PROJECT_BINARY_DIR}/VanteloSDKConfigVersion.cmake
        DESTINATION ${VANTELO_INSTALL_CMAKEDIR})

# The pkg-config file finds the prefix from its own place, so an install with --prefix or DESTDIR
# gives a file that is right where it lands.
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(vantelo_pc_prefix "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH vantelo_pc_up "/p/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/p")
  string(REGEX REPLACE "/$" "" vantelo_pc_up "${vantelo_pc_up}")
  set(vantelo_pc_prefix "\${pcfiledir}/${vantelo_pc_up}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/VanteloSDK.pc.in ${PROJECT_BINARY_DIR}/VanteloSDK.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/VanteloSDK.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
