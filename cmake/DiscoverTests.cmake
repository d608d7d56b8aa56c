# Every GoogleTest program's cases become CTest tests through this one call. Listing the cases
# runs the program, which on a loaded machine can take far longer than CMake's default 5 s; a
# case that hangs fails after minutes rather than CTest's default 25. OFFSCREEN runs the cases
# under Qt's offscreen platform.
include(GoogleTest)

function(norvane_discover_tests target)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "OFFSCREEN" "" "")
    set(properties TIMEOUT 300)
    if(ARG_OFFSCREEN)
        list(APPEND properties ENVIRONMENT QT_QPA_PLATFORM=offscreen)
    endif()
    # A cross-compiled program cannot be listed here; its tests run under Wine instead.
    if(CMAKE_CROSSCOMPILING)
        return()
    endif()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 120 PROPERTIES ${properties})
endfunction()
