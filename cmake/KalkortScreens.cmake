# The shape every family of screens shares: a pure library of records and a
# library of thin screen classes.
#
#   kalkort_family(<records> <screens>)
#     makes the record library <records>_records (no widgets; linked whole
#     through the interface target <records>, so that every record file's
#     registration is kept though no code names the file) and the screen
#     library <screens>, which links <records> and the screen frame.
#
#   kalkort_screens(<records> <screens> <file>...)
#     one line per screen: its record file goes to the record library, its
#     UnitN.cpp and UnitN.h to the screen library.

function(kalkort_family records screens)
  add_library(${records}_records STATIC)
  target_include_directories(${records}_records PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${records}_records PUBLIC kalkort_numbers Qt6::Core)
  add_library(${records} INTERFACE)
  target_link_libraries(${records} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${records}_records>")

  add_library(${screens} STATIC)
  target_include_directories(${screens} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${screens} PUBLIC ${records} kalkort_calc)
endfunction()

function(kalkort_screens records screens)
  foreach(file IN LISTS ARGN)
    if(file MATCHES "^Unit[0-9]+\\.(cpp|h)$")
      target_sources(${screens} PRIVATE ${file})
    else()
      target_sources(${records}_records PRIVATE ${file})
    endif()
  endforeach()
endfunction()
