# Builds content/ into the resource root, build/resources, on every build. Files are copied as
# they stand until a content tool takes over its folder; a tool's folder then leaves this copy
# list and gets its own command here.
#   content/tables/<name>.txt  ->  WWWText/<name>.txt, enciphered by zorv-content with the table key
#   (the ZORV_TABLE_KEY setting at build time; after changing it, touch the tables to re-encipher)
#   content/levels/            ->  WWWText/p<map>.bytes, pfeverBytesData.bytes and the level texts
#                                  (string table, level maps and groups), by zorv-content levels build
#   content/templates/<path>   ->  <path>, so templates load by the resource path the game names

set(ZORV_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
set(ZORV_RESOURCES_DIR ${PROJECT_BINARY_DIR}/resources)

file(GLOB_RECURSE zorv_content_files CONFIGURE_DEPENDS LIST_DIRECTORIES false
     RELATIVE ${ZORV_CONTENT_DIR} ${ZORV_CONTENT_DIR}/*)
list(FILTER zorv_content_files EXCLUDE REGEX "^(tables|levels)/")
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

file(GLOB_RECURSE zorv_level_sources CONFIGURE_DEPENDS ${ZORV_CONTENT_DIR}/levels/*.json)
file(GLOB zorv_level_maps CONFIGURE_DEPENDS ${ZORV_CONTENT_DIR}/levels/maps/*.json)
set(zorv_level_outputs)
foreach(name pfeverBytesData.bytes allStringInGame.txt level_groups.txt feverLevelSuperGroup.txt
        feverLevelSmallGroup.txt)
  list(APPEND zorv_level_outputs ${ZORV_RESOURCES_DIR}/WWWText/${name})
endforeach()
foreach(map IN LISTS zorv_level_maps)
  get_filename_component(name ${map} NAME_WE)
  list(APPEND zorv_level_outputs ${ZORV_RESOURCES_DIR}/WWWText/p${name}.bytes ${ZORV_RESOURCES_DIR}/WWWText/${name}.txt)
endforeach()
if(zorv_level_maps)
  add_custom_command(OUTPUT ${zorv_level_outputs}
    COMMAND $<TARGET_FILE:zorv-content> levels build ${ZORV_CONTENT_DIR}/levels ${ZORV_RESOURCES_DIR}
            --function-levels ${ZORV_CONTENT_DIR}/tables/FunctionLevelConfigure.txt
    DEPENDS ${zorv_level_sources} ${ZORV_CONTENT_DIR}/tables/FunctionLevelConfigure.txt zorv-content
    COMMENT "content: encoding level sources into WWWText/"
    VERBATIM)
  list(APPEND zorv_resource_files ${zorv_level_outputs})
endif()

file(MAKE_DIRECTORY ${ZORV_RESOURCES_DIR})
add_custom_target(zorv_content ALL DEPENDS ${zorv_resource_files})
