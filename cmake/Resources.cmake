# Builds the program's resource file from the resources/ tree, the icon font of
# Debian's fonts-font-awesome and the web components installed by npm, and puts
# the files the program reads from its own directory beside the binary.

set(_res ${PROJECT_SOURCE_DIR}/resources)
file(GLOB_RECURSE _resource_files CONFIGURE_DEPENDS RELATIVE ${_res}
  ${_res}/pcicon/* ${_res}/qss/* ${_res}/barcode/* ${_res}/xeditor/* ${_res}/images/*
  ${_res}/titleIcon/* ${_res}/icon/* ${_res}/toolbarIcon/*)

set(FONTAWESOME_TTF /usr/share/fonts/truetype/font-awesome/fontawesome-webfont.ttf)
if(NOT EXISTS ${FONTAWESOME_TTF})
  message(FATAL_ERROR "fontawesome-webfont.ttf not found: run scripts/install-deps")
endif()
set(_npm ${PROJECT_SOURCE_DIR}/node_modules)
set(_web_components
  "barcode/JsBarcode.all.min.js=${_npm}/jsbarcode/dist/JsBarcode.all.min.js"
  "js/jquery.min.js=${_npm}/jquery/dist/jquery.min.js"
  "xeditor/quill.min.js=${_npm}/quill/dist/quill.min.js"
  "xeditor/quill.snow.css=${_npm}/quill/dist/quill.snow.css")

set(_qrc "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n")
foreach(f IN LISTS _resource_files)
  string(APPEND _qrc "  <file alias=\"${f}\">${_res}/${f}</file>\n")
endforeach()
string(APPEND _qrc "  <file alias=\"font/fontawesome-webfont.ttf\">${FONTAWESOME_TTF}</file>\n")
foreach(entry IN LISTS _web_components)
  string(REPLACE "=" ";" pair "${entry}")
  list(GET pair 0 alias)
  list(GET pair 1 path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} missing: run scripts/install-deps (npm ci)")
  endif()
  string(APPEND _qrc "  <file alias=\"${alias}\">${path}</file>\n")
endforeach()
string(APPEND _qrc "</qresource>\n</RCC>\n")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/designer.qrc CONTENT "${_qrc}")
set(DESIGNER_QRC ${PROJECT_BINARY_DIR}/designer.qrc)

# Translations: our own catalogue, and a self-contained Qt catalogue (Debian's
# qt_zh_CN.qm is only an index of other files and does not load on its own).
set(_bin ${PROJECT_BINARY_DIR}/bin)
find_program(LRELEASE lrelease PATHS /usr/lib/qt5/bin REQUIRED)
find_program(LCONVERT lconvert PATHS /usr/lib/qt5/bin REQUIRED)
add_custom_command(OUTPUT ${_bin}/zh_cn.qm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_bin}
  COMMAND ${LRELEASE} -silent ${_res}/translations/zh_cn.ts -qm ${_bin}/zh_cn.qm
  DEPENDS ${_res}/translations/zh_cn.ts)
add_custom_command(OUTPUT ${_bin}/qt_zh_CN.qm
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_bin}
  COMMAND ${LCONVERT} -o ${_bin}/qt_zh_CN.qm /usr/share/qt5/translations/qtbase_zh_CN.qm
  DEPENDS /usr/share/qt5/translations/qtbase_zh_CN.qm)
set(_runtime ${_bin}/zh_cn.qm ${_bin}/qt_zh_CN.qm)
if(EXISTS ${_res}/box-shadow.png)
  add_custom_command(OUTPUT ${_bin}/box-shadow.png
    COMMAND ${CMAKE_COMMAND} -E copy ${_res}/box-shadow.png ${_bin}/box-shadow.png
    DEPENDS ${_res}/box-shadow.png)
  list(APPEND _runtime ${_bin}/box-shadow.png)
endif()
add_custom_target(designer_runtime_files ALL DEPENDS ${_runtime})
