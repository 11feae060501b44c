# Checks the per-target source lists at configure time. A .cpp that is in no
# list is silently left out of the build (an action never compiled, a test that
# never runs); a core source that includes the window pulls Qt Widgets into the
# library that links QtCore only. Either stops the configure step with the fix.
# The glob only watches the folders: a new file re-runs this check on the next
# build, it never adds the file to a target.
function(ostrel_check_source_lists)
  set(dirs app exec probe guards diagnosis actions)
  set(targets ostrel_core ostrel_gui ostrel ostrel-chain)
  if(OSTREL_BUILD_TESTS)
    list(APPEND dirs tests/unit tests/process tests/gui tests/support)
    list(APPEND targets ostrel_test_support ostrel_unit_tests ostrel_process_tests ostrel_gui_tests
      ostrel_screen_fit_tests)
  endif()
  if(OSTREL_BUILD_BENCH)
    list(APPEND dirs bench)
    list(APPEND targets ostrel_window_bench ostrel_grub_survey_bench ostrel_ui_stall_bench ostrel_diagnose_bench)
  endif()

  set(listed "")
  foreach(target IN LISTS targets)
    get_target_property(target_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${target_dir}" NORMALIZE)
      list(APPEND listed "${source}")
      if(target STREQUAL "ostrel_core")
        file(STRINGS "${source}" window_includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]app/main_window\\.h[\">]")
        if(window_includes)
          cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${CMAKE_SOURCE_DIR}")
          message(SEND_ERROR "${source} includes app/main_window.h but is listed in ostrel_core, which links "
            "QtCore only. Implementations of Ostrel members belong in ostrel_gui (CMakeLists.txt); plain "
            "logic they need goes into a file of its own without the window, e.g. actions/<action>_plan.cpp.")
        endif()
      endif()
    endforeach()
  endforeach()

  set(patterns "")
  foreach(dir IN LISTS dirs)
    list(APPEND patterns "${CMAKE_SOURCE_DIR}/${dir}/*.cpp")
  endforeach()
  file(GLOB on_disk CONFIGURE_DEPENDS ${patterns})
  list(REMOVE_ITEM on_disk ${listed})
  foreach(source IN LISTS on_disk)
    cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${CMAKE_SOURCE_DIR}")
    message(SEND_ERROR "${source} is in no source list, so it would not be built. Add it by name to "
      "ostrel_core (QtCore-only logic) or ostrel_gui (the window and Ostrel members) in CMakeLists.txt, "
      "or to its suite in tests/CMakeLists.txt or bench/CMakeLists.txt.")
  endforeach()
endfunction()

ostrel_check_source_lists()
