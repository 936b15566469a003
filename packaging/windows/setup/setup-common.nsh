; What the setup program and the uninstaller share: the registry entries they write and remove, and the
; removal of a program file that may be in use.

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Prismvale"
; Windows associates files by extension only: a ProgID of Prismvale's, listed under .ini's OpenWithProgids,
; puts Prismvale under "Open with" for ini files without making it the program that opens them.
!define PROG_ID "Prismvale.ini"

; Explorer reads file associations once; this tells it they changed (SHCNE_ASSOCCHANGED).
!macro TellShellOfAssociations
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
!macroend

; Deletes the program file $R0 (a missing one is no failure); sets the error flag when it stays.
; Windows keeps a running program's file, so while Prismvale runs the user is asked to close it and the
; deletion is tried again. Prismvale is not closed for them: it would drop unsaved changes without asking.
; A silent run does not wait: it fails with the file in place.
Function RemoveProgramFile
  retry:
    ClearErrors
    Delete "$R0"
    IfErrors 0 removed
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$R0 is in use and cannot be removed.$\r$\n$\r$\nIf Prismvale is running, save your changes and close it, then choose Retry." /SD IDCANCEL IDRETRY retry
    SetErrors
  removed:
FunctionEnd
