# cmake -DVEXIO=... -DVERSION=... -P check_command_line.cmake
cmake_minimum_required(VERSION 3.25)
set(failures "")

# run(ARGS... STATUS status OUT regex ERR regex): each case without a display or a chosen platform.
function(run)
    cmake_parse_arguments(ARG "" "STATUS;OUT;ERR" "ARGS" ${ARGN})
    execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                            --unset=QT_QPA_PLATFORM ${VEXIO} ${ARG_ARGS}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 30)
    set(what "vexio ${ARG_ARGS}")
    if(NOT status STREQUAL ARG_STATUS)
        string(APPEND failures "\n  ${what}: status ${status}, expected ${ARG_STATUS}\n${out}${err}")
    endif()
    if(ARG_OUT AND NOT out MATCHES "${ARG_OUT}")
        string(APPEND failures "\n  ${what}: standard output does not match ${ARG_OUT}:\n${out}")
    endif()
    if(ARG_ERR AND NOT err MATCHES "${ARG_ERR}")
        string(APPEND failures "\n  ${what}: standard error does not match ${ARG_ERR}:\n${err}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

string(REPLACE "." "\\." version "${VERSION}")
# The usage line names the program as users call it, not by the path it was started by.
run(ARGS --help STATUS 0 OUT "^Usage: vexio \\[options\\]\n.*vexio-script.*--version")
run(ARGS --help-all STATUS 0 OUT "--version")
run(ARGS -h STATUS 0 OUT "--help")
run(ARGS --version STATUS 0 OUT "^vexio ${version}\n$")
run(ARGS --frobnicate STATUS 2 ERR "Unknown option 'frobnicate'.*--help")
run(ARGS stray.95d STATUS 2 ERR "unexpected argument 'stray.95d'")
run(ARGS -style fusion -platform offscreen --version STATUS 0 OUT "^vexio ${version}\n$")

if(failures)
    message(FATAL_ERROR "command line:${failures}")
endif()
