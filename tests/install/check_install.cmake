# cmake -DBUILD_DIR=... -DPREFIX=... -P check_install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

# The program finds its data beside its binary (share/vexio, told by sounds/), copies the
# default sounds, opens the help pages and shows the triangle picture; the desktop's menu
# needs the entry, its icon and the AppStream data; man needs the pages, and a Debian system
# the licence and the history.
set(expected
    bin/vexio
    bin/vexio-script
    share/man/man1/vexio.1.gz
    share/man/man1/vexio-script.1.gz
    share/doc/vexio/copyright
    share/doc/vexio/changelog.gz
    share/vexio/sounds/tasto.wav
    share/vexio/sounds/numero.wav
    share/vexio/sounds/ahi.wav
    share/vexio/sounds/hai.wav
    share/vexio/help/it/index.html
    share/vexio/help/en/index.html
    share/vexio/triangle.png
    share/applications/vexio.desktop
    share/metainfo/io.github.vexio.metainfo.xml
    share/icons/hicolor/scalable/apps/vexio.svg)
set(failures "")
foreach(file ${expected})
    if(NOT EXISTS ${PREFIX}/${file})
        string(APPEND failures "\n  missing ${file}")
    endif()
endforeach()

# Each hicolor size folder must hold a picture of that size, or the desktop shows it scaled.
foreach(size 16 32 48 64 128 256)
    set(png ${PREFIX}/share/icons/hicolor/${size}x${size}/apps/vexio.png)
    if(NOT EXISTS ${png})
        string(APPEND failures "\n  missing ${size}x${size} icon")
        continue()
    endif()
    # The PNG signature, then the IHDR chunk: width and height as big-endian 32-bit numbers.
    file(READ ${png} signature LIMIT 8 HEX)
    file(READ ${png} ihdr OFFSET 16 LIMIT 8 HEX)
    string(SUBSTRING "${ihdr}" 0 8 width)
    string(SUBSTRING "${ihdr}" 8 8 height)
    math(EXPR width "0x${width}")
    math(EXPR height "0x${height}")
    if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
        string(APPEND failures "\n  ${size}x${size} icon is not a ${size}x${size} PNG "
                               "(${width}x${height})")
    endif()
endforeach()

# The menu starts the entry's command and looks its icon up by name.
file(STRINGS ${PREFIX}/share/applications/vexio.desktop entry)
foreach(key Exec=vexio Icon=vexio)
    if(NOT key IN_LIST entry)
        string(APPEND failures "\n  vexio.desktop lacks ${key}")
    endif()
endforeach()

if(failures)
    message(FATAL_ERROR "installed layout under ${PREFIX}:${failures}")
endif()
