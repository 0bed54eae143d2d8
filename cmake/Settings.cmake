# What holds for every target.

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The static libraries end up inside a shared one, which must show its host nothing but what it marks.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)

set(SEASWELL_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(SEASWELL_DATA_DIR ${PROJECT_BINARY_DIR}/data)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${SEASWELL_BIN_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${SEASWELL_BIN_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

# Error texts name the throwing source file and reach the result, so they must not tell where it was built.
add_compile_options(-Wall -Wextra -fmacro-prefix-map=${PROJECT_SOURCE_DIR}/=)
include_directories(${PROJECT_SOURCE_DIR})

include(GenerateExportHeader)

# A shared library with a generated <name>_export.h, which defines <NAME>_EXPORT.
function(add_shared_library name)
    add_library(${name} SHARED ${ARGN})
    generate_export_header(${name})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_BINARY_DIR})
endfunction()
