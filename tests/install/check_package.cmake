# cmake -DBUILD_DIR=... -DWORK_DIR=... -P check_package.cmake
# Builds the Debian package and holds it to lintian: no errors and no warnings.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "cpack failed: ${status}\n${out}")
endif()
file(GLOB package ${WORK_DIR}/vexio_*.deb)
execute_process(COMMAND lintian --fail-on error,warning ${package}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian on ${package}: status ${status}\n${out}${err}")
endif()
