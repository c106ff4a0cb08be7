# Makes the sample list afresh from its source and compares it with the shipped one.
# Usage: cmake -DPYTHON=<python3> -DSCRIPT=<make-words.py> -DOUTPUT=<file> -DSHIPPED=<WORDS.DAT> -P check-wordlist.cmake
execute_process(COMMAND "${PYTHON}" "${SCRIPT}" --output "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "the word source has problems (see above)")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUTPUT}" "${SHIPPED}" RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
    message(FATAL_ERROR "WORDS.DAT is not what resources/make-words.py makes from words-source.tsv: run the script")
endif()
