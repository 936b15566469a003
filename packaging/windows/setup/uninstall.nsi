; Prismvale's uninstaller, uninstall.exe in the program's folder. The setup program compiles it with
;   makensis -DVERSION=... -DICON=... -DOUTFILE=... uninstall.nsi
; It is an ordinary NSIS program, not one that WriteUninstaller makes: that kind copies itself away and returns
; at once with exit code 0, so a caller would never learn that something stayed. This one runs where it is and
; exits with its result: 0 when Prismvale is removed, non-zero when something stayed (the entry under installed
; apps and this uninstaller then stay too, so it can be run again). Its own file, which Windows keeps while it
; runs, is deleted by a copy of it in the user's temporary folder that waits for it to end (/CLEANUP=).
Target amd64-unicode
SetCompressor /SOLID lzma
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "nsDialogs.nsh"
!include "setup-common.nsh"

Name "Prismvale"
Caption "Prismvale Uninstall"
OutFile "${OUTFILE}"
RequestExecutionLevel user
BrandingText "Prismvale ${VERSION}"
ShowInstDetails show

!define MUI_ICON "${ICON}"
Page custom ConfirmPage
!define MUI_PAGE_HEADER_TEXT "Uninstalling"
!define MUI_PAGE_HEADER_SUBTEXT "Please wait while Prismvale is being removed."
!define MUI_INSTFILESPAGE_FINISHHEADER_TEXT "Uninstallation Complete"
!define MUI_INSTFILESPAGE_FINISHHEADER_SUBTEXT "Prismvale is removed."
!define MUI_INSTFILESPAGE_ABORTHEADER_TEXT "Uninstallation Failed"
!define MUI_INSTFILESPAGE_ABORTHEADER_SUBTEXT "Prismvale is not removed; run the uninstaller again when it can be."
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"
InstallButtonText "Uninstall"

Var ParentId

Function .onInit
  SetShellVarContext current
  ${GetParameters} $0
  ClearErrors
  ${GetOptions} $0 "/CLEANUP=" $ParentId
  ${IfNot} ${Errors}
    Call Cleanup
    Quit
  ${EndIf}
  ; The program's folder is the one this uninstaller is in, whatever the command line says.
  StrCpy $INSTDIR $EXEDIR
FunctionEnd

Function ConfirmPage
  !insertmacro MUI_HEADER_TEXT "Uninstall Prismvale" "Remove Prismvale from your computer."
  nsDialogs::Create 1018
  Pop $0
  ${NSD_CreateLabel} 0 0 100% 60u "Prismvale will be removed from $INSTDIR.$\r$\n$\r$\nYour Options.ini and your backups (Backup\) stay in that folder."
  Pop $0
  nsDialogs::Show
FunctionEnd

; The program goes first: while it runs nothing else is touched, and the uninstaller fails with exit code 2.
Section "Remove"
  StrCpy $R0 "$INSTDIR\prismvale.exe"
  Call RemoveProgramFile
  ${If} ${Errors}
    Abort "Prismvale is not removed: $R0 is in use"
  ${EndIf}
  Call StartCleanup
  Delete "$SMPROGRAMS\Prismvale.lnk"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Classes\${PROG_ID}"
  DeleteRegValue HKCU "Software\Classes\.ini\OpenWithProgids" "${PROG_ID}"
  !insertmacro TellShellOfAssociations
  Call SayWhatStays
SectionEnd

; Starts the copy that deletes this uninstaller once it has ended; fails the uninstall (exit code 2) when it
; cannot, with the entry under installed apps still there.
Function StartCleanup
  GetTempFileName $1
  ClearErrors
  CopyFiles /SILENT "$EXEPATH" "$1"
  ${If} ${Errors}
    Abort "Cannot copy the uninstaller to $1"
  ${EndIf}
  System::Call 'kernel32::GetCurrentProcessId() i .r2'
  ; /D= is last and unquoted, as NSIS reads it.
  Exec '"$1" /CLEANUP=$2 /D=$INSTDIR'
  ${If} ${Errors}
    Abort "Cannot start $1"
  ${EndIf}
FunctionEnd

; When the folder still holds files (the user's Options.ini and backups), says where they are.
Function SayWhatStays
  FindFirst $0 $1 "$INSTDIR\*.*"
  ${DoWhile} $1 != ""
    ${If} $1 != "."
    ${AndIf} $1 != ".."
    ${AndIf} $1 != "uninstall.exe"
      ${Break}
    ${EndIf}
    FindNext $0 $1
  ${Loop}
  FindClose $0
  ${If} $1 != ""
    DetailPrint "Your Options.ini and backups are kept in $INSTDIR"
    MessageBox MB_OK|MB_ICONINFORMATION "Prismvale is removed. Your Options.ini and your backups (Backup\) are kept in $INSTDIR; delete that folder when you no longer need them." /SD IDOK
  ${EndIf}
FunctionEnd

; The copy's work (/CLEANUP=ID /D=FOLDER): waits up to a minute for the uninstaller of process ID to end, then
; deletes it and the folder when nothing else is in it. The copy itself stays in the temporary folder.
Function Cleanup
  SetSilent silent
  ; SYNCHRONIZE
  System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i $ParentId) p .r0'
  ${If} $0 P<> 0
    System::Call 'kernel32::WaitForSingleObject(p r0, i 60000) i'
    System::Call 'kernel32::CloseHandle(p r0)'
  ${EndIf}
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
FunctionEnd
