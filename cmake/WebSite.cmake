# The page's fonts cut down with fonttools to the glyphs the game's texts can use: printable ASCII
# and a few typographic marks. Their hinting and kerning stay, so texts look and measure as with
# the whole fonts, at about 4 % of their bytes. Included by Web.cmake, where WEB_FONTS names the
# folder of the whole fonts; it names the cut ones afterwards.
find_program(PYFTSUBSET pyftsubset)
if(NOT PYFTSUBSET)
  message(FATAL_ERROR "pyftsubset is missing: install Debian's fonttools package")
endif()
set(WEB_FONT_SUBSETS "${CMAKE_BINARY_DIR}/fonts")
set(WEB_FONT_GLYPHS "U+0020-007E,U+00A0,U+00B0,U+00B7,U+00D7,U+2013,U+2014,U+2026,U+2212")
set(WEB_SUBSET_FONTS)
foreach(face DejaVuSans DejaVuSans-Bold)
  set(subset "${WEB_FONT_SUBSETS}/${face}.ttf")
  add_custom_command(
    OUTPUT "${subset}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${WEB_FONT_SUBSETS}"
    COMMAND "${PYFTSUBSET}" "${WEB_FONTS}/${face}.ttf" "--unicodes=${WEB_FONT_GLYPHS}" "--layout-features=*" "--drop-tables+=FFTM"
            "--output-file=${subset}"
    DEPENDS "${WEB_FONTS}/${face}.ttf"
    COMMENT "Cutting ${face} down to the game's glyphs"
    VERBATIM)
  list(APPEND WEB_SUBSET_FONTS "${subset}")
endforeach()
add_custom_target(web-fonts DEPENDS ${WEB_SUBSET_FONTS})
add_dependencies(slice-runner web-fonts)
set_property(TARGET slice-runner APPEND PROPERTY LINK_DEPENDS ${WEB_SUBSET_FONTS})
set(WEB_FONTS "${WEB_FONT_SUBSETS}")
