# Writes kel's manual page (roff) from what the program itself says on the
# terminal, so the page cannot drift from the options the program takes.
#   cmake -DPROGRAM=<kel> -DOUT=<kel.1> -DVERSION=<x.y> -DDATE=<yyyy-mm-dd> -P manpage.cmake
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{LC_ALL} C.UTF-8)
set(ENV{LANG} C.UTF-8)
set(ENV{LANGUAGE} en)
# The help follows the language the operator chose; the page is English.
set(ENV{KEL_LANGUAGE} en)
execute_process(COMMAND "${PROGRAM}" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} --help failed: ${rc}")
endif()

# roff takes a leading dot or quote as a request and a backslash as an escape.
function(roff_text in outvar)
    string(REPLACE "\\" "\\e" t "${in}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" t "${t}")
    string(REPLACE "-" "\\-" t "${t}")
    set(${outvar} "${t}" PARENT_SCOPE)
endfunction()

string(REPLACE "\n" ";" lines "${help}")
set(description "")
set(options "")
set(arguments "")
set(section "")
foreach(line IN LISTS lines)
    if(line MATCHES "^Usage:")
        continue()
    elseif(line STREQUAL "Options:")
        set(section options)
    elseif(line STREQUAL "Arguments:")
        set(section arguments)
    elseif(line MATCHES "^  +([^ ].*[^ ]|[^ ])  +(.*)$")
        roff_text("${CMAKE_MATCH_1}" name)
        roff_text("${CMAKE_MATCH_2}" text)
        string(APPEND ${section} ".TP\n.B ${name}\n${text}\n")
    elseif(NOT line STREQUAL "" AND section STREQUAL "")
        roff_text("${line}" text)
        string(APPEND description "${text}\n")
    endif()
endforeach()

file(WRITE "${OUT}"
".TH KEL 1 \"${DATE}\" \"kel ${VERSION}\" \"User Commands\"
.SH NAME
kel \\- operator's program of a digital conference system
.SH SYNOPSIS
.B kel
[\\fIoptions\\fR] [\\fIfile\\fR]
.SH DESCRIPTION
${description}.PP
Without a display, \\fB\\-\\-help\\fR and \\fB\\-\\-version\\fR still answer on the terminal.
.SH OPTIONS
${options}.SH ARGUMENTS
${arguments}.SH FILES
.TP
.I ~/.local/share/kel/
the operator's working folders and project databases, when the program is installed for all users
.TP
.I ~/.config/kel/
the ini files: the host link (HostInfor.ini), the card reader and the interface language
.SH SEE ALSO
The user's manual, opened from the program's Help menu.
")
