# A room's headers are seen from above as "<room>/<name>.h" through an include root that holds that
# room's headers alone, each forwarding to the real one. A room's own files include each other by
# bare name, so a library built over lower rooms sees nothing but them: the project's root is never
# on its include path, and an #include of a higher room's header does not compile
# (tests/cipher: the include probes).
function(homophon_publish_room_headers target room)
    set(include_root ${CMAKE_CURRENT_BINARY_DIR}/include_root)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        if(source MATCHES "\\.h$" AND NOT IS_ABSOLUTE "${source}")
            file(CONFIGURE OUTPUT ${include_root}/${room}/${source}
                 CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${source}\"\n")
        endif()
    endforeach()
    target_include_directories(${target} INTERFACE ${include_root})
endfunction()
