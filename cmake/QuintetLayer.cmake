# quintet_layer(NAME DIR DEPS ... [DEFS ...] [EXCLUDE subdir ...]): a static library quintet_NAME
# from every .cpp under DIR, its subfolders included, except those under an EXCLUDE subfolder
# (a higher layer that lives inside this one's folder, as ui/tabs inside ui).
# Headers are included by their path under src/ ("core/BigNumber.h").
function(quintet_layer name dir)
  cmake_parse_arguments(ARG "" "" "DEPS;DEFS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${excluded}/")
  endforeach()
  if(sources)
    add_library(quintet_${name} STATIC ${sources})
    target_compile_options(quintet_${name} PRIVATE ${QUINTET_WARNINGS})
    set(scope PUBLIC)
  else()
    add_library(quintet_${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(quintet_${name} ${scope} ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(quintet_${name} ${scope} ${ARG_DEPS})
  if(ARG_DEFS)
    target_compile_definitions(quintet_${name} ${scope} ${ARG_DEFS})
  endif()
endfunction()

# quintet_tests(NAME DIR LIB [EXCLUDE subdir ...]): one GoogleTest executable NAME_tests from
# every .cpp under DIR, except those under an EXCLUDE subfolder.
function(quintet_tests name dir lib)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(excluded IN LISTS ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}/${excluded}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE ${lib} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_options(${name}_tests PRIVATE ${QUINTET_WARNINGS})
  target_compile_definitions(${name}_tests PRIVATE
    QUINTET_TEST_DIR="${CMAKE_SOURCE_DIR}/tests"
    QUINTET_BUILD_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "QUINTET_ASSETS=${QUINTET_ASSETS_DIR}")
endfunction()
