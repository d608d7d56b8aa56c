# Reading and writing plans, and the text helpers they need: text in, text out, no I/O, so that
# the fuzz build takes these files without the rest of norvane-cli.
add_library(norvane_plan_file STATIC
    ${CMAKE_CURRENT_LIST_DIR}/Csv.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Json.cpp
    ${CMAKE_CURRENT_LIST_DIR}/JsonObjects.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Plan.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlanReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PlanWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpreadsheetText.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
)
target_include_directories(norvane_plan_file PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(norvane_plan_file PUBLIC norvane_protocol)
