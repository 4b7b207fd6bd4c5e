qv_test(sysinfo_tests LINK sysinfo SOURCES
  sysinfo/SystemListsTest.cpp
  sysinfo/InfoDialogTest.cpp
  sysinfo/LiveSystemTest.cpp
  $<TARGET_OBJECTS:resources>
)
target_sources(e2e_tests PRIVATE e2e/SystemListsTest.cpp)
