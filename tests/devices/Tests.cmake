# Two printer drivers for the tests, copied into the system folder while a
# test needs them: LASER.DRV exports DeviceMode and records its arguments,
# NOMODE.DRV has no such entry.
foreach(driver LASER NOMODE)
  string(TOLOWER ${driver} source)
  add_library(test_driver_${source} SHARED devices/drivers/${source}.cpp)
  set_target_properties(test_driver_${source} PROPERTIES PREFIX "" OUTPUT_NAME ${driver} SUFFIX ".DRV")
endforeach()

qv_test(devices_tests LINK devices SOURCES
  devices/DeviceEntriesTest.cpp
  devices/ReportLinesTest.cpp
  devices/PrinterSetupTest.cpp
  devices/DeviceInfoTest.cpp
  $<TARGET_OBJECTS:resources>
)
add_dependencies(devices_tests test_driver_laser test_driver_nomode)
target_link_libraries(devices_tests PRIVATE winspool)

target_sources(e2e_tests PRIVATE e2e/DevicesTest.cpp)
