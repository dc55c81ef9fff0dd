# Lays out the ADIF reader in the build tree and installs its npm package there.
# cmake -DSOURCE=<this folder> -DTARGET=<build folder> -DNPM=<npm or empty> -P install.cmake
file(COPY ${SOURCE}/package.json ${SOURCE}/package-lock.json ${SOURCE}/read_back.cjs
     DESTINATION ${TARGET})

# Already installed from the same lock file: nothing to fetch.
set(stamp ${TARGET}/node_modules/.kova-lock)
if(EXISTS ${stamp} AND EXISTS ${TARGET}/node_modules/adif-parser-ts/package.json
   AND EXISTS ${TARGET}/node_modules/tcadif/package.json)
  file(READ ${stamp} installed)
  file(READ ${SOURCE}/package-lock.json wanted)
  if(installed STREQUAL wanted)
    return()
  endif()
endif()

if(NOT NPM)
  message(FATAL_ERROR "npm is not installed: cannot install the ADIF parsers for the ADIF "
                      "read-back check (scripts/install-deps.sh installs it)")
endif()
execute_process(COMMAND ${NPM} ci --no-audit --no-fund --loglevel=error
                WORKING_DIRECTORY ${TARGET} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "npm ci failed (${rc}): the ADIF parsers come from the npm registry, "
                      "which needs network access")
endif()
file(COPY_FILE ${SOURCE}/package-lock.json ${stamp})
