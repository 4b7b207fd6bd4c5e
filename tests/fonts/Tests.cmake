qv_test(fonts_tests LINK fonts SOURCES
  fonts/FontFormatTest.cpp
  fonts/FontInfoFileTest.cpp
  fonts/FontRefreshTest.cpp
  fonts/FontManagerFixture.cpp
  fonts/FontManagerTest.cpp
  fonts/FindFontTest.cpp
  $<TARGET_OBJECTS:resources>
)

# The Font Manager from the built program, with real input.
target_sources(e2e_tests PRIVATE e2e/FontManagerEndToEndTest.cpp)
target_link_libraries(e2e_tests PRIVATE fonts_format)

# The Font Manager of the built program among a thousand more font families,
# in a prefix of their own (made once and kept under the build folder).
add_executable(crowded_fonts_tests e2e/CrowdedFontManagerTest.cpp $<TARGET_OBJECTS:utf8_manifest>)
target_link_libraries(crowded_fonts_tests PRIVATE running_program gtest_main)
add_dependencies(crowded_fonts_tests roda bwcc qvpanel)
add_test(NAME crowded_fonts COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/with-families.sh
  ${CMAKE_SOURCE_DIR}/scripts/wine-run $<TARGET_FILE:crowded_fonts_tests>)
set_tests_properties(crowded_fonts PROPERTIES RUN_SERIAL TRUE TIMEOUT 900
  ENVIRONMENT QV_BUILD=${CMAKE_BINARY_DIR})
