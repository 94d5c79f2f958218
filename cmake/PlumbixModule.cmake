# One static library per folder: every .cpp below the folder is compiled into it.
#   plumbix_module(NAME engine_core DEPS engine_time ... [PRIVATE_DEPS ...])
function(plumbix_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(_src)
    add_library(${M_NAME} STATIC ${_src})
    target_include_directories(${M_NAME} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} PRIVATE ${M_PRIVATE_DEPS})
    plumbix_warnings(${M_NAME})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS})
  endif()
endfunction()

function(plumbix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# One GoogleTest binary from every test source below a folder.
#   plumbix_test(NAME test_engine DIR unit/engine DEPS ... [LABELS ...])
function(plumbix_test)
  cmake_parse_arguments(T "" "NAME;DIR" "DEPS;LABELS" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${T_DIR}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${T_NAME} ${_src})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${T_NAME} PRIVATE
    PLUMBIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PLUMBIX_BINARY_DIR="${PROJECT_BINARY_DIR}")
  plumbix_warnings(${T_NAME})
  plumbix_discover_tests(${T_NAME} LABELS ${T_LABELS})
endfunction()

# The software GL every test that draws runs on: SDL's offscreen driver, Mesa held to the
# game's 3.3 core, two rasterizer threads.
set(PLUMBIX_GL_TEST_ENV
  SDL_VIDEODRIVER=offscreen MESA_GL_VERSION_OVERRIDE=3.3 MESA_GLSL_VERSION_OVERRIDE=330 LP_NUM_THREADS=2
  SDL_AUDIODRIVER=dummy)

# gtest_discover_tests for a test binary, run from the build dir.
#   plumbix_discover_tests(target [LABELS ...] [ENVIRONMENT NAME=value ...] [PROPERTIES name value ...])
# PROPERTIES takes single values only: gtest_discover_tests flattens a list given there, so
# only the first ENVIRONMENT entry would reach the tests. LABELS and ENVIRONMENT are set
# instead by a CTest script that runs after the discovered tests are added.
function(plumbix_discover_tests target)
  cmake_parse_arguments(D "" "" "LABELS;ENVIRONMENT;PROPERTIES" ${ARGN})
  gtest_discover_tests(${target}
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DISCOVERY_TIMEOUT 60
    TEST_LIST ${target}_TESTS
    PROPERTIES ${D_PROPERTIES})
  set(_props "")
  foreach(p LABELS ENVIRONMENT)
    if(D_${p})
      string(APPEND _props " ${p} [==[${D_${p}}]==]")
    endif()
  endforeach()
  if(_props)
    set(_script ${CMAKE_CURRENT_BINARY_DIR}/${target}_list_properties.cmake)
    file(WRITE ${_script}
      "if(${target}_TESTS)\n  set_tests_properties(\${${target}_TESTS} PROPERTIES${_props})\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${_script})
  endif()
endfunction()
