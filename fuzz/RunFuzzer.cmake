# Runs one fuzz target over its seed corpus for SECONDS seconds. New inputs
# go to WORK (emptied first), never into the seeds kept in the tree, and so
# does a crashing input, whose path the fuzzer prints. A crash or a failure to
# start fails the test.
#   cmake -DFUZZER=... -DSEEDS=... -DWORK=... -DSECONDS=n [-DDICT=file]
#         [-DNEST_BEFORE=... -DNEST_TAG=... -DNEST_AFTER=...] -P RunFuzzer.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/new)

function(check result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); any input that crashed it is in ${WORK}")
  endif()
endfunction()

set(options -timeout=60 -artifact_prefix=${WORK}/)
if(DICT)
  list(APPEND options -dict=${DICT})
endif()

if(NEST_TAG)
  # 100,000 levels (some 700 KB) is made here rather than kept in the tree,
  # and run once on its own: as a seed it would raise the size of every input
  # the fuzzer tries to its own.
  string(REPEAT "<${NEST_TAG}>" 100000 open)
  string(REPEAT "</${NEST_TAG}>" 100000 close)
  file(WRITE ${WORK}/deep-nesting.xml
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n${NEST_BEFORE}${open}${close}${NEST_AFTER}\n")
  execute_process(COMMAND ${FUZZER} ${options} ${WORK}/deep-nesting.xml RESULT_VARIABLE result)
  check("${result}")
endif()

execute_process(
  COMMAND ${FUZZER} ${options} -max_total_time=${SECONDS} -print_final_stats=1 ${WORK}/new ${SEEDS}
  RESULT_VARIABLE result)
check("${result}")
