# lumora_embed(TARGET SYMBOL FILE): compiles the bytes of FILE into TARGET as
# `extern const std::string_view SYMBOL;`, regenerated whenever FILE changes.
set(LUMORA_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_file.cmake)

function(lumora_embed target symbol file)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${out} -DSYMBOL=${symbol} -P ${LUMORA_EMBED_SCRIPT}
    DEPENDS ${file} ${LUMORA_EMBED_SCRIPT}
    COMMENT "Embedding ${file}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
