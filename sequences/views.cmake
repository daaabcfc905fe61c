target_sources(kelvatron_widgets PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/preview_cells.cpp
  ${CMAKE_CURRENT_LIST_DIR}/display_view.h ${CMAKE_CURRENT_LIST_DIR}/display_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printer_view.h ${CMAKE_CURRENT_LIST_DIR}/printer_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decod_view.h ${CMAKE_CURRENT_LIST_DIR}/decod_view.cpp)

kelvatron_add_test(sequences_view_test
  ${CMAKE_CURRENT_LIST_DIR}/display_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/printer_view_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decod_view_test.cpp)
