# Writes programs.txt in the build folder: one line per program this build makes, its target's
# name, a tab and the file the build writes. Scripts find a program there (scripts/program), so
# that no script keeps a path of its own that a move in the tree would break.

# Appends to OUT the lines of DIRECTORY's programs and of those of its subfolders.
function(norvane_list_programs directory out)
    set(lines "${${out}}")
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "EXECUTABLE")
            string(APPEND lines "${target}\t$<TARGET_FILE:${target}>\n")
        endif()
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        norvane_list_programs(${subdirectory} lines)
    endforeach()
    set(${out} "${lines}" PARENT_SCOPE)
endfunction()

function(norvane_write_program_list)
    set(lines "")
    norvane_list_programs(${PROJECT_SOURCE_DIR} lines)
    file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/programs.txt CONTENT "${lines}")
endfunction()

# Once every folder has made its targets, also in the builds that return early.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL norvane_write_program_list)
