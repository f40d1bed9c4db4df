# What concerns every target, and so is included last.

option(VAULTMERE_PRECOMPILE "Share precompiled headers between all targets" OFF)

function(vaultmere_compiled_targets directory result)
    get_directory_property(found DIRECTORY ${directory} BUILDSYSTEM_TARGETS)
    set(compiled)
    foreach(target IN LISTS found)
        get_target_property(type ${target} TYPE)
        if(type MATCHES "^(STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            list(APPEND compiled ${target})
        endif()
    endforeach()
    get_directory_property(subdirectories DIRECTORY ${directory} SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        vaultmere_compiled_targets(${subdirectory} inner)
        list(APPEND compiled ${inner})
    endforeach()
    set(${result} ${compiled} PARENT_SCOPE)
endfunction()

# vaultmere_precompiled(NAME HEADER...): a target that only holds a precompiled header for others to reuse.
function(vaultmere_precompiled name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <chrono> <cmath> <filesystem> <functional> <map> <memory> <optional> <random> <set> <sstream>
        <string> <vector> <fmt/format.h> <nlohmann/json.hpp> ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt nlohmann_json::nlohmann_json)
endfunction()

vaultmere_compiled_targets(${PROJECT_SOURCE_DIR} targets)

# The programs and their packages, without the tests.
set(programs ${targets})
list(FILTER programs INCLUDE REGEX "^vaultmere")
add_custom_target(programs)
add_dependencies(programs packages walkthroughs ${programs})

if(VAULTMERE_PRECOMPILE)
    vaultmere_precompiled(precompiled)
    if(VAULTMERE_TESTS)
        find_package(GTest REQUIRED)
        vaultmere_precompiled(precompiled-for-tests <regex> <gmock/gmock.h> <gtest/gtest.h>)
        target_compile_options(precompiled-for-tests PRIVATE -O0)
        target_link_libraries(precompiled-for-tests PRIVATE GTest::gmock)
    endif()
    # These come before the JSON and formatting libraries, and are quick without.
    list(REMOVE_ITEM targets platform stage drawing)
    foreach(target IN LISTS targets)
        if(target MATCHES "-tests$")
            target_precompile_headers(${target} REUSE_FROM precompiled-for-tests)
            target_link_libraries(${target} PRIVATE fmt::fmt)
            target_compile_options(${target} PRIVATE -O0)  # Optimising a test takes far longer than running it.
        else()
            target_precompile_headers(${target} REUSE_FROM precompiled)
        endif()
    endforeach()
endif()
