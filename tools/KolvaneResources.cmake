# kolvane_add_resources(TARGET <target> RC <file.rc> [INCLUDE_DIRS dir...])
#   Compiles the script at build time and adds it to the target: on this platform as a generated
#   C++ file that embeds the .res image and registers it as the program's resources; in the
#   Windows build the script itself goes to the target, for the toolchain's own compiler.
#
# kolvane_compile_res(OUTPUT <file.res> RC <file.rc> [INCLUDE_DIRS dir...] [DEPENDS file...])
#   Compiles the script to a plain .res file (for stand-in modules that LoadLibraryA reads).
function(kolvane_compile_res)
  cmake_parse_arguments(R "" "OUTPUT;RC" "INCLUDE_DIRS;DEPENDS;EXTRA_OUTPUTS;EXTRA_ARGS" ${ARGN})
  get_filename_component(rc_abs ${R_RC} ABSOLUTE)
  set(args)
  foreach(d ${R_INCLUDE_DIRS})
    get_filename_component(d_abs ${d} ABSOLUTE)
    list(APPEND args -I ${d_abs})
  endforeach()
  get_filename_component(out_dir ${R_OUTPUT} DIRECTORY)
  add_custom_command(
    OUTPUT ${R_OUTPUT} ${R_EXTRA_OUTPUTS}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND $<TARGET_FILE:kolvane-rc> ${args} -o ${R_OUTPUT} ${R_EXTRA_ARGS} --depfile ${R_OUTPUT}.d ${rc_abs}
    DEPENDS kolvane-rc ${rc_abs} ${R_DEPENDS}
    DEPFILE ${R_OUTPUT}.d
    COMMENT "Compiling resources ${R_RC}"
    VERBATIM)
endfunction()

function(kolvane_add_resources)
  cmake_parse_arguments(R "" "TARGET;RC" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  if(NOT R_TARGET OR NOT R_RC)
    message(FATAL_ERROR "kolvane_add_resources needs TARGET and RC")
  endif()
  if(WIN32)
    target_sources(${R_TARGET} PRIVATE ${R_RC})
    return()
  endif()
  get_filename_component(name ${R_RC} NAME_WE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${R_TARGET}_resources)
  set(res ${out_dir}/${name}.res)
  set(cpp ${out_dir}/${name}_res.cpp)
  kolvane_compile_res(OUTPUT ${res} RC ${R_RC} INCLUDE_DIRS ${R_INCLUDE_DIRS} DEPENDS ${R_DEPENDS}
                      EXTRA_OUTPUTS ${cpp} EXTRA_ARGS --cpp ${cpp})
  target_sources(${R_TARGET} PRIVATE ${cpp})
endfunction()
