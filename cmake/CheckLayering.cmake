# Fails when a file includes a header from above it. Run as a test:
#   cmake -DSOURCE_DIR=<project root> -P cmake/CheckLayering.cmake
#
# Layers, lowest first: a file may include headers of its own layer and of the layers below it.
# tests/<Layer>/ is held to the rule of <Layer>; App/ and bench/ sit above everything.
cmake_minimum_required(VERSION 3.25)

set(LAYERS Engine ZorrelCommons Scripts)

# Engine modules, lowest first: a module may include itself and the modules before it, so the
# arrows inside the engine run one way and cannot close a cycle. Files at the top of Engine/ (the
# registration of every module's types) sit above all modules.
set(ENGINE_MODULES
    Math Core Serialization Content Prefs Async FSM Platform Tween DI
    Physics Navigation Rendering CameraRig UI Input Render)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "CheckLayering: pass -DSOURCE_DIR=<project root>")
endif()
get_filename_component(SOURCE_DIR "${SOURCE_DIR}" ABSOLUTE)

# The layer and engine module of a project-relative path; empty when outside the layers.
function(classify path out_layer out_module)
  set(layer "")
  set(module "")
  string(REGEX REPLACE "^tests/" "" inner "${path}")
  foreach(l IN LISTS LAYERS)
    if(inner MATCHES "^${l}/")
      set(layer ${l})
    endif()
  endforeach()
  if(layer STREQUAL "Engine" AND NOT path MATCHES "^tests/")
    if(path MATCHES "^Engine/([^/]+)/")
      set(module ${CMAKE_MATCH_1})
    else()
      set(module "(top)")
    endif()
  endif()
  set(${out_layer} "${layer}" PARENT_SCOPE)
  set(${out_module} "${module}" PARENT_SCOPE)
endfunction()

set(violations "")
set(files "")
foreach(dir IN LISTS LAYERS ITEMS tests)
  file(GLOB_RECURSE found RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${dir}/*.h" "${SOURCE_DIR}/${dir}/*.hpp"
       "${SOURCE_DIR}/${dir}/*.cpp")
  list(APPEND files ${found})
endforeach()

foreach(file IN LISTS files)
  classify("${file}" layer module)
  if(NOT layer)
    continue()
  endif()
  list(FIND LAYERS ${layer} rank)
  list(FIND ENGINE_MODULES "${module}" module_rank)
  get_filename_component(file_dir "${file}" DIRECTORY)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
      continue()
    endif()
    set(target "${CMAKE_MATCH_1}")
    # A path relative to the including file counts where it lands.
    if(EXISTS "${SOURCE_DIR}/${file_dir}/${target}" AND NOT target MATCHES "^(Engine|ZorrelCommons|Scripts)/")
      get_filename_component(landed "${SOURCE_DIR}/${file_dir}/${target}" ABSOLUTE)
      file(RELATIVE_PATH target "${SOURCE_DIR}" "${landed}")
    endif()
    classify("${target}" target_layer target_module)
    if(NOT target_layer OR target MATCHES "^tests/")
      continue()
    endif()
    list(FIND LAYERS ${target_layer} target_rank)
    set(why "")
    if(target_rank GREATER rank)
      set(why "${layer} is below ${target_layer}")
    elseif(module AND target_module AND NOT module STREQUAL target_module AND NOT module STREQUAL "(top)")
      list(FIND ENGINE_MODULES "${target_module}" target_module_rank)
      if(module_rank LESS 0)
        set(why "Engine/${module} is not in the engine's module order")
      elseif(target_module STREQUAL "(top)" OR target_module_rank GREATER module_rank)
        set(why "Engine/${module} is below Engine/${target_module}")
      endif()
    endif()
    if(why)
      list(APPEND violations "${file} includes ${target}: ${why}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(LENGTH violations count)
  list(JOIN violations "\n  " text)
  list(JOIN LAYERS " " layers)
  list(JOIN ENGINE_MODULES " " modules)
  message(FATAL_ERROR "${count} include(s) against the layering:\n  ${text}\n"
                      "Layers, lowest first: ${layers}. Engine modules, lowest first: ${modules}.")
endif()
list(LENGTH files count)
message(STATUS "Layering holds over ${count} files")
