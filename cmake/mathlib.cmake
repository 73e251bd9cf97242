# cmake/mathlib.cmake - the elementary functions of musl's libm from the
# dependency cache, for orvcore. scripts/deps_mathlib.sh (run by
# scripts/setup.sh) builds them, renamed orv_m_sin, orv_m_pow, ..., into
#   ${ORV_DEPS_DIR}/linux-mathlib-<musl version>/lib/liborvmath.a   Linux and sanitizer builds
#   ${ORV_DEPS_DIR}/win64-mathlib-<musl version>/lib/liborvmath.a   the mingw-w64 build
# This file takes the newest complete folder for the target being configured,
# links the library into orvcore and defines ORV_HAVE_MATHLIB (interp/orv_math.h
# then declares the library's functions). Include it after orvcore is defined.
if(WIN32)
  set(orv_math_target win64)
else()
  set(orv_math_target linux)
endif()

file(GLOB orv_math_dirs LIST_DIRECTORIES true ${ORV_DEPS_DIR}/${orv_math_target}-mathlib-*)
set(orv_math_complete "")
foreach(dir ${orv_math_dirs})
  if(EXISTS ${dir}/.complete AND EXISTS ${dir}/lib/liborvmath.a)
    list(APPEND orv_math_complete ${dir})
  endif()
endforeach()
if(NOT orv_math_complete)
  message(FATAL_ERROR "The maths library for ${orv_math_target} is not in ${ORV_DEPS_DIR}: "
    "run scripts/setup.sh (or scripts/deps_mathlib.sh ${orv_math_target}) and configure again.")
endif()
list(SORT orv_math_complete COMPARE NATURAL)
list(POP_BACK orv_math_complete ORV_MATHLIB_DIR)
message(STATUS "maths library: ${ORV_MATHLIB_DIR}")

add_library(orv_mathlib STATIC IMPORTED)
set_target_properties(orv_mathlib PROPERTIES IMPORTED_LOCATION ${ORV_MATHLIB_DIR}/lib/liborvmath.a)
target_compile_definitions(orvcore PUBLIC ORV_HAVE_MATHLIB)
target_link_libraries(orvcore PUBLIC orv_mathlib)
