# One helper for every library and one for every test target, so folders don't copy blocks.

function(sorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wno-missing-field-initializers)  # design tables name only the fields they set
  if(SORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# sorvane_library(<target> [DEPS <targets...>]) : a static library of every .cpp in the calling folder.
# Headers are included from the project root ("platform/text/rtf.h").
function(sorvane_library target)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${A_DEPS})
    sorvane_warnings(${target})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${A_DEPS})
  endif()
endfunction()

# sorvane_tests(<target> [DEPS <targets...>]) : one GoogleTest program of every .cpp in the calling folder,
# its cases registered with ctest. Fixtures are found through SORVANE_FIXTURES.
function(sorvane_tests target)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a test folder being started: nothing to build yet
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${A_DEPS} sorvane_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE SORVANE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  sorvane_warnings(${target})
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
