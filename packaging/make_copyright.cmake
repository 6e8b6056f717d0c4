# Writes the Debian copyright file: copyright.in followed by the full text of
# each licence named in it, indented as the format wants. The LGPL is the
# exception: Debian keeps its text in /usr/share/common-licenses, and
# copyright.in points there, as Debian's policy asks.
file(READ ${IN} text)
foreach(pair "Arphic-1999;ARPHICPL.TXT" "OFL-1.1;OFL-Andika.txt" "Unicode;UNICODE.TXT" "MIT-cnchar;CNCHAR.TXT"
             "MIT-pinyin-pro;PINYIN-PRO.TXT" "CC-BY-SA;AUDIO-CMN.TXT")
    list(GET pair 0 name)
    list(GET pair 1 file)
    file(READ ${LICENCES}/${file} licence)
    string(REGEX REPLACE "\n+$" "" licence "${licence}")
    string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" licence "${licence}")
    string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" licence "${licence}")
    string(REPLACE "\n" "\n " licence "${licence}")
    string(APPEND text "\nLicense: ${name}\n ${licence}\n")
endforeach()
file(WRITE ${OUT} "${text}")
