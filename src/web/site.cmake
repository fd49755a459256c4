# Puts the site together (cmake -P): the program from PROGRAM, the page's
# files from PAGE and the icon ICON into SITE, JavaScript made small with
# TERSER when there is one and the program's WebAssembly with WASM_OPT
# (binaryen's optimiser, run to a fixed point: Emscripten runs it once),
# every file stamped with one version: a hash of them all, so that a changed
# build is a new version for the offline cache.
include(${PAGE}/site_files.cmake)
file(MAKE_DIRECTORY ${SITE})
get_filename_component(icon_name ${ICON} NAME)
set(scripts ${PROGRAM}/klemm.js)
foreach(name ${KLEMM_PAGE_SCRIPTS})
  list(APPEND scripts ${PAGE}/${name})
endforeach()
foreach(script ${scripts})
  get_filename_component(name ${script} NAME)
  if(TERSER)
    # The names the browser test and the page's scripts share stay (no top-level mangling).
    execute_process(COMMAND env NODE_PATH=/usr/share/nodejs ${TERSER} ${script} --compress --mangle
                            --output ${SITE}/${name} RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "terser could not make ${script} small")
    endif()
  else()
    file(COPY_FILE ${script} ${SITE}/${name})
  endif()
endforeach()
# The features Emscripten builds for: the first WebAssembly's and mutable globals.
execute_process(COMMAND ${WASM_OPT} --mvp-features --enable-mutable-globals -Oz --converge ${PROGRAM}/klemm.wasm
                        -o ${SITE}/klemm.wasm RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "wasm-opt could not make ${PROGRAM}/klemm.wasm small")
endif()
file(COPY_FILE ${ICON} ${SITE}/${icon_name})

set(versioned klemm.js klemm.wasm ${KLEMM_PAGE_SCRIPTS})
set(hashes "")
foreach(file ${versioned} ${icon_name})
  file(SHA256 ${SITE}/${file} hash)
  string(APPEND hashes ${hash})
endforeach()
foreach(file ${KLEMM_PAGE_FILES})
  file(SHA256 ${PAGE}/${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)

# What the offline copy keeps (sw.js): the page, this build's files by
# their version, and the rest as they are.
set(SITE_FILES "'./'")
foreach(name ${versioned})
  string(APPEND SITE_FILES ", '${name}?v=${VERSION}'")
endforeach()
foreach(name manifest.webmanifest ${icon_name} ${KLEMM_OFFLINE_EXTRAS})
  string(APPEND SITE_FILES ", '${name}'")
endforeach()

# The manifest names the icon's type and size (a PNG's from its header).
set(ICON ${icon_name})
if(icon_name MATCHES "\\.svg$")
  set(ICON_TYPE image/svg+xml)
  set(ICON_SIZES any)
else()
  set(ICON_TYPE image/png)
  file(READ ${SITE}/${icon_name} header OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING ${header} 0 8 width)
  string(SUBSTRING ${header} 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  set(ICON_SIZES ${width}x${height})
endif()
foreach(name ${KLEMM_PAGE_FILES})
  configure_file(${PAGE}/${name} ${SITE}/${name} @ONLY)
endforeach()
