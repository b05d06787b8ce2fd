# Builds one library a layer from layers.txt. Each library sees, as include paths, only its own folder and
# (through what it links) the folders beneath it: a symbolic-link tree per library under the build directory
# holds just that library's folder, so an #include that reaches above its layer does not compile. The
# include check in scripts/check-layers.py reads the same file and also catches sub-folder layers, which a
# folder's own tree cannot hide.

set(DE_LAYERS_FILE ${CMAKE_SOURCE_DIR}/layers.txt)
file(STRINGS ${DE_LAYERS_FILE} _de_layer_lines REGEX "^[^#]")
set(DE_LAYER_FOLDERS "")
foreach(line ${_de_layer_lines})
  string(REGEX REPLACE "[ \t]+" ";" fields "${line}")
  list(GET fields 0 folder)
  list(GET fields 1 lib)
  list(SUBLIST fields 2 -1 deps)
  list(REMOVE_ITEM deps "-")
  list(APPEND DE_LAYER_FOLDERS ${folder})
  set(DE_LAYER_LIB_${folder} ${lib})
  set(DE_LAYER_DEPS_${folder} ${deps})
endforeach()

# The library that owns `folder`, in `out`.
function(de_layer_library folder out)
  set(${out} ${DE_LAYER_LIB_${folder}} PARENT_SCOPE)
endfunction()

# Creates the library for `folder` from its sources (sub-folders that are layers of their own, fuzz targets
# and build-only files excluded) and links it to the libraries of the folders it may include.
function(de_layer folder)
  set(lib ${DE_LAYER_LIB_${folder}})
  if(NOT lib)
    message(FATAL_ERROR "${folder} is not in layers.txt")
  endif()
  set(src_dir ${CMAKE_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${src_dir}/*.cpp)
  # An executable's entry point and the fuzz targets are built on their own, never into a library.
  list(FILTER _src EXCLUDE REGEX "/fuzz/|/main\\.cpp$")
  foreach(other ${DE_LAYER_FOLDERS})
    if(NOT other STREQUAL folder AND other MATCHES "^${folder}/")
      list(FILTER _src EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${other}/")
    endif()
  endforeach()

  set(inc ${CMAKE_BINARY_DIR}/include/${lib})
  get_filename_component(link_parent ${inc}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  if(EXISTS ${src_dir})
    file(CREATE_LINK ${src_dir} ${inc}/${folder} SYMBOLIC)
  endif()

  set(deps "")
  foreach(dep ${DE_LAYER_DEPS_${folder}})
    if(NOT DE_LAYER_LIB_${dep})
      message(FATAL_ERROR "layers.txt: ${folder} names ${dep}, which has no line of its own")
    endif()
    # A layer switched off in this build (the SDL back end without SDL) is simply not linked.
    if(TARGET ${DE_LAYER_LIB_${dep}})
      list(APPEND deps ${DE_LAYER_LIB_${dep}})
    endif()
  endforeach()

  if(_src)
    add_library(${lib} STATIC ${_src})
    target_include_directories(${lib} PUBLIC ${inc})
    target_link_libraries(${lib} PUBLIC ${deps})
  else()
    add_library(${lib} INTERFACE)
    target_include_directories(${lib} INTERFACE ${inc})
    target_link_libraries(${lib} INTERFACE ${deps})
  endif()
endfunction()

# Whether a layer's library has sources (is not an interface library), in `out`.
function(de_layer_has_sources lib out)
  get_target_property(_type ${lib} TYPE)
  if(_type STREQUAL INTERFACE_LIBRARY)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()
