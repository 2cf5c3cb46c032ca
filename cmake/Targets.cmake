# Adds every folder directly below `folder` that has a CMakeLists.txt.
function(pelmar_add_children folder)
  file(GLOB lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*/CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH child)
    add_subdirectory(${child})
  endforeach()
endfunction()

# The standard headers are parsed once and shared by every target with the same flags.
function(pelmar_add_prelude name header)
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/prelude.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/prelude.cpp)
  target_precompile_headers(${name} PRIVATE ${header})
  target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()
pelmar_add_prelude(pelmar_prelude ${PROJECT_SOURCE_DIR}/cmake/Prelude.h)

# Links system libraries by their pkg-config names, privately.
function(pelmar_use_packages target)
  foreach(package IN LISTS ARGN)
    string(MAKE_C_IDENTIFIER ${package} id)
    if(NOT TARGET PkgConfig::${id})
      pkg_check_modules(${id} QUIET REQUIRED IMPORTED_TARGET GLOBAL ${package})
    endif()
    target_link_libraries(${target} PRIVATE PkgConfig::${id})
  endforeach()
endfunction()

function(_pelmar_set_up target prelude)
  cmake_parse_arguments(arg "" "" "SOURCES;LINKS;PACKAGES" ${ARGN})
  if(NOT arg_SOURCES)
    file(GLOB_RECURSE arg_SOURCES CONFIGURE_DEPENDS *.cpp)
  endif()
  target_sources(${target} PRIVATE ${arg_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC fmt::fmt ${arg_LINKS})
  target_precompile_headers(${target} REUSE_FROM ${prelude})
  pelmar_use_packages(${target} ${arg_PACKAGES})
endfunction()

# Each of these takes [SOURCES files] [LINKS targets] [PACKAGES pkg-config names]. Without SOURCES it builds
# every .cpp file in and below the current folder.
function(pelmar_library name)
  add_library(${name} STATIC)
  _pelmar_set_up(${name} pelmar_prelude ${ARGN})
endfunction()

function(pelmar_program name)
  add_executable(${name})
  _pelmar_set_up(${name} pelmar_prelude ${ARGN})
endfunction()

function(pelmar_tests name)
  add_executable(${name})
  _pelmar_set_up(${name} pelmar_test_prelude ${ARGN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE pelmar_test_support GTest::gmock_main)
  if(PELMAR_SANITIZE)
    set(naming TEST_SUFFIX .sanitized)  # ./test runs both builds' tests as one list
  endif()
  gtest_discover_tests(${name} ${naming} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 900)
endfunction()
