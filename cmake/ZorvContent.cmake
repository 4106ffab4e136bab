# Builds content/ into the resource root, build/resources, on every build. Files are copied as
# they stand until a content tool takes over its folder (tables are to be enciphered into
# WWWText/); a tool's folder then leaves this copy list and gets its own command here.

set(ZORV_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(ZORV_RESOURCES_DIR ${PROJECT_BINARY_DIR}/resources)

file(GLOB_RECURSE zorv_content_files CONFIGURE_DEPENDS LIST_DIRECTORIES false
     RELATIVE ${ZORV_CONTENT_DIR} ${ZORV_CONTENT_DIR}/*)
set(zorv_resource_files)
foreach(file IN LISTS zorv_content_files)
  add_custom_command(OUTPUT ${ZORV_RESOURCES_DIR}/${file}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZORV_CONTENT_DIR}/${file} ${ZORV_RESOURCES_DIR}/${file}
    DEPENDS ${ZORV_CONTENT_DIR}/${file}
    COMMENT "content: ${file}"
    VERBATIM)
  list(APPEND zorv_resource_files ${ZORV_RESOURCES_DIR}/${file})
endforeach()
file(MAKE_DIRECTORY ${ZORV_RESOURCES_DIR})
add_custom_target(zorv_content ALL DEPENDS ${zorv_resource_files})
