# One helper for every library and one for every test target, so folders don't copy blocks.

function(sorvane_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
    -Wno-missing-field-initializers)  # design tables name only the fields they set
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false overlaps inside std::basic_string at -O2 (its bug 105329).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(SORVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# sorvane_library(<target> [DEPS <targets...>]) : a static library of every .cpp in the calling folder.
# Headers are included from the project root ("platform/text/rtf.h").
function(sorvane_library target)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")  # a program's main() is the program's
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

# Where a test runs with no sound device: no sound server reachable (PULSE_SERVER names none, which also
# keeps one from being started, and PIPEWIRE_REMOTE likewise). A machine with a sound card of its own
# (ALSA) still shows it: there the cases skip, saying so.
set(SORVANE_NO_SOUND_DEVICE_ENVIRONMENT
    "PULSE_SERVER=unix:/nonexistent/sorvane-no-sound-device"
    "PIPEWIRE_REMOTE=sorvane-no-sound-device")

# sorvane_tests(<target> [DEPS <targets...>] [FIXTURE <ctest fixture>] [ALONE <gtest filter>]
#               [NO_SOUND_DEVICE <gtest filter>]) : one GoogleTest program of every .cpp in the calling
# folder, its cases registered with ctest (each needing the ctest fixture, when named). The cases the
# ALONE filter picks run with no other test beside them (they listen to a sound server, which drops
# sound when the machine is starved). The cases the NO_SOUND_DEVICE filter picks are the paths of a
# machine without sound: they run only with the sound servers hidden, in one ctest test. Fixture files are found
# through SORVANE_FIXTURES.
function(sorvane_tests target)
  cmake_parse_arguments(A "" "FIXTURE;ALONE;NO_SOUND_DEVICE" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()  # a test folder being started: nothing to build yet
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${A_DEPS} sorvane_test_support GTest::gtest GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE SORVANE_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  sorvane_warnings(${target})
  include(GoogleTest)
  set(environment "QT_QPA_PLATFORM=offscreen")
  set(fixture)
  if(A_FIXTURE)
    set(fixture FIXTURES_REQUIRED ${A_FIXTURE})
  endif()
  set(others)  # the cases left out of the plain group
  if(A_ALONE)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER "${A_ALONE}"
                         PROPERTIES ENVIRONMENT "${environment}" ${fixture} RUN_SERIAL TRUE)
    list(APPEND others ${A_ALONE})
  endif()
  if(A_NO_SOUND_DEVICE)
    # One run of those cases with the sound servers hidden; it counts as skipped where a case still
    # finds a device, and fails where the filter picks no case.
    add_test(NAME ${target}.without_a_sound_device COMMAND ${target} --gtest_filter=${A_NO_SOUND_DEVICE})
    set_tests_properties(${target}.without_a_sound_device PROPERTIES
                         ENVIRONMENT "${environment};${SORVANE_NO_SOUND_DEVICE_ENVIRONMENT}"
                         SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]"
                         FAIL_REGULAR_EXPRESSION "Running 0 tests" ${fixture})
    list(APPEND others ${A_NO_SOUND_DEVICE})
  endif()
  set(plain "*")
  if(others)
    list(JOIN others ":" negative)
    set(plain "*-${negative}")
  endif()
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER "${plain}" PROPERTIES ENVIRONMENT "${environment}" ${fixture})
endfunction()

# sorvane_program(<name> DEPS <targets...>) : the program of the calling folder's main.cpp, placed in
# build/app beside the demo content. Only with the Qt host, which main() picks.
function(sorvane_program name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  if(NOT SORVANE_WITH_QT)
    return()
  endif()
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${A_DEPS} platform_qt)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/app)
  sorvane_warnings(${name})
endfunction()
