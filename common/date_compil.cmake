# Writes OUTPUT: the build stamp, the date of the commit built (or of
# SOURCE_DATE_EPOCH when the packager sets it), in UTC, so that two builds of
# one commit are identical. Run at every build; the file changes only when
# the stamp does.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND git -C ${SOURCE_DIR} log -1 --format=%ct
    OUTPUT_VARIABLE epoque OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE statut)
  if(statut EQUAL 0 AND epoque MATCHES "^[0-9]+$")
    set(ENV{SOURCE_DATE_EPOCH} ${epoque})
  endif()
endif()
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  # string(TIMESTAMP) reads SOURCE_DATE_EPOCH.
  string(TIMESTAMP jour "%Y-%m-%d" UTC)
  string(TIMESTAMP heure "%H:%M" UTC)
  set(tampon "${jour}\\u00A0${heure}\\u00A0UTC")
else()
  # Neither a commit nor a date given: say so rather than invent one.
  set(tampon "?")
endif()
file(WRITE ${OUTPUT}.tmp "#define QUORISEL_DATE_COMPIL \"${tampon}\"\n")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
