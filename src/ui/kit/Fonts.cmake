# Embeds the kit's typefaces, from the installed packages, as :/fonts/<file name>.

foreach(name Inter-Regular.otf Inter-SemiBold.otf Inter-Bold.otf LeagueSpartan-Bold.otf MaterialIcons-Regular.ttf)
    string(MAKE_C_IDENTIFIER KESTROVA_FONT_${name} font)
    find_file(${font} ${name} REQUIRED PATHS /usr/share/fonts
        PATH_SUFFIXES opentype/inter opentype/league-spartan truetype/material-design-icons-iconfont)
    set_source_files_properties(${${font}} PROPERTIES QT_RESOURCE_ALIAS ${name})
    list(APPEND fonts ${${font}})
endforeach()

# Uncompressed, so that start-up only maps them.
qt_add_resources(kestrova_ui kestrova_fonts PREFIX /fonts OPTIONS --no-compress FILES ${fonts})
