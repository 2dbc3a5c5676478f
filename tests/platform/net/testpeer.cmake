# The scripted loopback peer of the HTTP tests (header-only, on cpp-httplib and OpenSSL).
if(NOT TARGET korva_testpeer)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
  find_package(OpenSSL REQUIRED)
  add_library(korva_testpeer INTERFACE)
  target_link_libraries(korva_testpeer INTERFACE PkgConfig::HTTPLIB OpenSSL::SSL OpenSSL::Crypto)
endif()
