# Writes a PDF report with the batch tool and reads it back as a reader of the
# report would: its page count, and its text (the figures and the charts'
# titles and axes must be text, not pictures of text).
#   -DCLI=path -DARGS=a|b|c -DPDF=the file written -DPAGES=expected pages
#   -DTEXT_REGEX=what the extracted text must match
string(REPLACE "|" ";" ARGS "${ARGS}")
file(REMOVE "${PDF}")
execute_process(COMMAND ${CLI} ${ARGS} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "exit code ${rc}\nstdout:\n${out}\nstderr:\n${err}")
endif()
execute_process(COMMAND pdfinfo "${PDF}" OUTPUT_VARIABLE info RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT info MATCHES "Pages: +${PAGES}\n")
  message(FATAL_ERROR "expected ${PAGES} pages:\n${info}")
endif()
if(NOT info MATCHES "Page size: +612 x 792 pts [(]letter[)]")
  message(FATAL_ERROR "not US Letter:\n${info}")
endif()
execute_process(COMMAND pdftotext -layout "${PDF}" - OUTPUT_VARIABLE text RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT text MATCHES "${TEXT_REGEX}")
  message(FATAL_ERROR "the text does not match ${TEXT_REGEX}:\n${text}")
endif()
