# Bakes the shell's, the interface's and every level's package, and hands the backend its walkthrough pages.
option(VAULTMERE_DRAFT_TEXTS "Let English stand in for missing translations" OFF)
set(VAULTMERE_BAKE_CACHE ${CMAKE_BINARY_DIR}/bake-cache CACHE PATH "Where rendered sprites are kept")
set(VAULTMERE_BAKER vaultmere-pack CACHE STRING "The baker: this build's, or the path of a faster build's")
set(VAULTMERE_SHARE ${CMAKE_BINARY_DIR}/share/vaultmere)
set(VAULTMERE_SERVED ${CMAKE_BINARY_DIR}/served)  # The folder of the backend that ./play starts.
file(MAKE_DIRECTORY ${VAULTMERE_SERVED})

add_custom_target(packages ALL)
add_custom_target(walkthroughs ALL)
configure_file(${PROJECT_SOURCE_DIR}/assets/settings.json ${VAULTMERE_SHARE}/settings.json COPYONLY)

# vaultmere_package(SOURCE OUTPUT [DRAFT]): bakes a source folder as part of the target `packages`.
function(vaultmere_package source output)
    if(VAULTMERE_DRAFT_TEXTS OR "DRAFT" IN_LIST ARGN)
        set(draft --draft)
    endif()
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS
        ${source}/* ${PROJECT_SOURCE_DIR}/assets/kit/* ${PROJECT_SOURCE_DIR}/assets/sounds/*.ogg)
    cmake_path(GET output STEM name)
    add_custom_command(OUTPUT ${output} COMMAND ${VAULTMERE_BAKER} bake ${source} ${output} ${draft}
        DEPENDS ${VAULTMERE_BAKER} ${inputs} COMMENT "Baking ${name}" VERBATIM)
    add_custom_target(package-${name} DEPENDS ${output})
    add_dependencies(packages package-${name})
endfunction()

# vaultmere_walkthrough(PAGE NUMBER): gives the backend a level's walkthrough page. A picture that the page calls
# Game<NUMBER>-<SYMBOL>.png is drawn from the level's package.
function(vaultmere_walkthrough page number)
    configure_file(${page} ${VAULTMERE_SERVED}/walkthrough${number}.html COPYONLY)
    file(READ ${page} text)
    string(REGEX MATCHALL "Game${number}-[A-Za-z0-9_]+\\.png" pictures "${text}")
    list(REMOVE_DUPLICATES pictures)
    list(TRANSFORM pictures PREPEND ${VAULTMERE_SERVED}/)
    set(package ${VAULTMERE_SHARE}/Game${number}.vpk)
    foreach(picture IN LISTS pictures)
        string(REGEX REPLACE ".*-(.*)\\.png" "\\1" symbol ${picture})
        add_custom_command(OUTPUT ${picture} COMMAND ${VAULTMERE_BAKER} show ${package} ${picture} ${symbol}
            DEPENDS ${package} COMMENT "Drawing ${symbol} for walkthrough ${number}" VERBATIM)
    endforeach()
    add_custom_target(walkthrough${number} DEPENDS ${pictures})
    add_dependencies(walkthrough${number} package-Game${number})
    add_dependencies(walkthroughs walkthrough${number})
endfunction()

vaultmere_package(${PROJECT_SOURCE_DIR}/assets/shell ${VAULTMERE_SHARE}/Shell.vpk)
vaultmere_package(${PROJECT_SOURCE_DIR}/assets/commonui ${VAULTMERE_SHARE}/TCommonui.vpk)
vaultmere_package(${PROJECT_SOURCE_DIR}/assets/standins ${VAULTMERE_SHARE}/Standins.vpk)

# A level folder is built in once it has its package.yaml; until then it is a room being drawn.
file(GLOB levels CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/levels/level*/package.yaml)
list(TRANSFORM levels REPLACE "/package.yaml$" "")
foreach(level IN LISTS levels)
    string(REGEX REPLACE ".*/level0*" "" number ${level})
    vaultmere_package(${level} ${VAULTMERE_SHARE}/Game${number}.vpk)
    if(EXISTS ${level}/walkthrough.html)
        vaultmere_walkthrough(${level}/walkthrough.html ${number})
    endif()
endforeach()
