# The program's libraries, one per folder of src/, each linking only the
# folders below it: the USES of each klemm_library below are the layering,
# stated here and nowhere else (the layout test reads them; the README
# describes the folders). The operating system's services (os) lie at the
# bottom, the emulated PC (pc) on them, the screens and the program above;
# what only the front ends use (frontend) is linked by them alone. Included
# by the desktop build and by the web build, so both build the same
# libraries from the same sources.
#
# Expects KLEMM_SRC (the src/ folder) and KLEMM_FONTS_CPP (the generated
# fonts); KLEMM_DESKTOP adds what the browser build has no use for, with
# KLEMM_WINDOW_ICON_CPP (the window's icon, generated).

# Linked with every object of one library and nothing but what that library
# names as its own: a call into a folder above it fails the build.
if(EMSCRIPTEN)
  # Emscripten's CMake knows no whole-archive linking; its linker does.
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE "LINKER:--whole-archive" "<LINK_ITEM>" "LINKER:--no-whole-archive")
  set(CMAKE_LINK_LIBRARY_USING_WHOLE_ARCHIVE_SUPPORTED TRUE)
endif()
function(klemm_links_alone name)
  add_executable(${name}_links_alone ${KLEMM_SRC}/../tools/links_alone.cpp)
  target_link_libraries(${name}_links_alone PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
  if(EMSCRIPTEN)
    target_link_options(${name}_links_alone PRIVATE -fexceptions)
  endif()
endfunction()

# klemm_library(NAME FOLDER dir [SOURCES generated-file...] USES lib...):
# every .cpp of the folder, and nothing else but generated sources.
function(klemm_library name)
  cmake_parse_arguments(L "" "FOLDER" "SOURCES;USES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${KLEMM_SRC}/${L_FOLDER}/*.cpp)
  list(APPEND sources ${L_SOURCES})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${KLEMM_SRC})
  target_link_libraries(${name} PUBLIC ${L_USES})
  klemm_links_alone(${name})
endfunction()

klemm_library(klemm_os FOLDER os)
klemm_library(klemm_pc FOLDER pc SOURCES ${KLEMM_FONTS_CPP} USES klemm_os)
klemm_library(klemm_record FOLDER record)
# The calculation alone: the record in, the results and their texts out, nothing drawn.
include(${CMAKE_CURRENT_LIST_DIR}/materials.cmake)
klemm_library(klemm_calc FOLDER calc SOURCES ${KLEMM_MATERIALS_CPP} USES klemm_record)
# The screens' shared state names the calculation's refusal.
klemm_library(klemm_screen FOLDER screen USES klemm_pc klemm_record)
klemm_library(klemm_files FOLDER files USES klemm_record klemm_screen)
klemm_library(klemm_print FOLDER print USES klemm_record klemm_screen)
klemm_library(klemm_measure FOLDER measure USES klemm_record klemm_screen)
klemm_library(klemm_input FOLDER input USES klemm_calc klemm_files klemm_print klemm_record klemm_screen)
klemm_library(klemm_results FOLDER results USES klemm_calc klemm_input klemm_print)
klemm_library(klemm_app FOLDER app USES klemm_results klemm_measure)
# What the front ends share and the program never calls: the headless front
# end, key scripts, frame pacing, screen fitting, the screen's picture.
klemm_library(klemm_frontend FOLDER frontend USES klemm_pc)

# The report as pages of drawing operations, with no cairo, so that the
# browser build offers it too; and, on the desktop, its PDF through cairo
# and Pango.
klemm_library(klemm_report FOLDER report
  USES klemm_calc klemm_measure nlohmann_json::nlohmann_json)
target_compile_definitions(klemm_report PRIVATE KLEMM_VERSION="${PROJECT_VERSION}")
if(KLEMM_DESKTOP)
  klemm_library(klemm_report_pdf FOLDER report/pdf
    USES klemm_report PkgConfig::PANGOCAIRO PkgConfig::PANGOFT2 PkgConfig::FONTCONFIG PkgConfig::CAIRO)
  # Where fonts-dejavu-core puts the report's fonts.
  set(KLEMM_DEJAVU_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "folder of the DejaVu TTF files")
  target_compile_definitions(klemm_report_pdf PRIVATE KLEMM_DEJAVU_DIR="${KLEMM_DEJAVU_DIR}")
endif()

if(KLEMM_DESKTOP)
  klemm_library(klemm_png FOLDER png USES klemm_frontend klemm_print PNG::PNG)
  # The print preview's PDF pages, apart from klemm_print so that cairo stays
  # out of the rendering, which the browser build shares.
  klemm_library(klemm_print_pdf FOLDER print/pdf USES klemm_print PkgConfig::CAIRO)
  # The window front end: the only library that links SDL.
  klemm_library(klemm_window FOLDER window SOURCES ${KLEMM_WINDOW_ICON_CPP} USES klemm_frontend PkgConfig::SDL2)
  # ALSA only to keep its diagnostics off standard error; SDL loads it itself.
  pkg_check_modules(ALSA IMPORTED_TARGET alsa)
  if(ALSA_FOUND)
    target_link_libraries(klemm_window PRIVATE PkgConfig::ALSA)
    target_compile_definitions(klemm_window PRIVATE KLEMM_HAVE_ALSA)
  endif()
  # Xlib to outlive a window destroyed from outside, which SDL cannot.
  pkg_check_modules(X11 IMPORTED_TARGET x11)
  if(X11_FOUND)
    target_link_libraries(klemm_window PRIVATE PkgConfig::X11)
    target_compile_definitions(klemm_window PRIVATE KLEMM_HAVE_X11)
  endif()
  # The commands reach the PDF writers through what the caller hands them:
  # the program its modules, the tests the libraries themselves.
  klemm_library(klemm_cli FOLDER cli USES klemm_app klemm_report klemm_png nlohmann_json::nlohmann_json)

  # The window and the two PDF writers as the program's own modules (NAME.so
  # beside the program, opened when first needed: os/program_modules.h), so
  # that only what needs SDL, cairo or Pango loads them. A module holds its
  # library's objects and the outside libraries they link, none of ours:
  # what it calls of our libraries (FROM_PROGRAM) it finds in the program,
  # which holds those libraries whole and exports their symbols, so that
  # there is one copy of their code and state.
  function(klemm_module name)
    cmake_parse_arguments(M "" "LIBRARY" "FROM_PROGRAM" ${ARGN})
    set_target_properties(${M_LIBRARY} PROPERTIES POSITION_INDEPENDENT_CODE ON)
    add_library(${name} MODULE $<TARGET_OBJECTS:${M_LIBRARY}>)
    get_target_property(links ${M_LIBRARY} LINK_LIBRARIES)
    list(FILTER links EXCLUDE REGEX "^klemm_")
    target_link_libraries(${name} PRIVATE ${links})
    set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
    set_property(GLOBAL APPEND PROPERTY KLEMM_MODULES ${name})
    set_property(GLOBAL APPEND PROPERTY KLEMM_MODULES_FROM_PROGRAM ${M_FROM_PROGRAM})
  endfunction()
  klemm_module(klemm-window LIBRARY klemm_window FROM_PROGRAM klemm_frontend klemm_pc klemm_os)
  klemm_module(klemm-report-pdf LIBRARY klemm_report_pdf)
  klemm_module(klemm-print-pdf LIBRARY klemm_print_pdf)
endif()
