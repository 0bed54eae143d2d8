# The module shows its host one function, takes the two service libraries from it, and is not linked to a driver.

execute_process(COMMAND ${OBJDUMP} --private-headers ${MODULE} OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "(NEEDED|DLL Name:) +[^\n]+" imports "${headers}")
if(NOT imports MATCHES "zolbase_core" OR NOT imports MATCHES "wirebay" OR imports MATCHES "cuda")
    message(FATAL_ERROR "wrong imports: ${imports}")
endif()

if(MODULE MATCHES "dll$")
    string(REGEX MATCH "Name Pointer] Table\n(\t[^\n]+\n)+" table "${headers}")
    string(REGEX REPLACE "Name Pointer] Table\n|\t\\[ *[0-9]+] " "" exports "${table}")
else()
    execute_process(COMMAND ${NM} --dynamic --defined-only --just-symbols ${MODULE} OUTPUT_VARIABLE exports)
endif()
if(NOT exports STREQUAL "create_test_seaswell\n")
    message(FATAL_ERROR "wrong exports: ${exports}")
endif()
