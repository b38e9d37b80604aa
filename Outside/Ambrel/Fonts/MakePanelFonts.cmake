# Writes the panel font files of the 18 font slots into OUTPUT_FOLDER: each file a head line that names
# its slot and rows of glyph bits, so that every slot's file differs in content and size.
foreach(slot RANGE 17)
  string(LENGTH "${slot}" digits)
  if(digits EQUAL 1)
    set(slot "0${slot}")
  endif()
  math(EXPR rows "64 + ${slot} * 16")
  string(REPEAT "0F0F3C3C" ${rows} glyphs)
  file(WRITE "${OUTPUT_FOLDER}/PanelFont${slot}.fnt" "VQ2 panel font ${slot}\n${glyphs}\n")
endforeach()
