# Runs one transcript: cmake -DDRIVER=vexio-script -DSCRIPT=dir/NAME.vxs -DACTUAL=file -P this.
# Passes when standard output equals NAME.out, the exit status equals NAME.status
# (0 when absent) and, when NAME.err exists, standard error equals it.
get_filename_component(dir ${SCRIPT} DIRECTORY)
get_filename_component(name ${SCRIPT} NAME_WLE)
set(base ${dir}/${name})

set(args "")
if(EXISTS ${base}.args)
    file(READ ${base}.args raw)
    separate_arguments(args UNIX_COMMAND "${raw}")
endif()

set(want_status 0)
if(EXISTS ${base}.status)
    file(READ ${base}.status want_status)
    string(STRIP "${want_status}" want_status)
endif()

if(NOT EXISTS ${base}.out)
    message(FATAL_ERROR "${name}.out is missing: write the expected output beside ${name}.vxs")
endif()
file(READ ${base}.out want_out)

# The script is named relative to its folder so messages do not depend on the checkout.
execute_process(COMMAND ${DRIVER} ${args} ${name}.vxs
                WORKING_DIRECTORY ${dir}
                OUTPUT_VARIABLE out
                ERROR_VARIABLE err
                RESULT_VARIABLE status)

set(failures "")
if(NOT "${status}" STREQUAL "${want_status}")
    string(APPEND failures "exit status ${status}, expected ${want_status}\n")
endif()
if(NOT "${out}" STREQUAL "${want_out}")
    file(WRITE ${ACTUAL} "${out}")
    execute_process(COMMAND diff -u ${base}.out ${ACTUAL} OUTPUT_VARIABLE diff)
    string(APPEND failures "standard output differs (actual output in ${ACTUAL}):\n${diff}\n")
endif()
if(EXISTS ${base}.err)
    file(READ ${base}.err want_err)
    if(NOT "${err}" STREQUAL "${want_err}")
        string(APPEND failures "standard error:\n${err}expected:\n${want_err}\n")
    endif()
endif()

if(NOT failures STREQUAL "")
    message(FATAL_ERROR "${name}.vxs: ${failures}standard error was:\n${err}")
endif()
