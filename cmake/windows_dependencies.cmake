# Dependencies of the Windows cross build. The header-only libraries come from the build
# machine's Debian packages, but /usr/include itself must never be on the search path (its C
# headers are glibc's), so each library's headers are linked one by one into a folder of
# their own. zlib is Debian's mingw-w64 build; GoogleTest is built from Debian's sources.
set(NORVA_HOST_INCLUDE /usr/include CACHE PATH "Where the host's header-only libraries live")
set(header_root ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${header_root})
foreach(entry nlohmann fmt asio asio.hpp eigen3)
  get_filename_component(name ${entry} NAME)
  if(NOT EXISTS ${NORVA_HOST_INCLUDE}/${entry})
    message(FATAL_ERROR "${NORVA_HOST_INCLUDE}/${entry} is missing: run scripts/install-deps.sh")
  endif()
  file(CREATE_LINK ${NORVA_HOST_INCLUDE}/${entry} ${header_root}/${name} SYMBOLIC)
endforeach()

# Winsock before windows.h everywhere, and no min/max macros.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00 UNICODE _UNICODE)

add_library(norva_host_headers INTERFACE)
target_include_directories(norva_host_headers SYSTEM INTERFACE ${header_root})

add_library(fmt::fmt INTERFACE IMPORTED)
target_link_libraries(fmt::fmt INTERFACE norva_host_headers)
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_link_libraries(nlohmann_json::nlohmann_json INTERFACE norva_host_headers)

add_library(Eigen3::Eigen INTERFACE IMPORTED)
target_include_directories(Eigen3::Eigen SYSTEM INTERFACE ${header_root}/eigen3)

set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)

if(NORVA_BUILD_TESTS)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Defines GTest::gtest and GTest::gtest_main itself.
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
