# One bounded fuzz run, as a test: copies the seed corpus into a fresh work folder (so the
# sources stay untouched and new inputs can be looked at afterwards) and fails on any finding.
#   cmake -DFUZZER=<program> -DCORPUS=<seed folder> -DWORK=<work folder> -DSECONDS=<n>
#         -P run_target.cmake
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/corpus" "${WORK}/findings")
file(COPY "${CORPUS}/" DESTINATION "${WORK}/corpus")
execute_process(
    COMMAND "${FUZZER}" -max_total_time=${SECONDS} -timeout=10 -print_final_stats=1
            "-artifact_prefix=${WORK}/findings/" "${WORK}/corpus"
    RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "${FUZZER} stopped with ${status}; the input is kept in ${WORK}/findings")
endif()
