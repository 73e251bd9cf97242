# cmake/mbedtls.cmake - mbed TLS 3.6 from the dependency cache, for orvcore.
# scripts/deps_mbedtls.sh (run by scripts/setup.sh) builds it into
#   ${ORV_DEPS_DIR}/linux-mbedtls-<version>/   Linux and sanitizer builds
#   ${ORV_DEPS_DIR}/win64-mbedtls-<version>/   the mingw-w64 build
# This file takes the newest complete folder for the target being configured,
# loads the package configuration installed there (imported targets
# MbedTLS::mbedcrypto, MbedTLS::mbedx509, MbedTLS::mbedtls; on Windows they
# bring ws2_32 and bcrypt along), links mbedcrypto into orvcore and defines
# ORV_HAVE_MBEDTLS. Include it after orvcore is defined.
if(WIN32)
  set(orv_tls_target win64)
else()
  set(orv_tls_target linux)
endif()

file(GLOB orv_tls_dirs LIST_DIRECTORIES true ${ORV_DEPS_DIR}/${orv_tls_target}-mbedtls-3.6.*)
set(orv_tls_complete "")
foreach(dir ${orv_tls_dirs})
  if(EXISTS ${dir}/.complete)
    list(APPEND orv_tls_complete ${dir})
  endif()
endforeach()
if(NOT orv_tls_complete)
  message(FATAL_ERROR "mbed TLS 3.6 for ${orv_tls_target} is not in ${ORV_DEPS_DIR}: "
    "run scripts/setup.sh (or scripts/deps_mbedtls.sh ${orv_tls_target}) and configure again.")
endif()
list(SORT orv_tls_complete COMPARE NATURAL)
list(POP_BACK orv_tls_complete ORV_MBEDTLS_DIR)

# Always the folder chosen above, not one remembered from an earlier configure.
unset(MbedTLS_DIR CACHE)
find_package(MbedTLS 3.6 CONFIG REQUIRED PATHS ${ORV_MBEDTLS_DIR} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
message(STATUS "mbed TLS ${MbedTLS_VERSION}: ${ORV_MBEDTLS_DIR}")

target_compile_definitions(orvcore PUBLIC ORV_HAVE_MBEDTLS)
target_link_libraries(orvcore PUBLIC MbedTLS::mbedcrypto)
