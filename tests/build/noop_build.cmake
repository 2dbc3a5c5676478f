# A build of a tree that is up to date does nothing, also after configuring it again as the
# scripts do before every build: no source rewritten by the configure step, no code generator
# or precompiled header run again. Run as: cmake -DSOURCE=... -DBUILD=... -P noop_build.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE} -B ${BUILD}
                RESULT_VARIABLE configurado OUTPUT_QUIET ERROR_VARIABLE erros)
if(NOT configurado EQUAL 0)
  message(FATAL_ERROR "configure failed: ${erros}")
endif()
# The first build after the configure takes what the configure changed (nothing, when it
# rewrites no file); the second must find nothing to do either.
foreach(vez first second)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD}
                  RESULT_VARIABLE construido OUTPUT_VARIABLE saida ERROR_VARIABLE erros)
  if(NOT construido EQUAL 0)
    message(FATAL_ERROR "build failed: ${saida}${erros}")
  endif()
  if(NOT saida MATCHES "ninja: no work to do")
    message(FATAL_ERROR "the ${vez} build after a configure did work:\n${saida}")
  endif()
endforeach()
message(STATUS "ninja: no work to do")
