# Every dependency comes from Debian's packages (see scripts/deps.sh); the
# test and benchmark ones only when those are built.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(CURL REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(Boost REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
if(TOLVANE_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(TOLVANE_BENCH)
  find_package(benchmark REQUIRED)
endif()

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(tolvane_stb INTERFACE)
target_include_directories(tolvane_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

# The engine loads libcurl at its first web request, so it builds against the
# headers only; a start that reads only local files never loads it.
add_library(tolvane_curl_headers INTERFACE)
target_include_directories(tolvane_curl_headers SYSTEM INTERFACE
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)

if(TOLVANE_WINDOW)
  find_package(SDL2 REQUIRED)
  pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
  pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
  pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
  pkg_check_modules(IMGUI IMPORTED_TARGET imgui)
endif()

# The loopback server (tests and ./play.sh --online): Debian ships cpp-httplib compiled.
pkg_check_modules(CPP_HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
add_library(tolvane_test_httpd INTERFACE)
target_link_libraries(tolvane_test_httpd INTERFACE PkgConfig::CPP_HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
