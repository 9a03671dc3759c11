# suite_refresh_moc(<target> <headers>...)
# The automatic moc step of a Ninja build tracks only the headers it has already seen: a header
# added to a globbed folder of an existing build tree would never be run through moc. When the
# set of headers has changed since the last configure, the step's stamp is removed so that it
# runs again.
function(suite_refresh_moc target)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_headers.txt)
  string(JOIN "\n" content ${ARGN})
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT "${previous}" STREQUAL "${content}")
    file(WRITE ${list_file} "${content}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# suite_library(<name> <folder> [QT] [DEPS <targets>...])
# A static library of every .cpp directly in <folder> (an interface library while the folder
# has none yet). Libraries without QT must not link Qt: the numerical code builds and tests
# without a display.
function(suite_library name folder)
  cmake_parse_arguments(ARG "QT" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/common)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    if(ARG_QT)
      target_link_libraries(${name} PUBLIC Qt6::Widgets)
      suite_refresh_moc(${name} ${headers})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/common)
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# suite_gtests(<name> <folder> DEPS <targets>...)
# One GoogleTest executable from every *_test.cpp in <folder>, its tests registered with CTest.
function(suite_gtests name folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    SUITE_BIN_DIR="${SUITE_BIN_DIR}"
    SUITE_REFERENCE_DIR="${SUITE_REFERENCE_DIR}"
    SUITE_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# suite_qtests(<folder> DEPS <targets>...)
# One Qt Test executable for every *_test.cpp in <folder> (each file has its own QTEST_MAIN),
# run headless on the offscreen platform.
function(suite_qtests folder)
  cmake_parse_arguments(ARG "" "PREFIX" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*_test.cpp)
  foreach(src ${sources})
    get_filename_component(base ${src} NAME_WE)
    set(target ${ARG_PREFIX}${base})
    add_executable(${target} ${src})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_DEPS} Qt6::Test)
    target_compile_definitions(${target} PRIVATE
      SUITE_BIN_DIR="${SUITE_BIN_DIR}"
      SUITE_REFERENCE_DIR="${SUITE_REFERENCE_DIR}"
      SUITE_TEST_DATA_DIR="${CMAKE_SOURCE_DIR}/tests/data")
    add_test(NAME ${target} COMMAND ${target})
    set_tests_properties(${target} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_QUICK_BACKEND=software;XDG_RUNTIME_DIR=/tmp"
      TIMEOUT 300)
  endforeach()
endfunction()
