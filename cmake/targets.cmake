# Every target takes all the sources under one folder, so a new file needs no entry here.

# A precompiled header only serves the optimisation level that it was built for, hence two.
foreach(headers precompiled_headers precompiled_headers_hot)
  add_library(${headers} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp)
  target_precompile_headers(${headers} PRIVATE
    <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant>
    <vector> <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
set(HOT_OPTIONS $<$<CONFIG:Release>:-O2>)
target_compile_options(precompiled_headers_hot PRIVATE ${HOT_OPTIONS})

function(fill_target target folder)
  cmake_parse_arguments(ARG "HOT;SHALLOW" "" "USES" ${ARGN})
  if(ARG_SHALLOW)
    file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  else()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  endif()
  set(headers precompiled_headers)
  if(ARG_HOT)
    set(headers precompiled_headers_hot)
    target_compile_options(${target} PRIVATE ${HOT_OPTIONS})
  endif()
  target_sources(${target} PRIVATE ${sources} $<TARGET_OBJECTS:${headers}>)
  target_link_libraries(${target} PRIVATE ${ARG_USES})
  target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

# harrowmarch_library(NAME FOLDER [HOT] [SHALLOW] USES targets...)
# HOT: optimise fully. SHALLOW: leave out the subfolders.
function(harrowmarch_library name folder)
  add_library(${name} STATIC)
  fill_target(${name} ${folder} ${ARGN})
endfunction()

# harrowmarch_program(NAME FOLDER [HOT] [SHALLOW] USES targets...)
function(harrowmarch_program name folder)
  add_executable(${name})
  fill_target(${name} ${folder} ${ARGN})
endfunction()

# harrowmarch_tests(FOLDER USES targets...): tests/engine/core becomes engine_core_tests.
include(GoogleTest)
function(harrowmarch_tests folder)
  string(REPLACE "/" "_" name "${folder}_tests")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  harrowmarch_program(${name} ${folder} ${ARGN} test_support lib::gtest)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin/tests)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
