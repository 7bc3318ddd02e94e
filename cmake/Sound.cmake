# What the client needs beside its program to be heard: the module that talks to the sound system, and the sounds.

set(folder ${PROJECT_BINARY_DIR}/lib/kestrova)

add_library(kestrova_speaker MODULE src/platform/desktop/speaker/main.cpp)
target_include_directories(kestrova_speaker PRIVATE src)
target_compile_options(kestrova_speaker PRIVATE ${KESTROVA_WARNINGS})
target_link_libraries(kestrova_speaker PRIVATE Qt6::Multimedia)
set_target_properties(kestrova_speaker PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${folder})

add_custom_command(OUTPUT sounds.stamp
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/make-sounds ${folder}/sounds
    COMMAND ${CMAKE_COMMAND} -E touch sounds.stamp
    DEPENDS tools/make-sounds
    COMMENT "Synthesising the music and the effects")
add_custom_target(kestrova_sounds DEPENDS sounds.stamp)

add_dependencies(kestrova kestrova_speaker kestrova_sounds)
install(TARGETS kestrova_speaker LIBRARY DESTINATION lib/kestrova)
install(DIRECTORY ${folder}/sounds DESTINATION lib/kestrova)
