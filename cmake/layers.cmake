# The layers of the game and the rule that holds them apart.
#
# Every subsystem folder of src/ is one static library, kestrel_<layer>, that
# links only the layers below it. Each library, and every program or test
# built on some layers, compiles against a view of src/: a folder under
# build/layers/ holding links to the source folders it may include and to
# no others. An #include of a header from a layer above is therefore "No such
# file or directory" in the lower layer's own build, and a call into a layer
# above is an undefined reference in the lower layer's own test program,
# which links that layer and those below it only.

set(KESTREL_VIEWS_DIR ${CMAKE_BINARY_DIR}/layers)

# kestrel_make_view(NAME FOLDERS...): a view folder linking each entry of
# FOLDERS ("platform", "media", "forge", ...) to its source folder.
function(kestrel_make_view name)
  set(view ${KESTREL_VIEWS_DIR}/${name})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view})
  foreach(folder ${ARGN})
    if(folder STREQUAL "forge")
      set(source ${CMAKE_SOURCE_DIR}/forge)
    else()
      set(source ${CMAKE_SOURCE_DIR}/src/${folder})
    endif()
    file(CREATE_LINK ${source} ${view}/${folder} SYMBOLIC)
  endforeach()
endfunction()

# The source folders a layer may include: its own and those of every layer
# below it.
function(kestrel_visible_folders out)
  set(folders)
  foreach(layer ${ARGN})
    get_property(visible TARGET kestrel_${layer} PROPERTY KESTREL_VISIBLE)
    list(APPEND folders ${visible})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# kestrel_layer(NAME [FOLDER folder] [DEPENDS layer...] [EXCLUDE file...]):
# the library of the folder src/<folder> (src/<NAME> by default), every .cpp
# in it but those excluded, linking the layers it stands on.
function(kestrel_layer name)
  cmake_parse_arguments(L "" "FOLDER" "DEPENDS;EXCLUDE" ${ARGN})
  if(NOT L_FOLDER)
    set(L_FOLDER ${name})
  endif()
  add_library(kestrel_${name} STATIC)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${L_FOLDER}/*.cpp)
  foreach(file ${L_EXCLUDE})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/${L_FOLDER}/${file})
  endforeach()
  target_sources(kestrel_${name} PRIVATE ${sources})
  foreach(dep ${L_DEPENDS})
    target_link_libraries(kestrel_${name} PUBLIC kestrel_${dep})
  endforeach()
  # A sub-folder (platform/sdl) is reached through its parent's link.
  string(REGEX REPLACE "/.*" "" top ${L_FOLDER})
  kestrel_visible_folders(below ${L_DEPENDS})
  set(visible ${below} ${top})
  list(REMOVE_DUPLICATES visible)
  set_property(TARGET kestrel_${name} PROPERTY KESTREL_VISIBLE ${visible})
  kestrel_make_view(${name} ${visible})
  target_include_directories(kestrel_${name} PRIVATE ${KESTREL_VIEWS_DIR}/${name})
  kestrel_warnings(kestrel_${name})
endfunction()

# kestrel_use_layers(TARGET LAYERS layer... [FOLDERS folder...]): a program,
# tool, test or forge part built on those layers: it links them and sees
# their folders, and the extra FOLDERS it names ("app", "forge"), and nothing
# above them.
function(kestrel_use_layers target)
  cmake_parse_arguments(U "" "" "LAYERS;FOLDERS" ${ARGN})
  # An object library hands its layers on to whatever links its objects.
  get_target_property(type ${target} TYPE)
  set(scope PRIVATE)
  if(type STREQUAL "OBJECT_LIBRARY")
    set(scope PUBLIC)
  endif()
  foreach(layer ${U_LAYERS})
    target_link_libraries(${target} ${scope} kestrel_${layer})
  endforeach()
  kestrel_visible_folders(visible ${U_LAYERS})
  list(APPEND visible ${U_FOLDERS})
  list(REMOVE_DUPLICATES visible)
  kestrel_make_view(${target} ${visible})
  target_include_directories(${target} PRIVATE ${KESTREL_VIEWS_DIR}/${target})
endfunction()
