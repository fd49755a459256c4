# Puts the site together (cmake -P): the program from PROGRAM, the page's
# files from PAGE and the icon ICON into SITE, JavaScript made small with
# TERSER when there is one, every file stamped with one version: a hash of
# them all, so that a changed build is a new version for the offline cache.
file(MAKE_DIRECTORY ${SITE})
get_filename_component(icon_name ${ICON} NAME)
set(scripts ${PROGRAM}/klemm.js ${PAGE}/store.js ${PAGE}/panel.js)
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
file(COPY_FILE ${PROGRAM}/klemm.wasm ${SITE}/klemm.wasm)
file(COPY_FILE ${ICON} ${SITE}/${icon_name})

set(hashes "")
foreach(file ${SITE}/klemm.js ${SITE}/klemm.wasm ${SITE}/store.js ${SITE}/panel.js ${SITE}/${icon_name}
             ${PAGE}/index.html ${PAGE}/sw.js ${PAGE}/manifest.webmanifest)
  file(SHA256 ${file} hash)
  string(APPEND hashes ${hash})
endforeach()
string(SHA256 VERSION "${hashes}")
string(SUBSTRING ${VERSION} 0 16 VERSION)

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
foreach(name index.html sw.js manifest.webmanifest)
  configure_file(${PAGE}/${name} ${SITE}/${name} @ONLY)
endforeach()
