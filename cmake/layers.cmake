# Makes one static library of each folder under src/ (engine/scene becomes fenmo_engine_scene), linked
# to the one before it. A folder's own CMakeLists.txt adds what else it needs to the target ${LAYER}.
function(fenmo_add_layers)
  set(allowed "")
  set(below fenmo_sanitizer_defaults)
  foreach(folder IN LISTS ARGN)
    set(root ${PROJECT_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${root}/*.cpp ${root}/*.h)
    if(NOT sources)
      message(FATAL_ERROR "src/${folder} is listed as a layer but holds no sources: add them or drop it from the list")
    endif()
    string(REPLACE / _ LAYER fenmo_${folder})
    string(APPEND allowed "${folder}/|")

    set(checked ${PROJECT_BINARY_DIR}/${LAYER}.includes-checked)
    add_custom_command(
      OUTPUT ${checked}
      COMMAND ${CMAKE_COMMAND} -DROOT=${root} -DALLOWED=${allowed} -DSTAMP=${checked}
              -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
      DEPENDS ${sources}
      COMMENT "Checking the includes of src/${folder}"
      VERBATIM)

    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/app/main.cpp)
    add_library(${LAYER} STATIC ${sources} ${checked})
    target_include_directories(${LAYER} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${LAYER} PUBLIC ${below})
    if(EXISTS ${root}/CMakeLists.txt)
      add_subdirectory(${root})
    endif()
    set(below ${LAYER})
  endforeach()
  add_library(fenmo::all ALIAS ${below})
endfunction()
