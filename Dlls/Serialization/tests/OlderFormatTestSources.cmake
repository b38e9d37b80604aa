# The shared test sources the older formats' test programs compile in beside their own: the serializer
# tests' doubles of the services, the device manager, the screen objects and the trigger conditions, the
# archive and section-key images and the record-kind harness; and the 4.10 side-file fixture with the
# data-file goldens it writes. Included by a format's list, which adds what it alone takes.
set(older_format_test_doubles
    ${CMAKE_CURRENT_LIST_DIR}/ServiceDoubles.cpp ${CMAKE_CURRENT_LIST_DIR}/DeviceManagerDouble.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ScreenEntitiesDouble.cpp ${CMAKE_CURRENT_LIST_DIR}/TriggerConditionDouble.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ArchiveImage.cpp ${CMAKE_CURRENT_LIST_DIR}/SectionKeyImage.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RecordKindHarness.cpp)
set(older_format_side_file_fixture
    ${CMAKE_CURRENT_LIST_DIR}/../Format410/tests/SideFiles410Fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Format410/tests/DataFiles410Fixture.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../Format410/tests/DataFiles410Goldens.cpp)
