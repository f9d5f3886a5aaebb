# kestrava_layer(<target> DIRS <folder>... [DEPS <target>...])
# A static library made of every .cpp under the given folders. A layer whose folders hold no
# source yet is an interface library, so later layers can already depend on it.
function(kestrava_layer target)
    cmake_parse_arguments(ARG "" "" "DIRS;DEPS" ${ARGN})
    set(sources "")
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
        list(APPEND sources ${found})
    endforeach()
    if(sources)
        add_library(${target} STATIC ${sources})
        target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE kestrava_warnings)
    else()
        add_library(${target} INTERFACE)
        target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}")
        target_link_libraries(${target} INTERFACE ${ARG_DEPS})
    endif()
endfunction()

# kestrava_test_suite(<label> DIR <folder> LIBS <targets>... [ENVIRONMENT <VAR=value>])
# One GoogleTest binary per layer or subsystem; every test it holds gets the label and a timeout
# (and the environment, when given).
function(kestrava_test_suite label)
    cmake_parse_arguments(ARG "" "DIR;TIMEOUT;ENVIRONMENT" "LIBS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}/*.cpp")
    if(NOT sources)
        return()
    endif()
    if(NOT ARG_TIMEOUT)
        set(ARG_TIMEOUT 60)
    endif()
    set(exe kestrava_${label}_tests)
    add_executable(${exe} ${sources})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} kestrava_test_common GTest::gtest GTest::gmock
        GTest::gtest_main kestrava_warnings)
    # KESTRAVA_TEST_OUTPUT: where a suite writes what it makes for people to look at (pictures),
    # inside the build folder, never in the source tree.
    target_compile_definitions(${exe} PRIVATE
        KESTRAVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" KESTRAVA_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DIR}"
        KESTRAVA_TEST_OUTPUT="${PROJECT_BINARY_DIR}/test-output/${label}")
    set(environment "")
    if(ARG_ENVIRONMENT)
        set(environment ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    gtest_discover_tests(${exe}
        PROPERTIES LABELS ${label} TIMEOUT ${ARG_TIMEOUT} ${environment}
        DISCOVERY_TIMEOUT 60)
endfunction()
