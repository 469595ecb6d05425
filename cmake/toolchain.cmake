# Language level, warnings, sanitizers and the tools that keep rebuilds short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual -Werror
                    -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # GCC 12 raises these inside the standard library's own strings and optionals once it inlines them.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

set(FENMO_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize lists them")
if(FENMO_SANITIZE)
  add_compile_options(-fsanitize=${FENMO_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=${FENMO_SANITIZE})
  if(FENMO_SANITIZE MATCHES fuzzer)
    # Clang 14 cannot lay out the function-type check's data beside a coroutine's split parts once coverage
    # is on ("Cannot represent a difference across sections").
    add_compile_options(-fno-sanitize=function)
  endif()
endif()

# The sanitizers ask the program for their defaults. As a member of a static library that file would never be
# linked, since nothing calls it, so every target that links the layers takes its object itself.
add_library(fenmo_sanitizer_object OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitizer_defaults.cpp)
add_library(fenmo_sanitizer_defaults INTERFACE)
target_link_libraries(fenmo_sanitizer_defaults INTERFACE fenmo_sanitizer_object
                      $<TARGET_OBJECTS:fenmo_sanitizer_object>)

find_program(CCACHE ccache)
if(CCACHE)
  # With relative paths in the cache, every checkout on the machine shares it.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Links `target` to the pkg-config modules that follow the scope (PUBLIC or PRIVATE).
function(fenmo_link_packages target scope)
  foreach(package IN LISTS ARGN)
    if(NOT TARGET PkgConfig::${package})
      pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
    endif()
    target_link_libraries(${target} ${scope} PkgConfig::${package})
  endforeach()
endfunction()
