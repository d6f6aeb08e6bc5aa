# One page of the handbook as HTML: the Markdown without the marks that tie its numbers to
# the rules, through cmark, its links to other pages turned to .html, in a page of its own.
#   cmake -DCMARK=cmark -DIN=page.md -DOUT=page.html -DLANG=ja -P HandbookHtml.cmake
file(READ ${IN} md)
string(REGEX REPLACE "<!--#[a-z-]+-->" "" md "${md}")
string(REGEX MATCH "^# [^\n]*" title "${md}")
string(REGEX REPLACE "^# " "" title "${title}")
get_filename_component(stem ${OUT} NAME_WE)
set(plain ${OUT}.md)
file(WRITE ${plain} "${md}")
execute_process(COMMAND ${CMARK} --to html ${plain} OUTPUT_VARIABLE body RESULT_VARIABLE status)
file(REMOVE ${plain})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmark failed on ${IN}")
endif()
string(REGEX REPLACE "href=\"([a-z-]+)\\.md" "href=\"\\1.html" body "${body}")
if(LANG STREQUAL "ja")
  set(other en)
  set(other_name "English")
  set(contents "目次")
else()
  set(other ja)
  set(other_name "日本語")
  set(contents "Contents")
endif()
file(WRITE ${OUT} "<!DOCTYPE html>
<html lang=\"${LANG}\">
<head>
<meta charset=\"utf-8\">
<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">
<title>${title}</title>
<link rel=\"stylesheet\" href=\"../handbook.css\">
</head>
<body>
<nav><a href=\"index.html\">${contents}</a> · <a href=\"../${other}/${stem}.html\" hreflang=\"${other}\">${other_name}</a></nav>
<main>
${body}</main>
</body>
</html>
")
