# The three kinds of target in this project. Each takes its sources from the folder that declares it, subfolders included.

set(VARANTIS_PACKAGE_DIR ${PROJECT_BINARY_DIR}/package)

# Parsing these takes longer than compiling most of our files, so each target precompiles them. Our own headers stay
# out: editing one must not rebuild everything.
set(VARANTIS_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

function(varantis_folder_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# varantis_layer([USES layer...] [LINKS library...]): this folder's library, src/engine/ui giving varantis_engine_ui.
# USES names earlier layers, as engine_core; LINKS names outside libraries, which stay private. Main.cpp is left out.
function(varantis_layer)
    cmake_parse_arguments(arg "" "" "USES;LINKS" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / _ target varantis_${folder})
    varantis_folder_sources(sources)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    list(TRANSFORM arg_USES PREPEND varantis_)

    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${arg_USES} PRIVATE ${arg_LINKS})
    list(LENGTH sources count)
    if(count GREATER 5)
        target_precompile_headers(${target} PRIVATE ${VARANTIS_COMMON_HEADERS})
    endif()
endfunction()

# varantis_program(name [USES layer...] [LINKS library...]): a program in bin/, beside the package.
function(varantis_program name)
    cmake_parse_arguments(arg "" "" "USES;LINKS" ${ARGN})
    varantis_folder_sources(sources)
    list(TRANSFORM arg_USES PREPEND varantis_)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/..)
    target_link_libraries(${name} PRIVATE ${arg_USES} ${arg_LINKS})
    list(LENGTH sources count)
    if(count GREATER 5)
        target_precompile_headers(${name} PRIVATE ${VARANTIS_COMMON_HEADERS})
    endif()
endfunction()

# varantis_test([PACKAGE] [USES layer...] [LINKS library...]): the tests of the layer that this folder mirrors, tests/engine/ui
# giving test_engine_ui. Linking no later layer, they also prove that the layer needs none. PACKAGE has the assets
# baked first.
function(varantis_test)
    cmake_parse_arguments(arg PACKAGE "" "USES;LINKS" ${ARGN})
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE / _ layer ${folder})
    varantis_folder_sources(sources)
    if(TARGET varantis_${layer})
        list(APPEND arg_USES ${layer})
    endif()
    list(TRANSFORM arg_USES PREPEND varantis_)

    add_executable(test_${layer} ${sources})
    set_target_properties(test_${layer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/test)
    target_include_directories(test_${layer} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${layer} PRIVATE ${arg_USES} ${arg_LINKS} GTest::gmock_main)
    target_compile_options(test_${layer} PRIVATE -O0)  # Test code is built far more often than it is run.
    list(LENGTH sources count)
    if(count GREATER 2)
        target_precompile_headers(test_${layer} PRIVATE ${VARANTIS_COMMON_HEADERS} <gmock/gmock.h>)
    endif()
    if(arg_PACKAGE)
        add_dependencies(test_${layer} package)
    endif()
    gtest_discover_tests(test_${layer} TEST_PREFIX ${layer}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()

set(VARANTIS_UI_CLASSES_DIR ${PROJECT_BINARY_DIR}/ui-classes)

# varantis_ui_packages(target Package...): gives the target the classes generated from these folders of assets/ui.
function(varantis_ui_packages target)
    foreach(package ${ARGN})
        set(source ${VARANTIS_UI_CLASSES_DIR}/${package}Binder.cpp)
        set_source_files_properties(${source} PROPERTIES GENERATED ON)
        target_sources(${target} PRIVATE ${source})
        set_property(GLOBAL APPEND PROPERTY VARANTIS_UI_BINDERS ${source})
    endforeach()
    target_include_directories(${target} PUBLIC ${VARANTIS_UI_CLASSES_DIR})
    target_link_libraries(${target} PUBLIC varantis_engine_ui)
    add_dependencies(${target} varantis_ui_classes)
endfunction()

# varantis_refuse_link(target [library...]): stops the configuration when the target links any of the libraries, however
# indirectly.
function(varantis_refuse_link target)
    set(reached ${target})
    set(pending ${target})
    while(pending)
        list(POP_FRONT pending current)
        get_target_property(direct ${current} LINK_LIBRARIES)
        get_target_property(passed ${current} INTERFACE_LINK_LIBRARIES)
        foreach(library IN LISTS direct passed)
            string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" library "${library}")
            if(TARGET ${library} AND NOT library IN_LIST reached)
                list(APPEND reached ${library})
                list(APPEND pending ${library})
            endif()
        endforeach()
    endwhile()
    foreach(library IN LISTS ARGN)
        if(library IN_LIST reached)
            message(FATAL_ERROR "${target} must not link ${library}.")
        endif()
    endforeach()
endfunction()
