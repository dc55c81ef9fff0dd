# Copies SOURCE to TARGET only when TARGET does not exist yet (the user's own settings stay).
if(NOT EXISTS "${TARGET}")
  configure_file("${SOURCE}" "${TARGET}" COPYONLY)
endif()
