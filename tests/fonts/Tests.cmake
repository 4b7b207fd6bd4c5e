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
