#pragma once

class QApplication;

// Installs Qt's own translations (qtbase: the file dialog, the message box's buttons) for the user's
// language, from the system's translations folder (Debian's qt6-translations-l10n), where there are any.
// The program's own captions, hints and messages are its own texts and stay as they are.
void InstallQtTranslations(QApplication& application);
