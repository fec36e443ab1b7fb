# Shared build helpers.

set(TOLVANE_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)

if(TOLVANE_FUZZ)
  # Libraries get coverage instrumentation; only the fuzz executables link the fuzzer's main.
  # UBSan stays in the asan preset: clang 14 fails on some of our code when it
  # is combined with the fuzzer's instrumentation.
  add_compile_options(-fsanitize=fuzzer-no-link,address -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address)
  add_custom_target(fuzzers)
endif()

if(TOLVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Line tables are all a sanitizer report or a crash stack needs; full debug info
# roughly doubles compile, link and disk for every object of the tree.
if(TOLVANE_DEBUG_INFO STREQUAL "lines")
  add_compile_options(-g1)
elseif(NOT TOLVANE_DEBUG_INFO STREQUAL "full")
  message(FATAL_ERROR "TOLVANE_DEBUG_INFO is 'full' or 'lines', not '${TOLVANE_DEBUG_INFO}'")
endif()

# The default linker spends most of a test program's link reading debug
# sections; lld (or gold) links the same objects several times faster.
include(CheckLinkerFlag)
foreach(ld lld gold)
  check_linker_flag(CXX "-fuse-ld=${ld}" TOLVANE_LINKER_${ld})
  if(TOLVANE_LINKER_${ld})
    add_link_options(-fuse-ld=${ld})
    break()
  endif()
endforeach()

# tolvane_library(<name> [SOURCES ...] [DEPS ...] [PRIVATE_DEPS ...])
# A static library whose include root is the project root, so headers are
# included as "engine/core/Object.h".
function(tolvane_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${TOLVANE_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tolvane_floors(<out> <floor>...): the sources of the library in the current
# folder, found floor by floor, lowest first. A floor is a sub-folder, or
# several joined by commas that stand side by side; "." is the files directly
# in the folder. A floor includes headers of itself and of the floors before it
# (the include check in tools/layers reads this list). A sub-folder with a
# CMakeLists.txt of its own is a library of its own; any other sub-folder that
# no floor names stops configure, so no code is left out of the build unseen.
function(tolvane_floors out)
  set(sources)
  set(named)
  file(RELATIVE_PATH here ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(floor ${ARGN})
    string(REPLACE "," ";" rooms "${floor}")
    foreach(room ${rooms})
      list(APPEND named ${room})
      if(room STREQUAL ".")
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
      elseif(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${room})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/*.cpp)
      else()
        message(FATAL_ERROR "${here}/${room} is named a floor in ${here}/CMakeLists.txt but is no folder")
      endif()
      list(APPEND sources ${found})
    endforeach()
  endforeach()
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry ${entries})
    get_filename_component(name ${entry} NAME)
    if(IS_DIRECTORY ${entry} AND NOT EXISTS ${entry}/CMakeLists.txt AND NOT name IN_LIST named)
      message(FATAL_ERROR "${here}/${name} is not a floor: add it to the floors in ${here}/CMakeLists.txt")
    endif()
  endforeach()
  file(GLOB loose ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(loose AND NOT "." IN_LIST named)
    message(FATAL_ERROR "${here} has files beside its floors: add \".\" to the floors in ${here}/CMakeLists.txt")
  endif()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# tolvane_source_deps(<deps> <ok> <src>): the libraries a benchmark or fuzz
# source names in its first line ("// deps: a b c"). <ok> is false when one of
# them is left out by an option (the window backend, the tests); any other
# missing library stops configure instead of dropping the program unseen.
function(tolvane_source_deps deps ok src)
  file(STRINGS ${src} first LIMIT_COUNT 1)
  string(REGEX REPLACE "^// deps: *" "" names "${first}")
  separate_arguments(names)
  set(built TRUE)
  foreach(d ${names})
    if(NOT TARGET ${d})
      if((d STREQUAL "engine_sdl" AND NOT TOLVANE_WINDOW) OR (d STREQUAL "e2e_driver" AND NOT TOLVANE_TESTS))
        set(built FALSE)
      else()
        message(FATAL_ERROR "${src} needs ${d}, which the build does not make")
      endif()
    endif()
  endforeach()
  set(${deps} ${names} PARENT_SCOPE)
  set(${ok} ${built} PARENT_SCOPE)
endfunction()

# tolvane_reaches(<out> <target> <wanted>): whether <target> links <wanted>,
# directly or through the libraries it links.
function(tolvane_reaches out target wanted)
  set(${out} FALSE PARENT_SCOPE)
  if(target STREQUAL wanted)
    set(${out} TRUE PARENT_SCOPE)
    return()
  endif()
  if(NOT TARGET ${target})
    return()
  endif()
  get_target_property(aliased ${target} ALIASED_TARGET)
  if(aliased)
    set(target ${aliased})
  endif()
  get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  if(NOT links)
    return()
  endif()
  foreach(l ${links})
    tolvane_reaches(found ${l} ${wanted})
    if(found)
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# tolvane_test(<name> SOURCES ... DEPS ... [LABELS ...])
# A GoogleTest executable registered with CTest. Each test binary runs with
# its own scratch directory in TOLVANE_TEST_TMP.
function(tolvane_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/TestScratch.cpp)
  # Seams run strict in every test binary that has them.
  foreach(dep ${ARG_DEPS})
    tolvane_reaches(strict ${dep} framework)
    if(strict)
      target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/StrictSeams.cpp)
      break()
    endif()
  endforeach()
  target_compile_options(${name} PRIVATE ${TOLVANE_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    TOLVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TOLVANE_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # An empty LABELS value would swallow the ENVIRONMENT key that follows it.
  set(props ENVIRONMENT "TOLVANE_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp/${name}")
  # The game speaks the desktop's language: tests run in one locale whatever
  # the developer's desktop says (a test that wants another sets its own).
  list(APPEND props ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8")
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  # No fixed COST: CTest orders the run by each test's measured time (a
  # fixed one would hide it), which test.sh seeds in a fresh build folder.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()

# tolvane_bench(<name> SOURCES ... DEPS ...)
function(tolvane_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY TOLVANE_BENCHES ${name})
endfunction()

# tolvane_fuzz(<name> SOURCES ... DEPS ...): a libFuzzer target, built only in the fuzz preset.
function(tolvane_fuzz name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT TOLVANE_FUZZ)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  add_dependencies(fuzzers ${name})
endfunction()
