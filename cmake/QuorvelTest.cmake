# quorvel_add_test(<name> <label> <source> LIBS <libs...>): one test executable, registered with a label.
# Every test runs with its own temporary-looking home so that nothing touches the real one.
function(quorvel_add_test name label source)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} quorvel_test_support Qt6::Test)
  quorvel_warnings(${name})
  set(home ${CMAKE_BINARY_DIR}/test-home/${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 300
    ENVIRONMENT "HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;QT_QPA_PLATFORM=offscreen;TZ=Europe/Berlin;QUORVEL_CLI=$<TARGET_FILE:quorvel-cli>")
endfunction()
