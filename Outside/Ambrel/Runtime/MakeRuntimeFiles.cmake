# Writes the panel runtime files that a transfer carries into OUTPUT_FOLDER: for every model code the
# project database offers, "<code>\DRIVER.BIN", "SYSTEM.BIN" and "LOADER.BIN", each a head line that
# names its model and kind followed by a block of bytes, so that every file differs in content.
set(models 13 14 15 16 19 21 23 36 38 40 42 48 52 54)
foreach(code ${models})
  foreach(kind DRIVER SYSTEM LOADER)
    math(EXPR rows "32 + ${code}")
    string(REPEAT "A55A0FF0" ${rows} body)
    file(WRITE "${OUTPUT_FOLDER}/${code}/${kind}.BIN" "VQ2 panel runtime ${kind} for model ${code}\n${body}\n")
  endforeach()
endforeach()
