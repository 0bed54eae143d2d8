# What the Windows build adds to the settings.

set(CMAKE_SHARED_LIBRARY_PREFIX "")
set(CMAKE_SHARED_MODULE_PREFIX "")

# C++ objects and exceptions pass among the programs and DLLs, so all must share one copy of the compiler's run time.
# Every other library is linked statically.
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    file(REAL_PATH ${path} path)
    file(COPY ${path} DESTINATION ${SEASWELL_BIN_DIR})
endforeach()
