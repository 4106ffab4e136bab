# Builds content/ into the resource root, build/resources, on every build. Files are copied as
# they stand until a content tool takes over its folder; a tool's folder then leaves this copy
# list and gets its own command here.
#   content/tables/<name>.txt  ->  WWWText/<name>.txt, enciphered by zorv-content with the table key
#   content/templates/<path>   ->  <path>, so templates load by the resource path the game names

set(ZORV_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(ZORV_RESOURCES_DIR ${PROJECT_BINARY_DIR}/resources)

file(GLOB_RECURSE zorv_content_files CONFIGURE_DEPENDS LIST_DIRECTORIES false
     RELATIVE ${ZORV_CONTENT_DIR} ${ZORV_CONTENT_DIR}/*)
list(FILTER zorv_content_files EXCLUDE REGEX "^tables/")
set(zorv_resource_files)
foreach(file IN LISTS zorv_content_files)
  string(REGEX REPLACE "^templates/" "" resource ${file})
  add_custom_command(OUTPUT ${ZORV_RESOURCES_DIR}/${resource}
    COMMAND ${CMAKE_COMMAND} -E copy ${ZORV_CONTENT_DIR}/${file} ${ZORV_RESOURCES_DIR}/${resource}
    DEPENDS ${ZORV_CONTENT_DIR}/${file}
    COMMENT "content: ${file}"
    VERBATIM)
  list(APPEND zorv_resource_files ${ZORV_RESOURCES_DIR}/${resource})
endforeach()

file(GLOB zorv_table_files CONFIGURE_DEPENDS ${ZORV_CONTENT_DIR}/tables/*.txt)
set(zorv_enciphered_tables)
foreach(table IN LISTS zorv_table_files)
  get_filename_component(name ${table} NAME)
  list(APPEND zorv_enciphered_tables ${ZORV_RESOURCES_DIR}/WWWText/${name})
endforeach()
if(zorv_table_files)
  add_custom_command(OUTPUT ${zorv_enciphered_tables}
    COMMAND $<TARGET_FILE:zorv-content> build ${ZORV_CONTENT_DIR}/tables ${ZORV_RESOURCES_DIR}
    DEPENDS ${zorv_table_files} zorv-content
    COMMENT "content: enciphering tables into WWWText/"
    VERBATIM)
  list(APPEND zorv_resource_files ${zorv_enciphered_tables})
endif()

file(MAKE_DIRECTORY ${ZORV_RESOURCES_DIR})
add_custom_target(zorv_content ALL DEPENDS ${zorv_resource_files})
