; SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
; SPDX-License-Identifier: MIT

; The Windows installer, made by windows/build.sh with makensis, which
; defines VERSION, SOURCE (the program's folder), FILES (the list of what
; the uninstaller removes), ICON, LICENSE, RUNNING_MUTEX (the mutex the
; program holds while it runs) and OUTFILE.
; Silent with /S; /D=<folder> (last on the command line) chooses the folder.
; Exit codes: 0 installed or removed; 1 cancelled by the user; 2 stopped:
; the program was running, or the folder could not be written to.

; A 64-bit installer for a 64-bit program: its registry entries and
; folders are the 64-bit ones without redirection, and it runs under a
; 64-bit-only wine.
Target amd64-unicode
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"

!define PRODUCT "QRV-PIN-40 Setup"
!define PUBLISHER "The QRV-PIN-40 Setup authors"
!define PRODUCT_KEY "Software\${PRODUCT}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${PRODUCT}"
; Where the Start-menu folder chosen is remembered (">..." if declined).
!define START_MENU_VALUE "Start Menu Folder"
!include "${FILES}"

; The product's name already ends in "Setup": the captions and titles that
; would add the word again say the name alone.
Name "${PRODUCT}"
Caption "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${PRODUCT}"
InstallDirRegKey HKLM "${PRODUCT_KEY}" "InstallDir"
RequestExecutionLevel admin
SetCompressor /SOLID lzma
; The line over the buttons names this installer, not the tool that made it.
BrandingText "${PRODUCT} ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "Copyright (c) 2026 ${PUBLISHER}, MIT licence"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

Var StartMenuFolder
; The folder of the shortcuts an earlier install made, if any.
Var InstalledStartMenuFolder

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_ABORTWARNING_TEXT "Are you sure you want to quit the installation of ${PRODUCT}?"
!define MUI_WELCOMEPAGE_TITLE "Welcome to the installation of ${PRODUCT}"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${LICENSE}"
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckFolderLeave
!insertmacro MUI_PAGE_DIRECTORY
; The page's "Do not create shortcuts" box is how a user declines them;
; the choice, either one, is remembered for the next install: read in
; .onInit, written with the shortcuts.
!define MUI_STARTMENUPAGE_DEFAULTFOLDER "${PRODUCT}"
!insertmacro MUI_PAGE_STARTMENU Application $StartMenuFolder
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_TITLE "${PRODUCT} is installed"
!define MUI_FINISHPAGE_RUN
!define MUI_FINISHPAGE_RUN_TEXT "Run ${PRODUCT}"
!define MUI_FINISHPAGE_RUN_FUNCTION RunAsTheUser
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

; Waits, asking the user, until no copy of the program runs: files in use
; cannot be replaced or removed, and a copy left running would go on with
; files of another version. The program holds a named mutex while it
; runs; one opened, or one that exists but this user may not open, is a
; running copy. Silent, the answer is Cancel and the caller stops.
!macro WaitUntilClosed UN ACTION
Function ${UN}WaitUntilClosed
  check:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "Global\${RUNNING_MUTEX}") p.r0 ?e'
    Pop $1
    ${If} $0 P<> 0
        System::Call 'kernel32::CloseHandle(p r0)'
    ${ElseIf} $1 <> 5 ; ERROR_ACCESS_DENIED
        Return
    ${EndIf}
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \
        "${PRODUCT} is running.$\r$\n$\r$\nClose it, then click Retry to ${ACTION} it, or click Cancel to leave it as it is." \
        /SD IDCANCEL IDRETRY check
    SetErrorLevel 2
    Abort
FunctionEnd
!macroend
!insertmacro WaitUntilClosed "" "install"
!insertmacro WaitUntilClosed "un." "uninstall"

; Whether the install folder can be written to, leaving nothing behind:
; $0 is "yes" or "no". (Testing the error flag clears it, so the answer
; is not given in it.)
Function CheckFolderWritable
    StrCpy $1 ""
    ${IfNot} ${FileExists} "$INSTDIR\*.*"
        ClearErrors
        CreateDirectory "$INSTDIR"
        ${If} ${Errors}
            StrCpy $0 "no"
            Return
        ${EndIf}
        StrCpy $1 "made"
    ${EndIf}
    StrCpy $0 "no"
    ClearErrors
    GetTempFileName $2 "$INSTDIR"
    ${IfNot} ${Errors}
    ${AndIf} $2 != ""
        Delete $2
        StrCpy $0 "yes"
    ${EndIf}
    ${If} $1 == "made"
        RMDir "$INSTDIR"
    ${EndIf}
FunctionEnd

!define FOLDER_NOT_WRITABLE "Setup cannot write to the folder$\r$\n$\r$\n$INSTDIR$\r$\n$\r$\nChoose another folder, or ask someone who may write to this one to install ${PRODUCT}."

Function CheckFolderLeave
    Call CheckFolderWritable
    ${If} $0 != "yes"
        MessageBox MB_OK|MB_ICONSTOP "${FOLDER_NOT_WRITABLE}"
        Abort ; stays on the folder page
    ${EndIf}
FunctionEnd

; The Finish page's Run: the installer runs elevated, and a program it
; starts itself would run elevated too. The desktop's shell starts it
; instead, as the user who is logged on.
Function RunAsTheUser
    Exec '"$WINDIR\explorer.exe" "$INSTDIR\Settings.exe"'
FunctionEnd

Function .onInit
    ; Read here rather than on the Start-menu page, which a silent install
    ; never shows.
    ReadRegStr $InstalledStartMenuFolder HKLM "${PRODUCT_KEY}" "${START_MENU_VALUE}"
    ; Installs that did not offer the choice put their shortcuts here.
    ReadRegStr $0 HKLM "${PRODUCT_KEY}" "InstallDir"
    ${If} $InstalledStartMenuFolder == ""
    ${AndIf} $0 != ""
        StrCpy $InstalledStartMenuFolder "${PRODUCT}"
    ${EndIf}
    StrCpy $StartMenuFolder $InstalledStartMenuFolder
FunctionEnd

Section "Install"
    Call WaitUntilClosed
    ; A folder given with /D is checked here; nothing is written before.
    Call CheckFolderWritable
    ${If} $0 != "yes"
        MessageBox MB_OK|MB_ICONSTOP "${FOLDER_NOT_WRITABLE}" /SD IDOK
        SetErrorLevel 2
        Abort
    ${EndIf}

    SetOutPath "$INSTDIR"
    File /r "${SOURCE}/*"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    SetShellVarContext all
    ; Shortcuts of an earlier install in another folder, or declined now,
    ; go first; so does their folder, if that leaves it empty.
    StrCpy $0 $InstalledStartMenuFolder 1
    ${If} $InstalledStartMenuFolder != ""
    ${AndIf} $0 != ">"
    ${AndIf} $InstalledStartMenuFolder != $StartMenuFolder
        Delete "$SMPROGRAMS\$InstalledStartMenuFolder\${PRODUCT}.lnk"
        Delete "$SMPROGRAMS\$InstalledStartMenuFolder\Uninstall ${PRODUCT}.lnk"
        RMDir "$SMPROGRAMS\$InstalledStartMenuFolder"
    ${EndIf}
    StrCpy $0 $StartMenuFolder 1
    ${If} $StartMenuFolder == ""
        StrCpy $StartMenuFolder "${PRODUCT}"
    ${EndIf}
    ${If} $0 != ">"
        CreateDirectory "$SMPROGRAMS\$StartMenuFolder"
        CreateShortcut "$SMPROGRAMS\$StartMenuFolder\${PRODUCT}.lnk" "$INSTDIR\Settings.exe"
        CreateShortcut "$SMPROGRAMS\$StartMenuFolder\Uninstall ${PRODUCT}.lnk" "$INSTDIR\Uninstall.exe"
    ${EndIf}

    WriteRegStr HKLM "${PRODUCT_KEY}" "InstallDir" "$INSTDIR"
    WriteRegStr HKLM "${PRODUCT_KEY}" "${START_MENU_VALUE}" "$StartMenuFolder"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Settings.exe,0"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
    ; In KiB, as the system's list of programs reads it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    IntFmt $0 "0x%08X" $0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Call un.WaitUntilClosed
    SetShellVarContext all
    ReadRegStr $StartMenuFolder HKLM "${PRODUCT_KEY}" "${START_MENU_VALUE}"
    StrCpy $0 $StartMenuFolder 1
    ${If} $StartMenuFolder != ""
    ${AndIf} $0 != ">"
        Delete "$SMPROGRAMS\$StartMenuFolder\${PRODUCT}.lnk"
        Delete "$SMPROGRAMS\$StartMenuFolder\Uninstall ${PRODUCT}.lnk"
        RMDir "$SMPROGRAMS\$StartMenuFolder"
    ${EndIf}

    !insertmacro RemoveInstalledFiles
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"

    DeleteRegKey HKLM "${UNINSTALL_KEY}"
    DeleteRegKey HKLM "${PRODUCT_KEY}"
SectionEnd
