# The launcher's tests, and RECORDER.EXE, the small program they start: it
# writes what it was started with beside itself.
add_executable(launcher_recorder WIN32 launcher/Recorder.cpp $<TARGET_OBJECTS:utf8_manifest>)
set_target_properties(launcher_recorder PROPERTIES OUTPUT_NAME "RECORDER" SUFFIX ".EXE")

qv_test(launcher_tests LINK launcher panel SOURCES
  launcher/EntryFormatTest.cpp
  launcher/ProgramListTest.cpp
  launcher/ProgramStartTest.cpp
  launcher/DialogsTest.cpp
  $<TARGET_OBJECTS:resources>
)
add_dependencies(launcher_tests launcher_recorder)

# From outside: the built program started and driven with real input.
target_sources(e2e_tests PRIVATE e2e/LauncherTest.cpp)
add_dependencies(e2e_tests launcher_recorder)
