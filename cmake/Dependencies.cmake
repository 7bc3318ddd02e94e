# Everything here comes from the packages listed in tools/packages.txt.

find_package(Qt6 6.4 REQUIRED COMPONENTS Core DBus Gui Network Qml Quick Svg Multimedia)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_package(PkgConfig REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Seccomp REQUIRED IMPORTED_TARGET libseccomp)

add_library(msgpack INTERFACE)
target_compile_definitions(msgpack INTERFACE MSGPACK_NO_BOOST)

if(KESTROVA_DEVELOPMENT)
    find_package(Qt6 REQUIRED COMPONENTS HttpServer Test)
endif()

if(KESTROVA_TESTS)
    find_package(GTest REQUIRED)
endif()
