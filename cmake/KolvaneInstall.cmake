# cmake --install BUILD --prefix P: the static libraries and headers of the controls, the framework
# and (on this platform) the stand-in platform and its host, with the CMake package
# KolvaneControls that finds them again:
#
#   find_package(KolvaneControls REQUIRED)
#   add_executable(MyDialog WIN32 MyApp.cpp MyDlg.cpp)
#   target_link_libraries(MyDialog PRIVATE Kolvane::dial Kolvane::hyperlink)
#   kolvane_add_resources(TARGET MyDialog RC MyDialog.rc)
#
# Each library's headers get a folder of their own below include/kolvane, so that the stand-in's
# windows.h is seen only by those who link the stand-in.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(kolvane_include_dir ${CMAKE_INSTALL_INCLUDEDIR}/kolvane)
set(kolvane_package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/KolvaneControls)
set(kolvane_windows_dir ${CMAKE_INSTALL_DATADIR}/kolvane/windows)

# kolvane_install_library(TARGET <target> [INCLUDE <subdir> [HEADERS_FROM <dir>] [HEADERS <file>...]])
#   Installs the library into the export set and lib/kolvane; with INCLUDE, its users see
#   include/kolvane/<subdir>, which gets the headers of a folder (kept as they lie) or the files named.
function(kolvane_install_library)
  cmake_parse_arguments(L "" "TARGET;HEADERS_FROM;INCLUDE" "HEADERS" ${ARGN})
  set(dest ${kolvane_include_dir}/${L_INCLUDE})
  set(includes)
  if(L_INCLUDE)
    set(includes INCLUDES DESTINATION ${dest})
  endif()
  install(TARGETS ${L_TARGET} EXPORT KolvaneControlsTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}/kolvane ${includes})
  if(L_HEADERS_FROM)
    install(DIRECTORY ${L_HEADERS_FROM}/ DESTINATION ${dest} FILES_MATCHING PATTERN "*.h")
  endif()
  if(L_HEADERS)
    install(FILES ${L_HEADERS} DESTINATION ${dest})
  endif()
endfunction()

if(NOT KOLVANE_WINDOWS)
  kolvane_install_library(TARGET win32_headers INCLUDE win32 HEADERS_FROM ${PROJECT_SOURCE_DIR}/platform/win32/include)
  kolvane_install_library(TARGET win32_internal INCLUDE win32-internal
                          HEADERS_FROM ${PROJECT_SOURCE_DIR}/platform/win32/internal)
  kolvane_install_library(TARGET win32)
  kolvane_install_library(TARGET host_core INCLUDE host HEADERS_FROM ${PROJECT_SOURCE_DIR}/platform/host/include)
  kolvane_install_library(TARGET host)
  # The stand-in help program that holds the link's hand cursor.
  install(FILES ${CMAKE_BINARY_DIR}/windows/winhlp32.exe DESTINATION ${kolvane_windows_dir})
endif()
kolvane_install_library(TARGET mfc INCLUDE mfc HEADERS_FROM ${PROJECT_SOURCE_DIR}/platform/mfc/include)
kolvane_install_library(TARGET dial_core INCLUDE dial)
kolvane_install_library(TARGET dial INCLUDE dial HEADERS ${PROJECT_SOURCE_DIR}/dial/KolvaneCtrl.h)
kolvane_install_library(TARGET hyperlink INCLUDE hyperlink HEADERS ${PROJECT_SOURCE_DIR}/hyperlink/hyperlink.h)

install(EXPORT KolvaneControlsTargets NAMESPACE Kolvane:: DESTINATION ${kolvane_package_dir})

# Set in the package as this build had them: which platform its libraries are for, and where the
# help program lies, relative to the prefix.
set(KOLVANE_PACKAGE_WINDOWS ${KOLVANE_WINDOWS})
set(KOLVANE_PACKAGE_WINDOWS_DIR ${kolvane_windows_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/KolvaneControlsConfig.cmake.in
  ${CMAKE_BINARY_DIR}/package/KolvaneControlsConfig.cmake
  INSTALL_DESTINATION ${kolvane_package_dir}
  PATH_VARS KOLVANE_PACKAGE_WINDOWS_DIR)
# The version file also refuses a consumer of another pointer size; a newer 1.x serves a 1.y.
write_basic_package_version_file(${CMAKE_BINARY_DIR}/package/KolvaneControlsConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/package/KolvaneControlsConfig.cmake
              ${CMAKE_BINARY_DIR}/package/KolvaneControlsConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/tools/KolvaneResources.cmake
              ${PROJECT_SOURCE_DIR}/tools/EmbedRes.cmake
        DESTINATION ${kolvane_package_dir})
