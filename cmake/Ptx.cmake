find_program(CLANG NAMES clang clang-14 REQUIRED)

# compile_ptx(<source.cu> <output.ptx> <architecture, such as 52> [<clang option>...])
# The CUDA path that does not exist keeps an installed toolkit from changing the result. PTX 4.3 is old enough for
# every driver that the module can load, and new drivers still take it.
function(compile_ptx source output architecture)
    cmake_path(ABSOLUTE_PATH source)
    cmake_path(GET output PARENT_PATH folder)
    cmake_path(GET output FILENAME name)
    set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${name}.d)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CLANG} -x cuda --cuda-device-only -nocudainc -nocudalib --cuda-path=${CMAKE_CURRENT_BINARY_DIR}/none
                --cuda-gpu-arch=sm_${architecture} -Xclang -target-feature -Xclang +ptx43
                -std=c++17 -O3 -Wall -Wextra $<$<BOOL:${CMAKE_COMPILE_WARNING_AS_ERROR}>:-Werror> ${ARGN}
                -I${PROJECT_SOURCE_DIR} -MD -MF ${depfile} -S ${source} -o ${output}
        DEPENDS ${source}
        DEPFILE ${depfile}
        COMMENT "Compiling ${name}"
        COMMAND_EXPAND_LISTS
        VERBATIM)
endfunction()
