# Each library is the set of .cpp files in its folders: adding a file needs no edit here.
# With VX_SHARED_LIBS a library is shared unless it says STATIC.
# An empty module still builds (from a generated placeholder), so targets exist before their code.
function(vx_library target)
  cmake_parse_arguments(M "RECURSE;STATIC" "" "DIRS;PUBLIC;PRIVATE" ${ARGN})
  set(srcs)
  foreach(d IN LISTS M_DIRS)
    if(M_RECURSE)
      file(GLOB_RECURSE found CONFIGURE_DEPENDS "${d}/*.cpp")
    else()
      file(GLOB found CONFIGURE_DEPENDS "${d}/*.cpp")
    endif()
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    set(stub "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    file(WRITE "${stub}" "// ${target} has no sources yet.\n")
    set(srcs "${stub}")
  endif()
  # Test helpers stay static: they carry GoogleTest, which must exist once per program.
  if(VX_SHARED_LIBS AND NOT M_STATIC)
    add_library(${target} SHARED ${srcs})
  else()
    add_library(${target} STATIC ${srcs})
  endif()
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
endfunction()

# One GoogleTest executable per *_test.cpp below DIR, named after its path
# (tests/engine/object_test.cpp -> engine_object_test), each test discovered for ctest.
function(vx_test_folder dir)
  cmake_parse_arguments(M "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*_test.cpp")
  foreach(src IN LISTS found)
    file(RELATIVE_PATH rel "${CMAKE_CURRENT_SOURCE_DIR}" "${src}")
    string(REGEX REPLACE "\\.cpp$" "" name "${rel}")
    string(REPLACE "/" "_" name "${name}")
    add_executable(${name} "${src}")
    target_link_libraries(${name} PRIVATE ${M_LIBS} GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
      VX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
      VX_TEST_DATA_DIR="${PROJECT_SOURCE_DIR}/tests/data")
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
      PROPERTIES ENVIRONMENT "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")
  endforeach()
endfunction()
