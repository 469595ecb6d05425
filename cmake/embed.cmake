# fenmo_embed(TARGET FUNCTION FOLDER) compiles the files under FOLDER into TARGET, which then defines
# `EmbeddedFiles fenmo::FUNCTION()` (see base/embedded.h).
function(fenmo_embed target function folder)
  file(GLOB_RECURSE names CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  list(TRANSFORM names PREPEND ${folder}/ OUTPUT_VARIABLE files)
  set(output ${CMAKE_CURRENT_BINARY_DIR}/${function}.cpp)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DFUNCTION=${function} -DFOLDER=${folder} "-DNAMES=${names}" -DOUTPUT=${output}
            -P ${CMAKE_CURRENT_FUNCTION_LIST_FILE}
    DEPENDS ${files}
    COMMENT "Embedding ${folder}"
    VERBATIM)
  add_library(${target}_${function} OBJECT ${output})
  target_include_directories(${target}_${function} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${target}_${function} PRIVATE -Wno-overlength-strings)
  target_link_libraries(${target} PRIVATE ${target}_${function})
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  foreach(name IN LISTS NAMES)
    file(SIZE ${FOLDER}/${name} size)
    file(READ ${FOLDER}/${name} bytes HEX)
    string(REGEX REPLACE "(..)" "\\\\x\\1" bytes "${bytes}")
    string(APPEND entries "    {\"${name}\", {\"${bytes}\", ${size}}},\n")
  endforeach()
  file(WRITE ${OUTPUT} "#include \"base/embedded.h\"\nnamespace fenmo {\nEmbeddedFiles ${FUNCTION}() {\n"
                       "  static constexpr EmbeddedFile files[] = {\n${entries}  };\n  return files;\n}\n}\n")
endif()
