# The order of the layers is part of every build; qmllint is a target of its own.

file(GLOB_RECURSE layered CONFIGURE_DEPENDS src/*.h src/*.cpp src/*.qml)
add_custom_command(OUTPUT layers.stamp
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check-layers ${PROJECT_SOURCE_DIR}/src ${KESTROVA_LAYERS}
    COMMAND ${CMAKE_COMMAND} -E touch layers.stamp
    DEPENDS ${layered} tools/check-layers
    COMMENT "Checking the order of the layers")
add_custom_target(check_layers ALL DEPENDS layers.stamp)

get_property(qml_files GLOBAL PROPERTY KESTROVA_QML_FILES)
get_property(qml_targets GLOBAL PROPERTY KESTROVA_QML_TARGETS)
list(TRANSFORM qml_targets APPEND _qmltyperegistration)
add_custom_target(qmllint
    COMMAND Qt6::qmllint -I ${QT_QML_OUTPUT_DIRECTORY} ${qml_files}
    DEPENDS ${qml_targets} check_layers
    COMMENT "Running qmllint")
