# Assembles the modules that current GPUs load, as their drivers would. No kernel may spill or pass 48 registers.

find_program(ptxas ptxas PATHS /usr/local/cuda/bin)
if(NOT ptxas)
    message("no ptxas is installed")
    return()
endif()
execute_process(COMMAND ${ptxas} --help OUTPUT_VARIABLE help)

foreach(architecture sm_75 sm_89 sm_120)
    if(NOT help MATCHES "'${architecture}'")
        message("no ptxas that knows ${architecture} is installed")
        return()
    endif()
    set(report "")
    foreach(module ocean fftradix transpose)
        execute_process(COMMAND ${ptxas} --verbose --gpu-name ${architecture} ${PTX_DIR}/${module}_v75_m64_cc53.ptx -o assembled.cubin
            OUTPUT_VARIABLE output ERROR_VARIABLE output COMMAND_ERROR_IS_FATAL ANY)
        string(APPEND report "${output}")
    endforeach()

    string(REGEX MATCHALL "Used ([0-9]|[1-3][0-9]|4[0-8]) registers" modest "${report}")
    string(REGEX MATCHALL " 0 bytes stack frame, 0 bytes spill stores" unspilled "${report}")
    list(LENGTH modest modest)
    list(LENGTH unspilled unspilled)
    if(NOT modest EQUAL 13 OR NOT unspilled EQUAL 13)
        message(FATAL_ERROR "not all 13 kernels are within their limits on ${architecture}:\n${report}")
    endif()
endforeach()
