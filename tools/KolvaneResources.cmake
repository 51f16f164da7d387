# Resource scripts are compiled by mingw-w64's windres in both builds, so that the stand-in and
# Windows load the same bytes.
#
# kolvane_add_resources(TARGET <target> RC <file.rc> [INCLUDE_DIRS dir...] [DEPENDS file...])
#   Adds the compiled script to the target: on this platform windres writes a .res image, which a
#   generated C++ file embeds and registers as the program's resources (the image's path is kept
#   in the target's KOLVANE_RES_FILE property); in the Windows build the script itself goes to the
#   target, for the toolchain's windres, with the same include folders and dependencies.
#
# kolvane_compile_res(OUTPUT <file.res> RC <file.rc> [INCLUDE_DIRS dir...] [DEPENDS file...])
#   Compiles the script to a plain .res file (for stand-in modules that LoadLibraryA reads).
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
  # The 32-bit tool: the .res format is the same for every target. It preprocesses with its own
  # compiler driver and headers; none of them reach a C++ source of this build.
  find_program(KOLVANE_WINDRES i686-w64-mingw32-windres REQUIRED)
endif()

function(kolvane_compile_res)
  cmake_parse_arguments(R "" "OUTPUT;RC" "INCLUDE_DIRS;DEPENDS;EMBED" ${ARGN})
  get_filename_component(rc_abs ${R_RC} ABSOLUTE)
  get_filename_component(out_abs ${R_OUTPUT} ABSOLUTE)
  set(args)
  foreach(d ${R_INCLUDE_DIRS})
    get_filename_component(d_abs ${d} ABSOLUTE)
    list(APPEND args --include-dir=${d_abs})
  endforeach()
  set(embed_script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/EmbedRes.cmake)
  set(embed_command)
  if(R_EMBED)
    set(embed_command COMMAND ${CMAKE_COMMAND} -DRES=${out_abs} -DCPP=${R_EMBED} -DSCRIPT=${rc_abs}
                      -P ${embed_script})
  endif()
  get_filename_component(out_dir ${out_abs} DIRECTORY)
  add_custom_command(
    OUTPUT ${out_abs} ${R_EMBED}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    # The preprocessor lists the script's includes for Ninja; files the script names (icons,
    # cursors) are in DEPENDS.
    COMMAND ${KOLVANE_WINDRES} --input-format=rc --output-format=res ${args}
            --preprocessor-arg=-MD --preprocessor-arg=-MF${out_abs}.d --preprocessor-arg=-MT${out_abs}
            -o ${out_abs} ${rc_abs}
    ${embed_command}
    DEPENDS ${rc_abs} ${R_DEPENDS} ${embed_script}
    DEPFILE ${out_abs}.d
    COMMENT "Compiling resources ${R_RC}"
    VERBATIM)
endfunction()

function(kolvane_add_resources)
  cmake_parse_arguments(R "" "TARGET;RC" "INCLUDE_DIRS;DEPENDS" ${ARGN})
  if(NOT R_TARGET OR NOT R_RC)
    message(FATAL_ERROR "kolvane_add_resources needs TARGET and RC")
  endif()
  if(WIN32)
    # Without the RC language the script would be left out of the program without a word.
    get_property(languages GLOBAL PROPERTY ENABLED_LANGUAGES)
    if(NOT "RC" IN_LIST languages)
      message(FATAL_ERROR "kolvane_add_resources: enable the RC language first (project(... LANGUAGES C CXX RC))")
    endif()
    target_sources(${R_TARGET} PRIVATE ${R_RC})
    # The toolchain's windres gets the same include folders, and the script is compiled again
    # when a file it names changes, as here.
    set(dirs)
    foreach(d ${R_INCLUDE_DIRS})
      get_filename_component(d_abs ${d} ABSOLUTE)
      list(APPEND dirs ${d_abs})
    endforeach()
    set(files)
    foreach(f ${R_DEPENDS})
      get_filename_component(f_abs ${f} ABSOLUTE)
      list(APPEND files ${f_abs})
    endforeach()
    set_property(SOURCE ${R_RC} TARGET_DIRECTORY ${R_TARGET} APPEND PROPERTY INCLUDE_DIRECTORIES ${dirs})
    set_property(SOURCE ${R_RC} TARGET_DIRECTORY ${R_TARGET} APPEND PROPERTY OBJECT_DEPENDS ${files})
    return()
  endif()
  get_filename_component(name ${R_RC} NAME_WE)
  set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/${R_TARGET}_resources)
  set(res ${out_dir}/${name}.res)
  set(cpp ${out_dir}/${name}_res.cpp)
  kolvane_compile_res(OUTPUT ${res} RC ${R_RC} INCLUDE_DIRS ${R_INCLUDE_DIRS} DEPENDS ${R_DEPENDS}
                      EMBED ${cpp})
  target_sources(${R_TARGET} PRIVATE ${cpp})
  set_target_properties(${R_TARGET} PROPERTIES KOLVANE_RES_FILE ${res})
endfunction()
