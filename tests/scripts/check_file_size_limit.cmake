# cmake -DDRIVER=vexio-script -DWORK=dir -P check_file_size_limit.cmake
# The exit snapshot (about 47 KB) saved under a file-size limit of a few tens of KB: the save is
# refused with the file error box as on a full disk, the old file stays, nothing is left beside it,
# and the program goes on to the end of its script.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data)
file(WRITE ${WORK}/data/vexio.95d "old")
file(WRITE ${WORK}/limit.vxs [[
menu form1 uscita
click form1 Command1(4)
click form1 off
windows
click Form10 Command1
state stack_x
]])
# ulimit -f counts 512- or 1024-byte blocks by the shell; either way the limit is below the file.
execute_process(COMMAND sh -c [[ulimit -f 40 && exec "$0" "$@"]] ${DRIVER} --data-dir data limit.vxs
                WORKING_DIRECTORY ${WORK}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(failures "")
if(NOT status STREQUAL "0")
    string(APPEND failures "exit status ${status}, expected 0\n${err}")
endif()
if(NOT out STREQUAL "Form10 shown 0 0 4800 1275 topmost\n4\n")
    string(APPEND failures "standard output:\n${out}")
endif()
file(READ ${WORK}/data/vexio.95d kept)
if(NOT kept STREQUAL "old")
    string(APPEND failures "the old snapshot was not kept\n")
endif()
file(GLOB left LIST_DIRECTORIES true RELATIVE ${WORK}/data ${WORK}/data/* ${WORK}/data/.*)
list(SORT left)
if(NOT left STREQUAL "apb95z.dmc;vexio.95d")
    string(APPEND failures "files in the data folder: ${left}\n")
endif()
if(failures)
    message(FATAL_ERROR "file-size limit: ${failures}")
endif()
