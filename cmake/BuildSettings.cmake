# One interface target carries the build settings every target of the project
# shares; targets link it instead of relying on directory-wide flags.
add_library(kdvexlor_build_settings INTERFACE)
target_compile_features(kdvexlor_build_settings INTERFACE cxx_std_17)
target_compile_options(kdvexlor_build_settings INTERFACE -Wall -Wextra)
if(KDVEXLOR_WERROR)
  target_compile_options(kdvexlor_build_settings INTERFACE -Werror)
endif()
target_compile_definitions(kdvexlor_build_settings INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_FOREACH
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_DEPRECATED_WARNINGS)

if(KDVEXLOR_SANITIZE)
  set(_kdv_san -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_compile_options(kdvexlor_build_settings INTERFACE ${_kdv_san})
  target_link_options(kdvexlor_build_settings INTERFACE ${_kdv_san})
  # GCC's flow warnings see through the sanitizers' instrumentation poorly and
  # report uninitialised values and buffer overruns that the plain build, which
  # keeps these warnings as errors, does not have.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(kdvexlor_build_settings INTERFACE -Wno-maybe-uninitialized -Wno-stringop-overflow)
  endif()
endif()
