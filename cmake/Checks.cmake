# The order of the layers is part of every build; qmllint is a target of its own.

file(GLOB_RECURSE layered CONFIGURE_DEPENDS src/*.h src/*.cpp src/*.qml)
list(TRANSFORM KESTROVA_PROGRAMS PREPEND --program= OUTPUT_VARIABLE program_options)
add_custom_command(OUTPUT layers.stamp
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check-layers ${PROJECT_SOURCE_DIR}/src ${KESTROVA_LAYERS}
            ${program_options}
    COMMAND ${CMAKE_COMMAND} -E touch layers.stamp
    DEPENDS ${layered} tools/check-layers
    COMMENT "Checking the order of the layers")
add_custom_target(check_layers ALL DEPENDS layers.stamp)

get_property(qml_targets GLOBAL PROPERTY KESTROVA_QML_TARGETS)
add_custom_target(qmllint
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/lint-qml
            $<TARGET_FILE:Qt6::qmllint> $<TARGET_FILE:Qt6::qmltyperegistrar> ${PROJECT_BINARY_DIR}
    COMMENT "Running qmllint")
add_dependencies(qmllint check_layers ${qml_targets})

if(KESTROVA_TESTS)
    # The coroutine checks that .clang-tidy names, over src; a test, so that every test run has them.
    add_test(NAME CoroutineChecks
        COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/check-coroutines ${PROJECT_BINARY_DIR} --jobs 4)
    # It runs first, on four cores, rather than alone at the end. A first run checks every unit, which on a busy
    # machine takes longer than the ten minutes that a test gets.
    set_tests_properties(CoroutineChecks PROPERTIES PROCESSORS 4 COST 1000 TIMEOUT 2400)
endif()
