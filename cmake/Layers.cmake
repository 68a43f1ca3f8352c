# Layered libraries. The order itself is written once, in BW_LAYER_ORDER at the top of src/CMakeLists.txt.
#
# A layer is one static library, bw_<name>, built from every .cpp below its folder. It may use (link, and so
# include) only layers listed before it: bw_check_layer_uses() refuses any other edge when CMake configures.
# Each layer's headers are visible only through its own include root, which holds nothing but its folder,
# so an #include of a layer the library does not use fails to compile.

# Stops configuring when `name` would use a layer that is not below it in `order`.
function(bw_check_layer_uses name order)
  list(FIND order ${name} self)
  if(self EQUAL -1)
    message(FATAL_ERROR "layer '${name}' is not in BW_LAYER_ORDER")
  endif()
  foreach(dep ${ARGN})
    list(FIND order ${dep} at)
    if(at EQUAL -1)
      message(FATAL_ERROR "layer '${name}' uses '${dep}', which is not in BW_LAYER_ORDER")
    elseif(NOT at LESS self)
      message(FATAL_ERROR "layer '${name}' may not use '${dep}': '${dep}' is not below it in BW_LAYER_ORDER")
    endif()
  endforeach()
endfunction()

# bw_layer(NAME DIR folder [USES layer...] [PRIVATE target...] [EXCLUDE file...])
# DIR is relative to src/; headers are included as "folder/File.h".
function(bw_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 L "" "DIR" "USES;PRIVATE;EXCLUDE")
  bw_check_layer_uses(${name} "${BW_LAYER_ORDER}" ${L_USES})
  set(source_dir "${PROJECT_SOURCE_DIR}/src/${L_DIR}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${source_dir}/*.cpp")
  foreach(excluded ${L_EXCLUDE})
    list(REMOVE_ITEM sources "${source_dir}/${excluded}")
  endforeach()
  add_library(bw_${name} STATIC ${sources})

  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  get_filename_component(link_parent "${root}/${L_DIR}" DIRECTORY)
  file(MAKE_DIRECTORY "${link_parent}")
  if(NOT EXISTS "${root}/${L_DIR}")
    file(CREATE_LINK "${source_dir}" "${root}/${L_DIR}" SYMBOLIC)
  endif()
  target_include_directories(bw_${name} PUBLIC "${root}")

  foreach(dep ${L_USES})
    target_link_libraries(bw_${name} PUBLIC bw_${dep})
  endforeach()
  target_link_libraries(bw_${name} PRIVATE bw_warnings ${L_PRIVATE})
endfunction()
