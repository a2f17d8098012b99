# build/data holds a link to each entry of data/, and whatever the build bakes beside them.
file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/data)
foreach(entry ${entries})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data/${entry} ${PROJECT_BINARY_DIR}/data/${entry} SYMBOLIC)
endforeach()
