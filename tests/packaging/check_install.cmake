# Installs the build into a fresh staging folder and checks the installed tree: every expected
# file there and nothing else, and the files referring to each other by the names they carry.
# Arguments: BUILD_DIR, CONFIG, STAGING, BINDIR, VERSION, EXPECTED (paths relative to STAGING,
# separated by "|").
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" EXPECTED "${EXPECTED}")

set(failures "")
macro(fail message)
    string(APPEND failures "\n  ${message}")
endmacro()

file(REMOVE_RECURSE "${STAGING}")
execute_process(
    COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --config "${CONFIG}" --prefix "${STAGING}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install failed (are all targets built?):\n${output}")
endif()

# The tree, exactly.
file(GLOB_RECURSE installed RELATIVE "${STAGING}" "${STAGING}/*")
foreach(path IN LISTS EXPECTED)
    if(NOT EXISTS "${STAGING}/${path}")
        fail("missing: ${path}")
    else()
        file(SIZE "${STAGING}/${path}" size)
        if(size EQUAL 0)
            fail("empty: ${path}")
        endif()
    endif()
endforeach()
foreach(path IN LISTS installed)
    if(NOT path IN_LIST EXPECTED)
        fail("not expected in an installation: ${path}")
    endif()
endforeach()

# Compressed files must really be gzip: man and the Debian tools read them as such.
foreach(path IN LISTS EXPECTED)
    if(path MATCHES "\\.gz$" AND EXISTS "${STAGING}/${path}")
        file(READ "${STAGING}/${path}" magic LIMIT 2 HEX)
        if(NOT magic STREQUAL "1f8b")
            fail("not gzip data: ${path}")
        endif()
    endif()
endforeach()

# Each hicolor PNG must have the size its folder claims; the IHDR chunk holds width and height
# as 32-bit big-endian numbers at byte 16.
foreach(path IN LISTS EXPECTED)
    if(path MATCHES "/hicolor/([0-9]+)x([0-9]+)/.*\\.png$" AND EXISTS "${STAGING}/${path}")
        set(want "${CMAKE_MATCH_1}x${CMAKE_MATCH_2}")
        file(READ "${STAGING}/${path}" header OFFSET 16 LIMIT 8 HEX)
        string(SUBSTRING "${header}" 0 8 width_hex)
        string(SUBSTRING "${header}" 8 8 height_hex)
        math(EXPR width "0x${width_hex}")
        math(EXPR height "0x${height_hex}")
        if(NOT "${width}x${height}" STREQUAL want)
            fail("${path} is ${width}x${height}, not ${want}")
        endif()
    endif()
endforeach()

# The desktop entry starts an installed program and names an installed icon.
set(desktop_dir "${STAGING}/share/applications")
file(GLOB desktop_files RELATIVE "${desktop_dir}" "${desktop_dir}/*.desktop")
foreach(desktop IN LISTS desktop_files)
    file(STRINGS "${desktop_dir}/${desktop}" exec REGEX "^Exec=")
    file(STRINGS "${desktop_dir}/${desktop}" icon REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec "${exec}")
    string(REGEX REPLACE "^Icon=" "" icon "${icon}")
    if(NOT EXISTS "${STAGING}/${BINDIR}/${exec}")
        fail("${desktop}: Exec=${exec} is not installed in ${BINDIR}")
    endif()
    if(NOT EXISTS "${STAGING}/share/icons/hicolor/scalable/apps/${icon}.svg")
        fail("${desktop}: Icon=${icon} has no scalable icon")
    endif()
endforeach()

# The metainfo's id is its file name, launches an installed desktop entry, and provides
# installed programs.
set(metainfo_dir "${STAGING}/share/metainfo")
file(GLOB metainfo_files RELATIVE "${metainfo_dir}" "${metainfo_dir}/*.metainfo.xml")
foreach(metainfo IN LISTS metainfo_files)
    file(READ "${metainfo_dir}/${metainfo}" xml)
    string(REGEX MATCH "<id>([^<]+)</id>" _ "${xml}")
    set(id "${CMAKE_MATCH_1}")
    if(NOT "${id}.metainfo.xml" STREQUAL metainfo)
        fail("${metainfo}: id ${id} does not match the file name")
    endif()
    string(REGEX MATCH "<launchable type=\"desktop-id\">([^<]+)</launchable>" _ "${xml}")
    if(NOT CMAKE_MATCH_1 IN_LIST desktop_files)
        fail("${metainfo}: launchable '${CMAKE_MATCH_1}' is not an installed desktop entry")
    endif()
    string(REGEX MATCHALL "<binary>[^<]+</binary>" binaries "${xml}")
    foreach(binary IN LISTS binaries)
        string(REGEX REPLACE "</?binary>" "" binary "${binary}")
        if(NOT EXISTS "${STAGING}/${BINDIR}/${binary}")
            fail("${metainfo}: provided binary ${binary} is not installed")
        endif()
    endforeach()
    if(NOT xml MATCHES "<release version=\"${VERSION}\"")
        fail("${metainfo}: no release entry for version ${VERSION}")
    endif()
endforeach()

# The installed tool runs from its new place and knows its version.
if("${BINDIR}/homophon-cli" IN_LIST EXPECTED)
    execute_process(COMMAND "${STAGING}/${BINDIR}/homophon-cli" --version
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(NOT result EQUAL 0 OR NOT output MATCHES "^homophon-cli ${VERSION}\nLicense MIT ")
        fail("installed homophon-cli --version gave status ${result}: ${output}")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "The installed tree in ${STAGING} is wrong:${failures}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed as expected")
